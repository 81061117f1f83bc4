// What the lists and modes leave behind on a shown main screen driven with the pointer: the album
// a playlist entry or a queue row is stored with after each way of listing an album, the album a
// track that ends in another mode is counted on, the covers' state across grid rebuilds in
// collections mode, the collections status line, and the skip flag on a locked catalogue.
#include "jukebox/lists/playlist_table.h"
#include "jukebox/settings/ui/options.h"
#include "platform/jet/database.h"
#include "tests/jukebox/lists/ui/collections_fixture.h"
#include "tests/support/menu_clicks.h"

#include <functional>

namespace {

struct ModeState : CollectionsShelf {
    void SetUp() override
    {
        shelf.addAlbum("Alpha", colourOf(1), {"01 One.mp3", "02 Two.mp3"});
        shelf.addAlbum("Beta", colourOf(2), {"01 Uno.mp3", "02 Dos.mp3"});
        executeSql(shelf.catalogue(), "UPDATE songs SET Track = 'Rock'");
        ASSERT_TRUE(lists::createPlaylist(shelf.catalogue(), "Party"));
    }

    // The Options button of the button bar, then the Options menu's items by their captions.
    QString fromOptionsMenu(const QStringList& path)
    {
        QTest::mouseMove(form->Image9, form->Image9->rect().center());
        clickWidget(form->Image10);
        return choosePopupItem(path);
    }
    // A right press on the track list's row, then the track popup's items.
    QString fromTrackPopup(const QString& row, const QStringList& path)
    {
        if (!::clickRow(form->List1, row, Qt::RightButton))
            return row + " is not listed";
        return choosePopupItem(path);
    }
    // Album, display, track and folder of the entries added to "Party".
    QString partyEntries() const
    {
        return stored("SELECT Album || '|' || Display || '|' || Track || '|' || Path FROM Playlists "
                      "WHERE Playlist = 'Party' AND Display <> 'MyPlayList' ORDER BY rowid");
    }
    QString queueRows() const
    {
        QStringList rows;
        for (int i = 0; i < form->List2->count(); ++i)
            rows << form->List2->item(i)->text() + "|" + form->playlist.value(i);
        return rows.join(',');
    }
};

TEST_F(ModeState, EntriesAndQueueRowsNameTheAlbumWhoseTracksAreListed)
{
    writePly("Mix.ply", "Beta\r\n");
    const QString beta = shelf.folderOf("Beta");
    struct Case {
        const char* what;
        std::function<void(ModeState&)> listBeta; // after Alpha was opened from its cover
        const char* row;                          // the row then added to the playlist, or tapped to queue it
        QString stored;                           // the playlist entry, or the queue's rows
    };
    const Case cases[] = {
        {"Shuffle All",
         [](ModeState& t) {
             ScriptedRandom::Scope draws({pick(1, 2), pick(0, 2)});
             ASSERT_EQ(t.fromModeMenu({"Shuffle All"}), "");
         },
         "02 Dos", "Beta|02 Dos - Beta|02 Dos.mp3|" + beta},
        {"Play this album shuffled",
         [](ModeState& t) {
             ScriptedRandom::Scope draws({pick(0, 2)});
             ASSERT_EQ(t.fromAlbumPopup("Beta", {"Play this album shuffled"}), "");
         },
         "02 Dos", "Beta|02 Dos - Beta|02 Dos.mp3|" + beta},
        {"a collection's pick, then Favourite Albums finding none",
         [](ModeState& t) {
             t.enterCollections();
             {
                 ScriptedRandom::Scope draws({pick(0, 1), pick(1, 2)});
                 t.clickRow(0);
             }
             // Nothing has been played to its end: no favourite refills the track list.
             ASSERT_EQ(t.fromModeMenu({"Favourite Albums"}), "");
         },
         "Beta", "Beta|Beta - Beta|01 Uno.mp3|" + beta},
        {"the jukebox's random refill",
         [](ModeState& t) {
             ASSERT_EQ(t.fromModeMenu({"Jukebox"}), "");
             ASSERT_EQ(t.tapCover("Alpha"), "");
             ASSERT_TRUE(::clickRow(t.form->List1, "01 One"));
             ScriptedRandom::Scope draws({pick(1, 2), pick(0, 2)});
             t.playToEnd();
         },
         "02 Dos",
         "01 Uno - Random track added by Brisela|" + beta + "01 Uno.mp3,02 Dos  -  Beta|" + beta + "02 Dos.mp3"},
    };
    shelf.setting("Playback", "Add Random Songs", "True");
    startShown();
    // The refill comes last: its queue plays a track to the end, which makes a favourite album.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(fromModeMenu({"Normal Play"}), "");
        ASSERT_EQ(tapCover("Alpha"), "");
        ASSERT_EQ(form->selected, "Alpha");
        c.listBeta(*this);
        if (HasFatalFailure())
            return;
        if (form->jukeboxon) {
            ASSERT_TRUE(::clickRow(form->List1, c.row));
            EXPECT_EQ(queueRows(), c.stored);
        } else {
            EXPECT_EQ(fromTrackPopup(c.row, {"Add to Playlist", "Party"}), "");
            EXPECT_EQ(partyEntries(), c.stored);
        }
        executeSql(shelf.catalogue(), "DELETE FROM Playlists WHERE Display <> 'MyPlayList'");
    }
}

