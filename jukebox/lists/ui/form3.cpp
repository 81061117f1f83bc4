/*
 * Builds and drives the track-listing popup. The constructor lays out the heading and track list
 * in twips and builds the add menu. setOwner ties the popup to the main screen, Form_Load copies
 * the main list's colours and reads the open playlist and the playlist names, and listAlbum fills
 * in the tracks. A tap on a title pops up the add menu, and every add goes through addSelected.
 * After an add, the main screen's list is refilled only if it is showing that same playlist.
 */
#include "jukebox/lists/ui/form3.h"

#include "jukebox/core/module1.h"
#include "jukebox/core/ui/form1.h"
#include "jukebox/lists/menu_sources.h"
#include "jukebox/lists/playlist_table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/forms/menu_array.h"
#include "platform/forms/twips.h"

#include <QCloseEvent>
#include <QCursor>

namespace {

// Sizes in twips. The heading band takes the top 600 and the list fills the rest, which is 6600 -
// 600 = 6000 high.
constexpr int formWidth = 4800;
constexpr int formHeight = 6600;
constexpr int headingHeight = 600;

} // namespace

Form3::Form3()
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Track Listing"));
    forms::setTwips(this, 0, 0, formWidth, formHeight);

    Label1 = new forms::Label(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    // Inset by 120 on each side and 60 from the top, giving a width of 4800 - 240 = 4560 and a
    // height of 600 - 120 = 480.
    forms::setTwips(Label1, 120, 60, formWidth - 240, headingHeight - 120);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setToolTip(QStringLiteral("Click to add a song to Favourite songs"));
    forms::setTwips(List1, 0, headingHeight, formWidth, formHeight - headingHeight);
    connect(List1, &QListWidget::itemClicked, this, &Form3::List1_Click);

    File1.setPattern(QStringLiteral("*.wma;*.wav;*.mp3;*.ogg;*.m4a;*.m4b;*.flac"));

    mnuaddfs = new QMenu(this);
    mnuaddfs->setObjectName(QStringLiteral("mnuaddfs"));
    mnucurrent = mnuaddfs->addAction(QStringLiteral("Add to Current Playlist"));
    mnucurrent->setObjectName(QStringLiteral("mnucurrent"));
    mnuplaytop = new QMenu(QStringLiteral("Add to Playlist"), mnuaddfs);
    mnuplaytop->setObjectName(QStringLiteral("mnuplaytop"));
    mnuaddfs->addMenu(mnuplaytop);
    // Item 0 is the disabled placeholder. Loaded playlists take items from index 1, and
    // mnuaddtofs_Click ignores index 0.
    mnuaddtofs.push_back(mnuplaytop->addAction(QStringLiteral("No Playlists found")));
    mnuaddtofs[0]->setObjectName(QStringLiteral("mnuaddtofs"));
    mnuaddtofs[0]->setEnabled(false);
    mnucanc = mnuaddfs->addAction(QStringLiteral("Cancel"));
    mnucanc->setObjectName(QStringLiteral("mnucanc"));
    connect(mnucurrent, &QAction::triggered, this, &Form3::mnucurrent_Click);
    forms::onItemChosen(mnuplaytop, mnuaddtofs, this, [this](int index) { mnuaddtofs_Click(index); });
}

void Form3::setOwner(Form1& owner)
{
    // main is a QPointer, so it becomes null if the main screen is destroyed. This is why the
    // handlers test it before use.
    main = &owner;
    setParent(&owner, Qt::Window);
}

