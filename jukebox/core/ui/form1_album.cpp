// Opening an album from its cover, and the album popup.
#include "jukebox/core/ui/form1.h"

#include "jukebox/core/module1.h"
#include "jukebox/core/relative_path.h"
#include "jukebox/playback/track_paths.h"
#include "platform/dialogs/dialogs.h"

#include <QCursor>

void Form1::wireSlot(int i)
{
    const auto index = size_t(i);
    connect(Image1[index], &forms::Label::mouseDown, this,
            [this, i](int button, int, int, int) { Image1_MouseDown(i, button); });
    connect(Image1[index], &forms::Label::mouseMoved, this, [this, i] {
        letterbar->hide();
        Label7->setBorder(false);
        if (bounce) {
            Image1[size_t(i)]->setBorder(false);
            clickedslot = i;
        }
    });
    connect(Label1[index], &forms::Label::mouseMoved, this,
            [this, i] { Label1[size_t(i)]->setToolTip(Label1[size_t(i)]->text()); });
    acceptCoverDrops(i); // album popup actions
}

void Form1::Image1_MouseDown(int Index, int Button)
{
    if (Index < 0 || Index >= int(Label1.size()))
        return;
    if (Button == forms::LeftButton) {
        albumselect(Index);
        return;
    }
    if (Button != forms::RightButton || collectionmode)
        return;
    if (Label1[size_t(Index)]->text().isEmpty() || modefave)
        return;
    clickedslot = Index;
    // Without the album's record the current one is another album's: marking or normalising it
    // would show and store that album's flags.
    if (!Data1.Recordset().FindFirst(QStringLiteral("ID"), Label5[size_t(Index)]->text())
        || Data1.Recordset().NoMatch())
        return;
    if (bText16.Text() == QLatin1String("No"))
        bText16.setText(QStringLiteral("True"));
    if (bText16.Text() != QLatin1String("True"))
        bText16.setText(QStringLiteral("false"));
    mnushuff->setChecked(bText16.Text() == QLatin1String("True"));
    for (QAction* item : mnugenre1)
        if (item)
            item->setChecked(item->data().toString() == genretext.Text());
    mnurt->popup(QCursor::pos());
}

void Form1::showCurrentAlbum(const QString& heading)
{
    Label9->setText(heading);
    Image2->setPicture(Image20);
    const QPixmap cover = albumCover(BText1.Text(), bText9.Text(), Image2);
    if (!cover.isNull())
        Image2->setPicture(cover);
    listAlbumFolder();
    SongList.ListIndex = SongList.ListCount() > 0 ? 0 : -1;
}

void Form1::listAlbumFolder()
{
    SongList.setPathOrClear(BText1.Text());
    bText15 = BText1.Text();
    Label2 = playback::withoutClosingSeparator(BText1.Text());
    // Whatever stores or queues one of these tracks names the album they belong to.
    selected = BText6.Text();
}

void Form1::listAlbumTracks()
{
    for (int i = 0; i < SongList.ListCount(); ++i)
        List1->addItem(Module1::stripext(SongList.List(i)));
}

void Form1::albumselect(int slot)
{
    if (slot < 0 || slot >= int(Label1.size()) || Label1[size_t(slot)]->text().isEmpty())
        return;
    albumshuffle = false;
    if (modefave) {
        // Playlist mode: the album's tracks are listed for adding to the playlist.
        clickedslot = slot;
        showlist();
        return;
    }
    if (shuffleall) {
        dialogs::msgbox(QStringLiteral("You cannot select albums in Shuffle All mode"));
        return;
    }
    openalbumslot = slot;
    if (collectionmode) {
        // The album joins the collection's working list; the first one added starts random play,
        // unless the list is being edited. A name the collection's file cannot keep is refused
        // here, where the user can still go on without it.
        const QString album = Label1[size_t(slot)]->text();
        if (!lists::fitsCollection(album)) {
            dialogs::msgbox(QStringLiteral("\"%1\" cannot join a collection: its name holds a line break, and the "
                                           "collection's file would give it back as two names.")
                                .arg(album));
            return;
        }
        List1->addItem(album);
        if (!collectionedit && List1->count() == 1)
            collrandomiser();
        return;
    }
    // An album whose record is gone opens nothing: the open album keeps its track list, which
    // the player goes on reading, so the find comes before the list is reset.
    const QString id = Label5[size_t(slot)]->text();
    Data1.Recordset().MoveFirst();
    if (!Data1.Recordset().FindFirst(QStringLiteral("ID"), id) || Data1.Recordset().NoMatch())
        return;
    SongList.clear();
    List1->clear();
    if (BText1.Text().startsWith(QLatin1Char('\\')))
        BText1.setText(paths::expandRelative(Module1::readsetting(settingkeys::PathToMusic), BText1.Text()));
    showCurrentAlbum(Label1[size_t(slot)]->text());
    listAlbumTracks();
    if (jukeboxon)
        return;
    if (!sentfromsearch && autoplay && List1->count() > 0) {
        List1->setCurrentRow(0);
        SongList.ListIndex = 0;
        player();
    }
    sentfromsearch = false;
}
