// The playlist commands of the main screen: the Playlists menu (create, open, "All
// Playlists"), deleting a playlist, and adding and deleting entries from the track list.
#include "jukebox/core/ui/form1.h"

#include "jukebox/core/module1.h"
#include "jukebox/lists/playlist_table.h"
#include "jukebox/playback/play_modes.h"
#include "platform/dialogs/dialogs.h"
#include "platform/forms/menu_array.h"
#include "platform/forms/twips.h"

using forms::itemCaption;

namespace {

// Captions of the command items in the playlist menus. mnuplay2_Click and mnupldel2_Click match
// them by text.
const QString addNew = QStringLiteral("[Add New]");
const QString cancelItem = QStringLiteral("[Cancel]");
// Shown whenever fillPlaylist returns false, both when a playlist is opened and after an entry is
// deleted.
const QString unreadable = QStringLiteral("The playlists could not be read from the catalogue.");

// Returns a null text when no row is current, which mnufd2_Click treats as nothing to delete.
QString selectedText(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item ? item->text() : QString();
}

} // namespace

// A null caption means the menu holds no item at that index, so nothing happens. Favourites mode
// is switched off first, running populate and then unloader, before either branch changes the mode
// again.
void Form1::mnuplay2_Click(int Index)
{
    const QString caption = itemCaption(mnuplay2, Index);
    if (caption.isNull())
        return;
    if (favouritesmode) {
        favouritesmode = false;
        populate();
        unloader();
    }
    // Entry deletion is enabled for every choice here. openPlaylist disables it again when the
    // choice is "All Playlists".
    mnufd2->setEnabled(true);
    // The caption decides: a playlist named "[Add New]" cannot be opened from this menu.
    if (caption == addNew)
        createPlaylist();
    else
        openPlaylist(caption);
}

void Form1::createPlaylist()
{
    Label4->hide();
    // The limit is checked before the name is asked for, so a full menu never prompts. For
    // example, with the constant at 10, a menu of eleven items gives 11 - 1 = 10 and refuses.
    if (mnuplay2.size() - 1 >= lists::fullPlaylistMenuIndex) {
        dialogs::msgbox(QStringLiteral("Sorry, maximum number of playlists allowed has been reached!"));
        return;
    }
    const QString name = dialogs::inputbox(QStringLiteral(
        "Enter a name for your new playlist, e.g \"Dance Stuff\" or \"Party Mix\" or \"Marnoq's Songs\""));
    // An empty name creates nothing and shows no message.
    if (name.isEmpty())
        return;
    if (name.size() > lists::maxPlaylistNameLength) {
        dialogs::msgbox(QStringLiteral("A playlist name can be at most %1 characters long.")
                            .arg(lists::maxPlaylistNameLength));
        return;
    }
    if (!lists::createPlaylist(Module1::dbpath, name)) {
        dialogs::msgbox(QStringLiteral("Playlist ") + name + QStringLiteral(" could not be created."));
        return;
    }
    dialogs::msgbox(QStringLiteral("Playlist ") + name
                    + QStringLiteral(" created.  Now click on some albums to start adding tracks."));
    // The menus are rebuilt first, so the new playlist is already offered in mnuplyright for the
    // tracks the message asks the user to add.
    updateplaylists();
    enterPlaylistMode(name);
    // Nothing plays yet: the user taps covers to add tracks.
    fillPlaylist(name);
}

// Opens a named playlist, or every entry under lists::allPlaylists, and starts a random entry with
// faver. The mode change and the emptied list stay even when the read fails.
void Form1::openPlaylist(const QString& name)
{
    enterPlaylistMode(name);
    // For "All Playlists" mnufd2 stays disabled. mnufd2_Click deletes by playlistname, which would
    // then be this caption rather than a playlist's name.
    const bool all = name == lists::allPlaylists;
    const bool read = fillPlaylist(name);
    if (all)
        mnufd2->setEnabled(false);
    if (!read) {
        dialogs::msgbox(unreadable);
        return;
    }
    // An empty "All Playlists" goes back to normal mode. An empty named playlist stays open so
    // tracks can be added to it.
    if (List1->count() > 0) {
        faver();
    } else if (all) {
        dialogs::msgbox(QStringLiteral("No Playlists have been found.  You will need to create some Playlists "
                                       "before this function can be used."));
        mnunormal_Click();
    } else {
        dialogs::msgbox(QStringLiteral("Playlist is empty - click on album covers to add tracks"));
    }
}

