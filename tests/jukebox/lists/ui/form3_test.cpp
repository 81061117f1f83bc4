// The track-listing popup on a started main screen: opened from a cover tap in playlist mode and
// from "List Songs", adding tracks to the open playlist and to named ones with the pointer.
#include "jukebox/lists/playlist_table.h"
#include "jukebox/lists/ui/form3.h"
#include "tests/jukebox/lists/ui/shown_shelf.h"
#include "tests/support/scripted_random.h"

namespace {

struct TrackListing : ShownShelf {
    QString alpha;

    void SetUp() override
    {
        shelf.addAlbum("Alpha", colourOf(1), {"01 One.mp3", "02 Two.MP3", "03 Three.FLAC", "notes.txt"});
        shelf.addAlbum("Beta", colourOf(2), {"01 Uno.flac"});
        alpha = shelf.folderOf("Alpha");
        for (const char* name : {"Party", "Other"})
            ASSERT_TRUE(lists::createPlaylist(shelf.catalogue(), name));
        startShown();
    }

    // The popup shown now, or null.
    Form3* popup() const
    {
        for (forms::Form* f : forms::loadedForms())
            if (auto* listing = dynamic_cast<Form3*>(f); listing && listing->isVisible())
                return listing;
        return nullptr;
    }
    QStringList titles() const
    {
        QStringList rows;
        for (int i = 0; popup() && i < popup()->List1->count(); ++i)
            rows << popup()->List1->item(i)->text();
        return rows;
    }
    // A tap on a title, then the add menu's items by their captions.
    QString add(const QString& title, const QStringList& path)
    {
        if (!popup())
            return "no track listing is shown";
        if (!QTest::qWaitForWindowExposed(popup()))
            return "the track listing is not exposed";
        if (!clickRow(popup()->List1, title))
            return title + " is not listed";
        return choosePopupItem(path);
    }
    QString entries(const QString& playlist) const
    {
        return stored("SELECT Display || '|' || Path || '|' || Track FROM Playlists WHERE Playlist = '" + playlist
                      + "' AND Display <> 'MyPlayList' ORDER BY rowid");
    }
    void openPlaylist(const QString& name)
    {
        ScriptedRandom::Scope draws({0.0});
        ASSERT_EQ(fromModeMenu({"Playlists", name}), "");
        shelf.env.dialogs.shown.clear();
    }
};

TEST_F(TrackListing, ACoverTapInPlaylistModeAddsToTheOpenPlaylist)
{
    openPlaylist("Party"); // empty
    ASSERT_EQ(tapCover("Alpha"), "");
    ASSERT_TRUE(popup());
    EXPECT_EQ(popup()->windowTitle(), "Playlist Mode");
    EXPECT_EQ(popup()->Label2, "True");
    EXPECT_EQ(popup()->Label1->text(), "Alpha");
    EXPECT_EQ(titles(), (QStringList{"01 One", "02 Two", "03 Three"}));
    // The tap listed the album; it did not open it.
    EXPECT_EQ(listed(), QStringList());
    const int calls = int(shelf.engine().calls.size());

    // The first entry of an empty playlist starts at once, uncounted.
    ASSERT_EQ(add("02 Two", {}), "");
    EXPECT_EQ(shownPopupCaptions(), (QStringList{"Add to Playlist: Party", "Add to Playlist", "Cancel"}));
    EXPECT_EQ(choosePopupItem({"Add to Playlist: Party"}), "");
    EXPECT_EQ(entries("Party"), "02 Two - Alpha|" + alpha + "|02 Two.MP3");
    EXPECT_EQ(listed(), QStringList{"02 Two - Alpha"});
    EXPECT_EQ(shelf.engine().calls.mid(calls), QStringList{"start " + alpha + "02 Two.MP3"});
    EXPECT_EQ(form->Text1, ",0,");
    EXPECT_EQ(stored("SELECT ifnull(TrackNo, 'NULL') FROM songs WHERE Album = 'Alpha'"), "NULL");

    // Later entries join the list; the one playing goes on.
    EXPECT_EQ(add("03 Three", {"Add to Playlist: Party"}), "");
    // The same playlist through the submenu: the list shows it, without a message.
    EXPECT_EQ(add("01 One", {"Add to Playlist", "Party"}), "");
    EXPECT_EQ(listed(), (QStringList{"01 One - Alpha", "02 Two - Alpha", "03 Three - Alpha"}));
    EXPECT_EQ(shelf.engine().calls.size(), calls + 1);
    // Another playlist: a message, and the list stays the open playlist's.
    EXPECT_EQ(add("01 One", {"Add to Playlist", "Other"}), "");
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{"Track has been added to Playlist: Other"});
    EXPECT_EQ(entries("Other"), "01 One - Alpha|" + alpha + "|01 One.mp3");
    EXPECT_EQ(listed().size(), 3);
}

