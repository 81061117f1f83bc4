// Playlists on a started main screen over a real catalogue and album folders: creating,
// opening, deleting, and adding and deleting entries, all through the menus with the pointer.
#include "jukebox/lists/playlist_table.h"
#include "platform/forms/twips.h"
#include "tests/jukebox/lists/ui/shown_shelf.h"
#include "tests/support/scripted_random.h"

namespace {

QStringList captions(const std::vector<QAction*>& items)
{
    QStringList list;
    for (const QAction* a : items)
        list << (a ? shownCaption(a) : QStringLiteral("<none>"));
    return list;
}

// The message texts are compared word for word with what the dialogs show, so their spacing,
// including the two spaces after a full stop, must stay exactly as it is.
const QString emptyPlaylist = "Playlist is empty - click on album covers to add tracks";
const QString noPlaylists =
    "No Playlists have been found.  You will need to create some Playlists before this function can be used.";
// The name prompt is shown first each time "[Add New]" is chosen, before the answer is looked at.
// Even a cancelled prompt leaves it as the only text.
const QString namePrompt =
    "Enter a name for your new playlist, e.g \"Dance Stuff\" or \"Party Mix\" or \"Marnoq's Songs\"";

// Alpha has three tracks, one of them flac, and Beta has one. SetUp does not start the screen, so
// each test can create playlists in the catalogue before startShown builds the menus from it.
struct PlaylistShelf : ShownShelf {
    void SetUp() override
    {
        shelf.addAlbum("Alpha", colourOf(1), {"01 One.mp3", "02 Two.mp3", "03 Three.flac"});
        shelf.addAlbum("Beta", colourOf(2), {"01 Uno.mp3"});
    }

    // Reads the Display column of every row of the named playlist in insertion order, with NULL
    // written out. Quotes in the name are doubled so that names such as "R&B 'n' Ünï" stay one SQL
    // string. A created playlist with one entry reads "MyPlayList,02 Two - Alpha".
    QString playlistRows(const QString& name) const
    {
        return stored("SELECT ifnull(Display, 'NULL') FROM Playlists WHERE Playlist = '" + QString(name).replace("'", "''")
                      + "' ORDER BY rowid");
    }

    // The track list's right-click handler, which selects the row and shows the popup for the
    // mode, belongs to the play modes; until it is wired the test selects and pops up as it does.
    // A right press on the track list's row pops up the track's menu.
    QString fromTrackPopup(const QString& row, const QStringList& path)
    {
        // clickRow fails when the row is not in List1; the popup path is then not chosen.
        if (!clickRow(form->List1, row, Qt::RightButton))
            return row + " is not listed";
        return choosePopupItem(path);
    }
};

TEST_F(PlaylistShelf, CreatingAPlaylistEntersPlaylistModeWithoutPlaying)
{
    startShown();
    // Tapping a cover starts a track, so the end of the test can show that creating a playlist
    // starts nothing new.
    ASSERT_EQ(tapCover("Alpha"), "");
    // A snapshot of the engine's calls so far, compared at the end.
    const QStringList played = shelf.engine().calls;
    struct Case {
        const char* what;
        QString answer;
        QStringList messages; // after the name prompt
        bool created;
    };
    // One letter past the limit, which the message gives as 100.
    const QString longName(lists::maxPlaylistNameLength + 1, QChar('x'));
    const Case cases[] = {
        {"cancelled", "", {}, false},
        {"too long", longName, {"A playlist name can be at most 100 characters long."}, false},
        {"a name with quotes and other letters", "Marnoq's \"Ünï\" & Co",
         {"Playlist Marnoq's \"Ünï\" & Co created.  Now click on some albums to start adding tracks."}, true},
        {"the same name again", "Marnoq's \"Ünï\" & Co",
         {"Playlist Marnoq's \"Ünï\" & Co created.  Now click on some albums to start adding tracks."}, true},
    };
    // Counts the cases that created a playlist. Each creation adds one "MyPlayList" row, even for
    // a name that is already taken. After the four cases (no, no, yes, yes) the count is 2.
    int placeholders = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shelf.env.dialogs.shown.clear();
        shelf.env.dialogs.inputs = {c.answer};
        EXPECT_EQ(fromModeMenu({"Playlists", "[Add New]"}), "");
        EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{namePrompt} + c.messages);
        placeholders += c.created;
        // Only placeholder rows are counted here, so each successful creation raises the expected
        // number by exactly one.
        EXPECT_EQ(stored("SELECT count(*) FROM Playlists WHERE Display = 'MyPlayList'"), QString::number(placeholders));
        // Playlist mode turns on with the first creation and stays on through the repeated name.
        EXPECT_EQ(form->modefave, placeholders > 0);
    }
    // The name is listed once in each menu; "All Playlists" follows a gap.
    EXPECT_EQ(captions(form->mnuplay2), (QStringList{"[Add New]", "Marnoq's \"Ünï\" & Co", "<none>", "All Playlists"}));
    // The delete menu and the right-click menu also list the name once, although it has two
    // placeholder rows.
    EXPECT_EQ(captions(form->mnupldel2), (QStringList{"[Cancel]", "Marnoq's \"Ünï\" & Co"}));
    EXPECT_EQ(captions(form->mnuplyright), (QStringList{"Select a List:", "Marnoq's \"Ünï\" & Co"}));
    // The first item of the right-click list is a heading that is kept hidden.
    EXPECT_FALSE(form->mnuplyright[0]->isVisible());
    EXPECT_EQ(form->playlistname, "Marnoq's \"Ünï\" & Co");
    EXPECT_EQ(form->windowTitle(), "Playlist Mode. Now playing list: Marnoq's \"Ünï\" & Co");
    // "," is a played list with no entries in it; the play test shows it growing as ",2,0,".
    EXPECT_EQ(form->Text1, ",");
    EXPECT_EQ(listed(), QStringList());
    // Creating a playlist leaves normal play off.
    EXPECT_FALSE(form->normalplay);
    // What played before goes on; nothing new starts.
    EXPECT_EQ(shelf.engine().calls, played);
}