void Form3::Form_Load()
{
    // Does nothing until setOwner has run.
    if (!main)
        return;
    forms::setBackColor(List1, forms::backColor(main->List1));
    forms::setForeColor(List1, forms::foreColor(main->List1));
    // Stays a null text unless the main screen is in playlist mode on a named playlist. A null
    // text hides the current-playlist item.
    currentPlaylist = main->modefave && main->playlistname != lists::allPlaylists ? main->playlistname : QString();
    mnucurrent->setVisible(!currentPlaylist.isNull());
    QString caption = QStringLiteral("Add to Playlist: ") + currentPlaylist;
    // Doubling each & keeps an ampersand in a playlist name from being read as a shortcut marker.
    mnucurrent->setText(caption.replace(QLatin1Char('&'), QLatin1String("&&")));

    forms::unloadRunTimeItems(mnuaddtofs);
    size_t i = 1;
    bool anyPlaylist = false;
    // Item indices follow positions in playlistNames. A missing name leaves a gap, the same way
    // the main screen's menus do.
    for (const auto& name : lists::playlistNames(Module1::dbpath)) {
        if (name) {
            forms::loadItem(mnuplaytop, mnuaddtofs, i, *name, "mnuaddtofs");
            anyPlaylist = true;
        }
        ++i;
    }
    // "No Playlists found" shows only when it is true.
    mnuaddtofs[0]->setVisible(!anyPlaylist);
}

void Form3::listAlbum(const QString& folder, const QString& albumName)
{
    Label1->setText(albumName);
    List1->clear();
    File1.setPathOrClear(folder);
    // File1's order gives List1's rows, so one row number indexes both. ListIndex is 0 for a
    // folder with tracks and -1 otherwise.
    File1.ListIndex = File1.ListCount() > 0 ? 0 : -1;
    for (int i = 0; i < File1.ListCount(); ++i)
        List1->addItem(Module1::stripext(File1.List(i)));
}

void Form3::List1_Click()
{
    mnuaddfs->popup(QCursor::pos());
}

bool Form3::addSelected(const QString& playlist)
{
    const int row = List1->currentRow();
    if (row < 0 || File1.List(row).isEmpty())
        return false;
    File1.ListIndex = row;
    lists::PlaylistEntry entry;
    entry.playlist = playlist;
    entry.title = List1->item(row)->text();
    entry.track = File1.List(row);
    // The stored album is the heading shown and the folder is File1's. The entry therefore records
    // what the popup listed, not what the main screen shows now.
    entry.album = Label1->text();
    entry.path = File1.Path();
    if (lists::addEntry(Module1::dbpath, entry))
        return true;
    dialogs::msgbox(entry.title + QStringLiteral(" could not be added to Playlist: ") + playlist);
    return false;
}

void Form3::mnuaddtofs_Click(int Index)
{
    const QString name = forms::itemCaption(mnuaddtofs, Index);
    // Index 0 is the placeholder. A failed add has already shown its message inside addSelected.
    if (Index == 0 || name.isNull() || !addSelected(name))
        return;
    // The main screen's mode now, not at the opening, decides whether its list shows the new entry.
    if (main && main->modefave && name == main->playlistname)
        main->fillPlaylist(name);
    else
        dialogs::msgbox(QStringLiteral("Track has been added to Playlist: ") + name);
}

void Form3::mnucurrent_Click()
{
    if (currentPlaylist.isNull() || !addSelected(currentPlaylist))
        return;
    if (!main || !main->modefave || main->playlistname != currentPlaylist) {
        // The main screen has left that playlist since: its track list is not the playlist's.
        dialogs::msgbox(QStringLiteral("Track has been added to Playlist: ") + currentPlaylist);
        return;
    }
    main->fillPlaylist(currentPlaylist);
    // A count of one after the refill means this add was the playlist's first entry.
    if (main->List1->count() != 1)
        return;
    // The playlist's first entry starts at once; the playlist player did not choose it, so it is not counted.
    main->List1->setCurrentRow(0);
    // Row 0 is recorded in Text1 in the same form faver uses for its draws.
    main->Text1 += QStringLiteral("0,");
    main->playSelectedEntry();
}

void Form3::closeEvent(QCloseEvent* event)
{
    // Closing unloads the popup, the same step showlist takes before opening it again.
    unload();
    event->accept();
}