TEST_F(TrackListing, EntriesKeepTheAlbumTheListingOpenedOn)
{
    openPlaylist("Party");
    ASSERT_EQ(tapCover("Alpha"), "");
    // The main screen's current album record moves to another album while the listing stays open.
    ASSERT_TRUE(form->Data1.Recordset().FindFirst("Album", "Beta"));
    EXPECT_EQ(add("01 One", {"Add to Playlist: Party"}), "");
    EXPECT_EQ(entries("Party"), "01 One - Alpha|" + alpha + "|01 One.mp3");
}

TEST_F(TrackListing, AfterTheMainScreenLeavesThePlaylistItsListStaysAsItIs)
{
    openPlaylist("Party");
    ASSERT_EQ(tapCover("Alpha"), "");
    Form3* listing = popup();
    // Back to normal play: deleting another playlist leaves playlist mode.
    shelf.env.dialogs.answers = {dialogs::OK};
    ASSERT_EQ(fromModeMenu({"Playlists", "[Delete a Playlist]", "Other"}), "");
    ASSERT_FALSE(form->modefave);
    ASSERT_EQ(tapCover("Beta"), ""); // the track list shows an album now
    ASSERT_EQ(popup(), listing);
    shelf.env.dialogs.shown.clear();
    const QStringList calls = shelf.engine().calls;

    EXPECT_EQ(add("02 Two", {"Add to Playlist: Party"}), "");
    EXPECT_EQ(add("03 Three", {"Add to Playlist", "Party"}), "");
    EXPECT_EQ(entries("Party"), "02 Two - Alpha|" + alpha + "|02 Two.MP3,03 Three - Alpha|" + alpha + "|03 Three.FLAC");
    EXPECT_EQ(listed(), QStringList{"01 Uno"});
    EXPECT_EQ(shelf.engine().calls, calls);
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList(2, "Track has been added to Playlist: Party"));
}

TEST_F(TrackListing, ListSongsOutsidePlaylistModeAndAllPlaylists)
{
    ASSERT_EQ(fromAlbumPopup("Beta", {"List Songs"}), "");
    ASSERT_TRUE(popup());
    Form3* first = popup();
    EXPECT_EQ(first->windowTitle(), "Track List");
    EXPECT_EQ(first->Label2, "False");
    EXPECT_EQ(titles(), QStringList{"01 Uno"});
    ASSERT_EQ(add("01 Uno", {}), "");
    EXPECT_EQ(shownPopupCaptions(), (QStringList{"Add to Playlist", "Cancel"}));
    EXPECT_EQ(choosePopupItem({"Add to Playlist"}), "");
    EXPECT_EQ(shownPopupCaptions(), (QStringList{"Other", "Party"}));
    EXPECT_EQ(choosePopupItem({"Party"}), "");
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{"Track has been added to Playlist: Party"});
    EXPECT_EQ(entries("Party"), "01 Uno - Beta|" + shelf.folderOf("Beta") + "|01 Uno.flac");

    // Another listing replaces the open one. With every playlist open only the named submenu adds,
    // and the main list, which shows every playlist, is left as it is.
    openPlaylist("All Playlists");
    const QStringList all = listed();
    ASSERT_EQ(tapCover("Alpha"), "");
    drainPostedEvents();
    ASSERT_TRUE(popup());
    EXPECT_NE(popup(), first);
    EXPECT_EQ(popup()->windowTitle(), "Playlist Mode");
    ASSERT_EQ(add("01 One", {}), "");
    EXPECT_EQ(shownPopupCaptions(), (QStringList{"Add to Playlist", "Cancel"}));
    EXPECT_EQ(choosePopupItem({"Add to Playlist", "Party"}), "");
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{"Track has been added to Playlist: Party"});
    EXPECT_EQ(listed(), all);
}

TEST_F(TrackListing, WithoutPlaylistsTheSubmenuSaysSo)
{
    executeSql(shelf.catalogue(), "DELETE FROM Playlists");
    ASSERT_EQ(fromAlbumPopup("Beta", {"List Songs"}), "");
    ASSERT_EQ(add("01 Uno", {"Add to Playlist"}), "");
    EXPECT_EQ(shownPopupCaptions(), QStringList{"No Playlists found"});
    EXPECT_NE(choosePopupItem({"No Playlists found"}), ""); // disabled
    closePopups();
    EXPECT_EQ(stored("SELECT count(*) FROM Playlists"), "0");
}

} // namespace