TEST_F(PlaylistShelf, EighteenPlaylistsAreTheMost)
{
    // Seventeen playlists are made straight in the catalogue, so the one made through the menu is
    // the eighteenth.
    for (int n = 1; n <= 17; ++n)
        ASSERT_TRUE(lists::createPlaylist(shelf.catalogue(), QString("List %1").arg(n, 2, 10, QChar('0'))));
    startShown();
    shelf.env.dialogs.inputs = {"The 18th"};
    EXPECT_EQ(fromModeMenu({"Playlists", "[Add New]"}), "");
    // 21 items: "[Add New]", the 18 names, a gap, and "All Playlists".
    EXPECT_EQ(form->mnuplay2.size(), 21u);
    EXPECT_EQ(shownCaption(form->mnuplay2[20]), "All Playlists");

    shelf.env.dialogs.shown.clear();
    shelf.env.dialogs.inputs = {"The 19th"};
    EXPECT_EQ(fromModeMenu({"Playlists", "[Add New]"}), "");
    // The nineteenth name is refused with this box alone, and the number of playlists stays at 18.
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{"Sorry, maximum number of playlists allowed has been reached!"});
    EXPECT_EQ(stored("SELECT count(DISTINCT Playlist) FROM Playlists"), "18");
}

TEST_F(PlaylistShelf, OpeningPlaylists)
{
    ASSERT_TRUE(lists::createPlaylist(shelf.catalogue(), "Empty"));
    ASSERT_TRUE(lists::createPlaylist(shelf.catalogue(), "Other"));
    startShown();

    // Only placeholders: "All Playlists" finds nothing and goes back to normal play.
    EXPECT_EQ(fromModeMenu({"Playlists", "All Playlists"}), "");
    // Only placeholder rows exist, so "All Playlists" finds no entries and reports it.
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{noPlaylists});
    EXPECT_FALSE(form->modefave);
    EXPECT_TRUE(form->normalplay);
    // Going back to normal play restores the normal title with the album count.
    EXPECT_EQ(form->windowTitle(), "Brisela Jukebox: 2 albums loaded.");

    // A playlist with its placeholder only: playlist mode stays on with an empty list.
    shelf.env.dialogs.shown.clear();
    EXPECT_EQ(fromModeMenu({"Playlists", "Empty"}), "");
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{emptyPlaylist});
    EXPECT_TRUE(form->modefave);
    EXPECT_EQ(form->playlistname, "Empty");
    EXPECT_EQ(listed(), QStringList());

    // Entries of two playlists, one track in both.
    const QString alpha = shelf.folderOf("Alpha");
    // "02 Two" goes into both playlists, so "All Playlists" must list it twice.
    for (const auto& [list, title] : {std::pair{"Empty", "02 Two"}, {"Other", "03 Three"}, {"Other", "02 Two"}})
        ASSERT_TRUE(lists::addEntry(shelf.catalogue(), {list, title, QString(title) + ".mp3", "Alpha", alpha}));
    shelf.env.dialogs.shown.clear();
    {
        // A draw of 0.0 picks the first entry, as pick(0, n) would.
        ScriptedRandom::Scope draws({0.0});
        EXPECT_EQ(fromModeMenu({"Playlists", "All Playlists"}), "");
    }
    // Every entry of every playlist, sorted by display text, with duplicates kept.
    EXPECT_EQ(listed(), (QStringList{"02 Two - Alpha", "02 Two - Alpha", "03 Three - Alpha"}));
    EXPECT_EQ(form->playlistname, "All Playlists");
    // "Delete this Track" stays off while every playlist is open at once.
    EXPECT_FALSE(form->mnufd2->isEnabled());
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList());
    // The first listed entry started, as the 0.0 draw chose.
    EXPECT_EQ(shelf.engine().calls.last(), "start " + alpha + "02 Two.mp3");

    // A named playlist gives "Delete this Track" back.
    {
        ScriptedRandom::Scope draws({0.0});
        EXPECT_EQ(fromModeMenu({"Playlists", "Other"}), "");
    }
    EXPECT_EQ(listed(), (QStringList{"02 Two - Alpha", "03 Three - Alpha"}));
    EXPECT_TRUE(form->mnufd2->isEnabled());
    EXPECT_EQ(form->windowTitle(), "Playlist Mode. Now playing list: Other");
}