TEST_F(ModeState, APlaylistTrackEndingInCollectionsModeCountsItsOwnAlbum)
{
    ASSERT_TRUE(lists::addEntry(shelf.catalogue(), {"Party", "01 Uno", "01 Uno.mp3", "Beta", shelf.folderOf("Beta")}));
    startShown();
    ASSERT_EQ(tapCover("Alpha"), ""); // normal play: Alpha's first track starts
    ASSERT_EQ(fromModeMenu({"Playlists", "Party"}), "");
    EXPECT_EQ(plays("Beta"), "1") << "the start of a playlist entry counts";
    enterCollections(); // the entry plays on
    playToEnd();
    EXPECT_EQ(plays("Beta"), "2");
    EXPECT_EQ(plays("Alpha"), "NULL");
}

// Until a collection is opened the track list holds the collections' titles (or, after "My Colls.",
// nothing): a track that ends then, or a skip, is counted but picks no album from it.
TEST_F(ModeState, ATrackEndingBeforeACollectionIsOpenedStartsNothingAndReportsNothing)
{
    writePly("Mix.ply", "Beta\r\n");
    ASSERT_TRUE(lists::addEntry(shelf.catalogue(), {"Party", "01 Uno", "01 Uno.mp3", "Beta", shelf.folderOf("Beta")}));
    struct Case {
        const char* what;
        std::function<void(ModeState&)> play;
        const char* album; // whose track plays
    };
    const Case cases[] = {
        {"normal play", [](ModeState& t) { ASSERT_EQ(t.tapCover("Alpha"), ""); }, "Alpha"},
        {"the jukebox",
         [](ModeState& t) {
             ASSERT_EQ(t.fromModeMenu({"Jukebox"}), "");
             ASSERT_EQ(t.tapCover("Alpha"), "");
             ASSERT_TRUE(::clickRow(t.form->List1, "02 Two"));
         },
         "Alpha"},
        {"a playlist", [](ModeState& t) { ASSERT_EQ(t.fromModeMenu({"Playlists", "Party"}), ""); }, "Beta"},
    };
    startShown();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(fromModeMenu({"Normal Play"}), "");
        c.play(*this);
        if (HasFatalFailure())
            return;
        const QStringList playing = started();
        ASSERT_FALSE(playing.isEmpty());
        const int counted = plays(c.album).toInt();
        enterCollections();
        ASSERT_EQ(listed(), QStringList{"Mix"});
        ScriptedRandom::Scope draws({0.0, 0.0});
        playToEnd();
        EXPECT_EQ(plays(c.album).toInt(), counted + 1);
        form->List1->setFocus();
        pressOnTrackList(Qt::Key_Space);
        clickWidget(form->Command1);
        pressOnTrackList(Qt::Key_Space);
        EXPECT_EQ(messages(), QStringList{});
        EXPECT_EQ(started(), playing);
        EXPECT_EQ(draws.random->count, 0);
    }
    // An opened collection plays from its albums.
    ScriptedRandom::Scope draws({0.0, pick(1, 2)});
    clickRow(0);
    EXPECT_EQ(started().last(), "Beta/02 Dos.mp3");
    EXPECT_EQ(messages(), QStringList{});
}