// Shared by creating and opening a playlist. It sets the mode flags and records the name that
// entry deletion and the popup later use.
void Form1::enterPlaylistMode(const QString& name)
{
    changeMode(playback::playlistMode(modeFlags()));
    setWindowTitle(QStringLiteral("Playlist Mode. Now playing list: ") + name);
    playlistname = name;
    Image2->loadPicture(idlePicturePath());
    List1->clear();
    // Text1 holds the rows already drawn. The leading comma puts every recorded row between
    // commas: after rows 3 and 0 it reads ",3,0,".
    Text1 = QStringLiteral(",");
}

// Returns false, with the list left empty, when the texts cannot be read. Text1 is not touched
// here, so rows drawn before a refill stay recorded.
bool Form1::fillPlaylist(const QString& name)
{
    List1->clear();
    const std::optional<QStringList> displays = lists::entryDisplays(Module1::dbpath, name);
    if (!displays)
        return false;
    List1->addItems(*displays);
    return true;
}

void Form1::mnupldel2_Click(int Index)
{
    const QString name = itemCaption(mnupldel2, Index);
    // The caption decides: a playlist named "[Cancel]" cannot be deleted.
    if (name.isNull() || name == cancelItem)
        return;
    // Nothing is deleted unless the user confirms. After a successful delete, the list is emptied
    // and normal mode restored before the menus are rebuilt without the name.
    if (dialogs::msgbox(QStringLiteral("Are you sure you want to delete the Playlist: ") + name, dialogs::OKCancel)
        != dialogs::OK)
        return;
    if (!lists::deletePlaylist(Module1::dbpath, name)) {
        dialogs::msgbox(QStringLiteral("Playlist: ") + name + QStringLiteral(" could not be deleted."));
        return;
    }
    List1->clear();
    dialogs::msgbox(QStringLiteral("Playlist: ") + name + QStringLiteral(" has been deleted."));
    mnunormal_Click();
    updateplaylists();
}

void Form1::mnuplyright_Click(int Index)
{
    const QString name = itemCaption(mnuplyright, Index);
    const int row = List1->currentRow();
    // Item 0 only says what to do; without a chosen track there is nothing to add.
    if (Index == 0 || name.isNull() || row < 0 || SongList.List(row).isEmpty())
        return;
    lists::PlaylistEntry entry;
    entry.playlist = name;
    entry.title = List1->item(row)->text();
    entry.track = SongList.List(row);
    // The open album's own name: the grid slot it was opened from may show another album by now.
    entry.album = selected;
    // playSelectedEntry later plays path + track as one string, so this folder has to end with its
    // separator.
    entry.path = bText15;
    if (!lists::addEntry(Module1::dbpath, entry)) {
        dialogs::msgbox(entry.title + QStringLiteral(" could not be added to Playlist: ") + name);
        return;
    }
    dialogs::msgbox(entry.title + QStringLiteral(" has been added to Playlist: ") + name);
}

void Form1::mnufd2_Click()
{
    // Deletes by display text within the open playlist. The list is then reloaded whether a row
    // was selected or not and whether the delete worked.
    const QString display = selectedText(List1);
    if (!display.isEmpty() && !lists::deleteEntry(Module1::dbpath, playlistname, display))
        dialogs::msgbox(QStringLiteral("The entry could not be deleted from Playlist: ") + playlistname);
    if (!fillPlaylist(playlistname))
        dialogs::msgbox(unreadable);
}