TEST_F(PlaylistShelf, OpeningAPlaylistLeavesJukeboxModeAndFavouriteAlbums)
{
    ASSERT_TRUE(lists::createPlaylist(shelf.catalogue(), "Empty"));
    startShown();
    // Height of the album grid in twips before jukebox mode shrinks it.
    const int gridHeight = forms::twips(form->albumframe).height();
    form->jukeboxmode();
    form->favouritesmode = true;
    form->albumlist = QStringList{"Beta"};
    // Jukebox mode takes 2600 twips off the grid, which the playlist must give back.
    ASSERT_EQ(forms::twips(form->albumframe).height(), gridHeight - 2600);

    EXPECT_EQ(fromModeMenu({"Playlists", "Empty"}), "");
    EXPECT_FALSE(form->jukeboxon);
    EXPECT_FALSE(form->favouritesmode);
    EXPECT_EQ(forms::twips(form->albumframe).height(), gridHeight);
    EXPECT_TRUE(form->List2->isHidden());
    EXPECT_TRUE(form->Image15->isHidden());
    // The favourites list is replaced by every album in name order, and the jukebox text is
    // cleared.
    EXPECT_EQ(form->albumlist, (QStringList{"Alpha", "Beta"}));
    EXPECT_EQ(form->Text14.Text(), "");
}

TEST_F(PlaylistShelf, DeletingAPlaylistAsksFirst)
{
    // An ampersand, a single quote and non-ASCII letters test the quoting in SQL, in captions and
    // in the message boxes.
    const QString name = "R&B 'n' Ünï";
    ASSERT_TRUE(lists::createPlaylist(shelf.catalogue(), name));
    ASSERT_TRUE(lists::addEntry(shelf.catalogue(), {name, "02 Two", "02 Two.mp3", "Alpha", shelf.folderOf("Alpha")}));
    ASSERT_TRUE(lists::createPlaylist(shelf.catalogue(), "Keep"));
    startShown();
    {
        ScriptedRandom::Scope draws({0.0});
        // The playlist is opened first, so that deleting it shows playlist mode being left.
        ASSERT_EQ(fromModeMenu({"Playlists", name}), "");
    }

    // "[Cancel]" and a refused confirmation delete nothing.
    EXPECT_EQ(fromModeMenu({"Playlists", "[Delete a Playlist]", "[Cancel]"}), "");
    // Queued answers are used by the next boxes in turn; Cancel refuses the confirmation.
    shelf.env.dialogs.answers = {dialogs::Cancel};
    EXPECT_EQ(fromModeMenu({"Playlists", "[Delete a Playlist]", name}), "");
    // "[Cancel]" showed no box, so the only box is the confirmation from the second choice.
    ASSERT_EQ(shelf.env.dialogs.shown.size(), 1u);
    EXPECT_EQ(shelf.env.dialogs.shown[0].text, "Are you sure you want to delete the Playlist: " + name);
    EXPECT_EQ(shelf.env.dialogs.shown[0].buttons, dialogs::OKCancel);
    EXPECT_EQ(shelf.env.dialogs.shown[0].title, "Brisela");
    // Both the placeholder and the entry survive a refusal.
    EXPECT_EQ(playlistRows(name), "MyPlayList,02 Two - Alpha");
    EXPECT_TRUE(form->modefave);

    shelf.env.dialogs.shown.clear();
    shelf.env.dialogs.answers = {dialogs::OK};
    EXPECT_EQ(fromModeMenu({"Playlists", "[Delete a Playlist]", name}), "");
    EXPECT_EQ(shelf.env.dialogs.texts(), (QStringList{"Are you sure you want to delete the Playlist: " + name,
                                                      "Playlist: " + name + " has been deleted."}));
    EXPECT_EQ(playlistRows(name), "");
    EXPECT_EQ(playlistRows("Keep"), "MyPlayList");
    // Deleting the open playlist leaves playlist mode, empties the list and stops playback.
    EXPECT_FALSE(form->modefave);
    EXPECT_EQ(listed(), QStringList());
    EXPECT_EQ(shelf.engine().calls.last(), "stop");
    // Both menus are rebuilt without the deleted name.
    EXPECT_EQ(captions(form->mnupldel2), (QStringList{"[Cancel]", "Keep"}));
    EXPECT_EQ(captions(form->mnuplay2), (QStringList{"[Add New]", "Keep", "<none>", "All Playlists"}));
}