TEST_F(ModeState, GridRebuildsInCollectionsModeKeepTheCoversState)
{
    writePly("Mix.ply", "Alpha\r\n");
    startShown();
    struct Rebuild {
        const char* what;
        std::function<void(ModeState&)> run;
    };
    const Rebuild rebuilds[] = {
        {"Mode > Genres > All Albums", [](ModeState& t) { ASSERT_EQ(t.fromModeMenu({"Genres", "All Albums"}), ""); }},
        {"Mode > Genres > Rock", [](ModeState& t) { ASSERT_EQ(t.fromModeMenu({"Genres", "Rock   (2)"}), ""); }},
        {"the settings screen's Okay",
         [](ModeState& t) {
             ASSERT_EQ(t.fromOptionsMenu({"Settings"}), "");
             ASSERT_TRUE(forms::isLoaded<Options>());
             clickWidget(forms::instance<Options>().Command1);
         }},
    };
    for (const Rebuild& r : rebuilds) {
        SCOPED_TRACE(r.what);
        // The list of collections, then a collection playing: covers take no tap.
        enterCollections();
        for (const bool open : {false, true}) {
            if (open) {
                ScriptedRandom::Scope draws({pick(0, 1), pick(0, 2)});
                clickRow(0);
            }
            const QStringList working = listed();
            r.run(*this);
            if (HasFatalFailure())
                return;
            ASSERT_GE(form->Image1.size(), 2u);
            EXPECT_EQ(covers(), "off");
            EXPECT_EQ(tapCover("Beta"), "");
            EXPECT_EQ(listed(), working) << "a tap added nothing";
        }
        // Editing the open collection: every cover takes taps, after the rebuild too.
        clickWidget(form->CollEdit);
        r.run(*this);
        EXPECT_EQ(covers(), "on");
        EXPECT_EQ(tapCover("Beta"), "");
        EXPECT_EQ(listed(), (QStringList{"Alpha", "Beta"}));
        ASSERT_EQ(fromModeMenu({"Normal Play"}), "");
    }
}

TEST_F(ModeState, TheCollectionsStatusLineComesBackAfterAPlaylistIsCreated)
{
    startShown();
    shelf.env.dialogs.inputs = {"Road"};
    ASSERT_EQ(fromModeMenu({"Playlists", "[Add New]"}), "");
    ASSERT_TRUE(form->modefave);
    EXPECT_TRUE(form->Label4->isHidden());
    enterCollections();
    EXPECT_FALSE(form->Label4->isHidden());
}

TEST_F(ModeState, ALockedCatalogueKeepsTheSkipFlagAndItsMarkAndSaysSo)
{
    jet::setLockWait(50); // a catalogue another program holds fails at once
    startShown();
    const QString flag = "SELECT ifnull(Probability, 'NULL') FROM songs WHERE Album = 'Beta'";
    ASSERT_EQ(onCover("Beta", Qt::RightButton), "");
    {
        ExclusiveLock lock(shelf.catalogue()); // another program writing to the catalogue
        ASSERT_TRUE(lock.locked());
        ASSERT_EQ(choosePopupItem({"Skip this album when in shuffle mode"}), "");
        EXPECT_EQ(messages(), QStringList{"The album's shuffle setting could not be saved: database is locked"});
        EXPECT_FALSE(form->mnushuff->isChecked());
        EXPECT_EQ(form->bText16.Text(), "false");
    }
    EXPECT_EQ(stored(flag), "NULL");
    // Unlocked, the same choice is stored and marked.
    ASSERT_EQ(fromAlbumPopup("Beta", {"Skip this album when in shuffle mode"}), "");
    EXPECT_EQ(stored(flag), "True");
    EXPECT_TRUE(form->mnushuff->isChecked());
}

TEST_F(ModeState, ASingleCoverGridEmptiedKeepsItsShadowAndGenreBand)
{
    shelf.setting("Genres", "Show Genres", "True");
    executeSql(shelf.catalogue(), "DELETE FROM songs WHERE Album = 'Beta'");
    startShown();
    ASSERT_EQ(form->gridSlotCount(), 1);
    executeSql(shelf.catalogue(), "DELETE FROM songs");
    ASSERT_EQ(fromModeMenu({"Genres", "All Albums"}), "");
    EXPECT_TRUE(form->Image1[0]->isHidden());
    EXPECT_TRUE(form->Label1[0]->isHidden());
    EXPECT_FALSE(form->Shape2[0]->isHidden());
    EXPECT_FALSE(form->lblgenre[0]->isHidden());
}

} // namespace
