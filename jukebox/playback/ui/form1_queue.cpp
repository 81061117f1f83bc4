// The track list's presses in every mode, and the jukebox queue: tapped tracks joining it, its
// popup, the playing entry's cover and the skips.
#include "jukebox/core/ui/form1.h"

#include "jukebox/core/module1.h"
#include "jukebox/playback/album_cover.h"
#include "jukebox/playback/track_paths.h"
#include "platform/dialogs/dialogs.h"
#include "platform/jet/database.h"

#include <QCursor>

using playback::JukeboxQueue;

void Form1::List1_MouseDown(int Button, int, int X, int Y)
{
    if (List1->count() == 0)
        return;
    if (Button == forms::LeftButton) {
        // The press has selected the row under the pointer.
        if (collectionedit)
            mnucolledit->popup(QCursor::pos());
        else if (jukeboxon)
            queueTappedTrack();
        else if (modefave)
            playPlaylistRow();
        else
            player();
        return;
    }
    if (Button != forms::RightButton || jukeboxon)
        return;
    if (modefave) {
        const int row = ListBoxHit(List1, X, Y);
        if (row != -1)
            List1->setCurrentRow(row);
        mnufd->popup(QCursor::pos());
    } else if (!collectionmode) {
        const int row = ListBoxHit(List1, X, Y);
        if (row != -1) {
            List1->setCurrentRow(row);
            if (row < SongList.ListCount())
                SongList.ListIndex = row;
        }
        mnufaves1->popup(QCursor::pos());
    }
}

int Form1::ListBoxHit(const forms::ListBox* ListBox, int X, int Y) const
{
    return ListBox->rowAt(X, Y);
}

void Form1::queueTappedTrack()
{
    const int row = List1->currentRow();
    if (row < 0 || row >= List1->count())
        return;
    const playback::TrackTap tap{List1->Text(), SongList.List(row), selected, Label2, BText1.Text()};
    const std::optional<QString> text = playback::tappedEntryText(tap, Label3, randomfill);
    if (!text)
        return; // the title queued last: the tap is ignored altogether
    List2->addItem(*text);
    playlist << playback::tappedEntryPath(tap, randomfill);
    randomfill = false;
    Label3 = tap.title;
    if (List2->count() == 1) {
        const QPixmap cover = albumCover(BText1.Text(), bText9.Text(), Image15);
        if (!cover.isNull())
            Image15->setPicture(cover);
        player();
    }
    setWindowTitle(QStringLiteral("*Playlist Mode: (click album art in playlist area to skip track...)"));
}

void Form1::playPlaylistRow()
{
    Text1 += QString::number(List1->currentRow()) + QLatin1Char(',');
    // Without the entry's file the loaded track plays on; nothing is counted.
    if (!playSelectedEntry())
        media1.controls().play();
}

JukeboxQueue Form1::queue() const
{
    JukeboxQueue rows;
    for (int i = 0; i < List2->count(); ++i)
        rows.texts << List2->item(i)->text();
    rows.paths = playlist;
    return rows;
}

void Form1::showQueue(const JukeboxQueue& rows)
{
    // Rows taken out and put back are selected in neither list.
    List2->clear();
    List2->addItems(rows.texts);
    List2->setCurrentRow(-1);
    playlist = rows.paths;
    playlistIndex = -1;
}

void Form1::List2_MouseDown(int Button, int, int, int)
{
    for (QAction* item : {men1->menuAction(), mnutop, playdel})
        item->setEnabled(!locklist);
    if (Button == forms::LeftButton)
        men1->popup(QCursor::pos()); // the press has selected the row under the pointer
}

void Form1::List2_KeyDown(int KeyCode, int)
{
    if (KeyCode == 32 && jukeboxon)
        playskip();
}

void Form1::mnutop_Click()
{
    const int row = List2->currentRow();
    JukeboxQueue rows = queue();
    if (!rows.moveBehindHead(row))
        return;
    showQueue(rows);
    List2->setCurrentRow(1);
}

void Form1::playdel_Click()
{
    const int row = List2->currentRow();
    if (row == 0) {
        dialogs::msgbox(QStringLiteral(
            "Cannot delete a playing track - click on the album cover art to right if you want to skip this track"));
        return;
    }
    JukeboxQueue rows = queue();
    if (rows.removeAt(row))
        showQueue(rows);
    if (List2->count() > 0)
        List2->setCurrentRow(0);
}

void Form1::Image15_Click()
{
    if (locklist) {
        dialogs::msgbox(QStringLiteral("Skipping has been locked!"));
        return;
    }
    // The entry that plays decides, whichever row is selected: the program's own entries and the
    // last one run out, so that the end of the track counts, removes and refills as usual.
    const QString head = List2->count() > 0 ? List2->item(0)->text() : QString();
    if (playback::queuedByProgram(head) || playlist.size() == 1) {
        const double length = media1.currentMedia().duration();
        if (length > 0)
            media1.controls().setCurrentPosition(std::max(0.0, length - 1));
        return;
    }
    // The entry dropped here is not counted.
    media1.controls().stop();
    Slider1->setValue(0);
    JukeboxQueue rows = queue();
    if (rows.removeAt(0))
        showQueue(rows);
    player();
    playlistpic();
}

void Form1::playskip()
{
    // Space drops the selected entry and plays the head again; whatever fails on the way, the
    // cover of what is left is shown.
    media1.controls().stop();
    Slider1->setValue(0);
    JukeboxQueue rows = queue();
    if (rows.removeAt(List2->currentRow())) {
        showQueue(rows);
        if (List2->count() > 0)
            player();
    }
    playlistpic();
}

void Form1::jshuffle()
{
    JukeboxQueue rows = queue();
    if (rows.count() == 1)
        return;
    rows.shuffleToHead();
    showQueue(rows);
}

void Form1::playlistpic()
{
    const QString folder =
        playback::folderOf(playback::collapseDoubledSeparators(playlist.value(playlistIndex)));
    Image15->loadPicture(idlePicturePath());
    const QString cover =
        playback::coverOfAlbumIn(Module1::dbpath, Module1::readsetting(settingkeys::PathToMusic), folder);
    const QPixmap picture = cover.isEmpty() ? QPixmap() : coverFor(cover, Image15);
    if (!picture.isNull())
        Image15->setPicture(picture);
}

QPixmap Form1::albumCover(const QString& folder, const QString& picture, const QWidget* shownIn)
{
    const QString path = playback::albumCoverPath(folder, picture);
    return path.isEmpty() ? QPixmap() : coverFor(path, shownIn);
}