TEST_F(PlaylistShelf, AddingFromTheTrackListAndDeletingEntries)
{
    ASSERT_TRUE(lists::createPlaylist(shelf.catalogue(), "Party"));
    // Thirty extra albums make the grid run past one page.
    for (int n = 0; n < 30; ++n) // enough albums for a second page
        shelf.addRecord(shelf.folderOf(QString("Zz %1").arg(n, 2, 10, QChar('0'))), QString("Zz %1").arg(n, 2, 10, QChar('0')), "");
    startShown();
    ASSERT_EQ(tapCover("Alpha"), "");
    const int openedFrom = form->openalbumslot;
    // The grid moves on: the slot the album was opened from shows another album now.
    form->albumx = form->gridSlotCount();
    form->display();
    // The slot now shows another album, so the additions below must use the album that was opened,
    // not the slot's label.
    ASSERT_NE(form->Label1[size_t(openedFrom)]->text(), "Alpha");

    // "02 Two" is added twice to make a duplicate entry.
    for (const char* track : {"03 Three", "02 Two", "02 Two"}) {
        shelf.env.dialogs.shown.clear();
        EXPECT_EQ(fromTrackPopup(track, {"Add to Playlist", "Party"}), "");
        EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{QString(track) + " has been added to Playlist: Party"});
    }
    const QString alpha = shelf.folderOf("Alpha");
    // The first entry row: Played starts as False, Track holds the file name with its extension,
    // and Path holds the album folder.
    EXPECT_EQ(stored("SELECT Playlist || '|' || Album || '|' || Display || '|' || Played || '|' || Title || '|' || Track "
                     "|| '|' || Path FROM Playlists WHERE Display <> 'MyPlayList' ORDER BY rowid LIMIT 1"),
              "Party|Alpha|03 Three - Alpha|False|03 Three|03 Three.flac|" + alpha);
    // The track list and the mode stay as they were.
    EXPECT_EQ(listed(), (QStringList{"01 One", "02 Two", "03 Three"}));
    // Adding from the track list does not switch into playlist mode.
    EXPECT_FALSE(form->modefave);

    // In the playlist, "Delete this Track" removes one of the two rows of a track listed twice.
    {
        ScriptedRandom::Scope draws({0.0});
        ASSERT_EQ(fromModeMenu({"Playlists", "Party"}), "");
    }
    EXPECT_EQ(listed(), (QStringList{"02 Two - Alpha", "02 Two - Alpha", "03 Three - Alpha"}));
    // Only one of the two duplicate rows goes; the other stays listed.
    EXPECT_EQ(fromTrackPopup("02 Two - Alpha", {"Delete this Track"}), "");
    EXPECT_EQ(listed(), (QStringList{"02 Two - Alpha", "03 Three - Alpha"}));
    EXPECT_EQ(fromTrackPopup("03 Three - Alpha", {"Delete this Track"}), "");
    // The last entry goes, but the placeholder row keeps the playlist.
    EXPECT_EQ(fromTrackPopup("02 Two - Alpha", {"Delete this Track"}), "");
    EXPECT_EQ(listed(), QStringList());
    // The playlist itself stays.
    EXPECT_EQ(playlistRows("Party"), "MyPlayList");
}

} // namespace
