/*
 * Tests the main form's end-of-track handling and its player routine, checking which files the
 * playback engine was asked to start. Each test adds albums to the catalogue and opens one. It
 * then feeds play-state changes or calls player() directly, and checks the started files, the rows
 * selected, the play count stored in TrackNo and the jukebox queue. A track's end acts only when
 * state 8 is followed by state 9. ScriptedRandom scopes feed fixed draws to the shuffle picks and
 * record how many were taken.
 */
#include "tests/jukebox/playback/ui/playing_form_fixture.h"

#include "tests/jukebox/playback/ui/queue_entries.h"
#include "tests/support/scripted_random.h"

#include <vector>

namespace {

using PlayerTest = PlayingFormFixture;

// The extensions differ in letter case and kind, and all three are expected to start in turn, so
// the album listing takes each of them.
const QStringList threeTracks{"01 One.mp3", "02 Two.FLAC", "03 Three.ogg"};

// The player announces the end of a track: media ended, then transitioning.
void trackEnds(Form1& form)
{
    // State 8 only arms the latch and the 9 after it acts on it, so sending just one of the two
    // would not move on.
    form.media1_PlayStateChange(8);
    form.media1_PlayStateChange(9);
}

TEST_F(PlayerTest, AlbumPlaysThroughCountingEveryTrackAndStopsAfterTheLast)
{
    addAlbum("Blue", threeTracks);
    openAlbum("Blue");
    EXPECT_EQ(started(), QStringList{"Blue/01 One.mp3"});

    // Each end moves one row and counts the album once, so two ends leave row 2 selected and a
    // count of 2.
    playToEnd();
    playToEnd();
    EXPECT_EQ(started(), (QStringList{"Blue/01 One.mp3", "Blue/02 Two.FLAC", "Blue/03 Three.ogg"}));
    EXPECT_EQ(form->List1->currentRow(), 2);
    EXPECT_EQ(plays("Blue"), "2");

    // Moving the bar near its end before the last track ends shows that the stop resets it to 0,
    // keeping row 2 rather than wrapping to row 0.
    form->Slider1->setValue(97);
    playToEnd();
    // No fourth start: the end of the last track starts nothing.
    EXPECT_EQ(started().size(), 3);
    EXPECT_EQ(plays("Blue"), "3");
    EXPECT_EQ(form->Slider1->value(), 0);
    EXPECT_EQ(form->List1->currentRow(), 2);
    EXPECT_EQ(form->media1.controls().currentPosition(), 0.0);
    EXPECT_TRUE(env.dialogs.shown.empty());
}

TEST_F(PlayerTest, AlbumStoredRelativeIsCountedAndKeepsItsCountWhenTheRecordIsSaved)
{
    // Stored relative to the music folder, as the sample albums are; the record shows its expanded
    // folder, which is stored when the record is left (the page fill and the tap move through it).
    addAlbum("Rel Blue", threeTracks, "0", Stored::Relative);
    openAlbum("Rel Blue");
    playToEnd();
    playToEnd();
    EXPECT_EQ(started().size(), 3);
    EXPECT_EQ(plays("Rel Blue"), "2");

    // Leaving the record stores its expanded folder, and only that: the count stays.
    ASSERT_TRUE(form->Data1.Recordset().MoveFirst());
    // Path and TrackNo are joined so that one row checks both: the stored folder is now the
    // expanded absolute one with its trailing slash, and the count of 2 is untouched.
    EXPECT_EQ(queryColumn(Module1::dbpath, "SELECT Path || '=' || TrackNo FROM songs WHERE Album = 'Rel Blue'"),
              QStringList{musicFolder() + "/Rel Blue/=2"});
    // Playing once more after the save raises the count to 3, so the stored absolute folder still
    // matches the album.
    openAlbum("Rel Blue");
    playToEnd();
    EXPECT_EQ(plays("Rel Blue"), "3");
}

TEST_F(PlayerTest, OnlyAnEndFollowedByTransitioningMovesOn)
{
    addAlbum("Blue", threeTracks);
    openAlbum("Blue");
    struct Step {
        std::vector<int> states;
        int row; // List1's row afterwards
    };
    // Every state of a step is sent in order before its row is checked. Two 9s in a row move once,
    // because the first clears the latch. The 8, 8, 9, 9 step moves only once, from row 1 to row
    // 2.
    const std::vector<Step> steps{
        {{9}, 0},          // transitioning alone
        {{3, 1, 2, 10}, 0}, // other states
        {{8}, 0},          // armed, not yet acted
        {{1, 3}, 0},       // states between leave it armed
        {{9}, 1},
        {{9}, 1},          // a second 9 finds the latch cleared
        {{8, 8, 9, 9}, 2},
    };
    for (const Step& step : steps) {
        for (const int state : step.states)
            form->media1_PlayStateChange(state);
        // The step's first state is streamed so that a failure names its step.
        EXPECT_EQ(form->List1->currentRow(), step.row) << step.states.front();
    }
    EXPECT_EQ(started(), (QStringList{"Blue/01 One.mp3", "Blue/02 Two.FLAC", "Blue/03 Three.ogg"}));
    // Two moves from row 0 to row 2 give two counts.
    EXPECT_EQ(plays("Blue"), "2");
}

TEST_F(PlayerTest, PlayerWithoutASelectedTrackLeavesThePlayingOneAlone)
{
    addAlbum("Blue", threeTracks);
    openAlbum("Blue");
    // With no row selected, player() keeps the current URL and starts nothing new.
    form->List1->setCurrentRow(-1);
    form->player();
    EXPECT_EQ(started(), QStringList{"Blue/01 One.mp3"});
    EXPECT_EQ(form->media1.URL(), musicFolder() + "/Blue/01 One.mp3");
}

TEST_F(PlayerTest, PlayerStartsTheTrackOfTheMode)
{
    const QString blue = addAlbum("Blue", threeTracks);
    const QString green = addAlbum("Green", {"01 Grass.mp3"});
    openAlbum("Blue");
    form->List1->setCurrentRow(1);
    form->colltrackpath = green + "01 Grass.mp3";
    // List2's rows mirror playlist entry for entry. The first path gets a doubled separator from
    // chopped(1) plus two slashes, and player() is expected to collapse it.
    form->List2->addItems({"Three  -  Blue", "One  -  Blue"});
    form->playlist = QStringList{blue.chopped(1) + "//03 Three.ogg", blue + "01 One.mp3"};
    struct Case {
        const char* what;
        bool jukeboxon, collectionmode, shuffleall;
        QString plays;
    };
    // The jukebox queue wins even with the other modes on, and collection mode wins over Shuffle
    // All. Only the plain album case writes the shuffle caption, naming the selected row's file
    // without its extension.
    const std::vector<Case> cases{
        {"queue head, doubled separator collapsed", true, true, true, "Blue/03 Three.ogg"},
        {"collection track", false, true, true, "Green/01 Grass.mp3"},
        {"album track", false, false, true, "Blue/02 Two.FLAC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->jukeboxon = c.jukeboxon;
        form->collectionmode = c.collectionmode;
        form->shuffleall = c.shuffleall;
        // The title is reset each time, so a changed caption comes only from this call.
        form->setWindowTitle("Brisela");
        engine->calls.clear();
        form->player();
        EXPECT_EQ(started(), QStringList{c.plays});
        EXPECT_EQ(form->windowTitle(), c.jukeboxon || c.collectionmode
                                           ? QString("Brisela")
                                           : QString("*Shuffle Mode: \"02 Two\" [hit album picture to skip]."));
    }
    // The queue case selected the head: index 0 and List2's row 0.
    EXPECT_EQ(form->playlistIndex, 0);
    EXPECT_EQ(form->List2->currentRow(), 0);
}

TEST_F(PlayerTest, FirstModeThatIsOnDecidesWhatFollows)
{
    const QString blue = addAlbum("Blue", threeTracks, "0");
    const QString green = addAlbum("Green", {"01 Grass.mp3"}, "0");
    form->albumlist = QStringList{"Green"}; // Shuffle All's pick
    struct Case {
        const char* what;
        bool shuffleall, modefave, jukeboxon, collectionmode, albumshuffle;
        QString started;     // what plays next, or empty
        const char* counted; // album counted, or nullptr
        int draws;
        int queueLeft;
    };
    // Each case turns on one mode and every mode after it in priority order, so the first mode
    // that is on decides. The draws and the queue left show which branch ran.
    const std::vector<Case> cases{
        // The pick lists Green; the player's jukebox test still wins and plays the queue's head.
        {"shuffle all before the queue", true, false, true, false, false, "Blue/01 One.mp3", nullptr, 2, 2},
        // The playlist player draws an album track, which no playlist entry shows: nothing plays.
        {"playlist before the queue", false, true, true, false, false, "", nullptr, 1, 2},
        {"queue before collections", false, false, true, true, false, "Green/01 Grass.mp3", "Blue", 0, 1},
        // The count goes to the album whose track ended, not to the current record; with no
        // collection's albums listed the pick draws nothing and starts nothing.
        {"collections before album shuffle", false, false, false, true, true, "", "Blue", 0, 2},
        {"album shuffle", false, false, false, false, true, "Blue/03 Three.ogg", nullptr, 1, 2},
        {"normal play", false, false, false, false, false, "Blue/02 Two.FLAC", "Blue", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counts are zeroed each round, so a count of 1 comes from this round's end alone.
        executeSql(Module1::dbpath, "UPDATE songs SET TrackNo = 0");
        form->shuffleall = form->modefave = form->jukeboxon = form->collectionmode = form->albumshuffle = false;
        openAlbum("Blue");
        // Another album's record is current; a queue of two waits.
        ASSERT_TRUE(form->Data1.Recordset().FindFirst("Album", "Green"));
        form->colltrackpath = green + "01 Grass.mp3";
        form->List2->clear();
        form->List2->addItems({"One  -  Blue", "Grass  -  Green"});
        form->playlist = QStringList{blue + "01 One.mp3", green + "01 Grass.mp3"};
        // Text1 holds the rows already played, comma-delimited; row 0 is marked.
        form->Text1 = ",0,";
        form->shuffleall = c.shuffleall;
        form->modefave = c.modefave;
        form->jukeboxon = c.jukeboxon;
        form->collectionmode = c.collectionmode;
        form->albumshuffle = c.albumshuffle;
        engine->calls.clear();
        // Every draw is 0.9. With three tracks the album shuffle lands on the last row, as its
        // case expects.
        ScriptedRandom::Scope random({0.9});

        trackEnds(*form);
        EXPECT_EQ(started(), c.started.isEmpty() ? QStringList{} : QStringList{c.started});
        EXPECT_EQ(plays("Blue"), c.counted == QString("Blue") ? "1" : "0");
        EXPECT_EQ(plays("Green"), c.counted == QString("Green") ? "1" : "0");
        // The number of draws taken shows which pick ran, even where nothing started.
        EXPECT_EQ(random.random->count, c.draws);
        EXPECT_EQ(form->playlist.size(), c.queueLeft);
        EXPECT_EQ(form->List2->count(), c.queueLeft);
    }
}

TEST_F(PlayerTest, AlbumShufflePlaysEveryTrackOnceThenStartsOver)
{
    addAlbum("Blue", threeTracks, "0");
    openAlbum("Blue");
    form->normalplay = false;
    form->albumshuffle = true;
    // Row 0 is marked played before the first shuffle.
    form->Text1 = ",0,";
    struct Step {
        std::deque<double> draws;
        const char* plays;
        int drawsTaken;
        const char* played;
    };
    // With three tracks, 0.1 and 0.2 land on row 0, already played, and are drawn again. 0.9 lands
    // on row 2 and is appended to Text1.
    const std::vector<Step> steps{
        {{0.1, 0.2, 0.9}, "Blue/03 Three.ogg", 3, ",0,2,"},
        {{0.5}, "Blue/02 Two.FLAC", 1, ",0,2,1,"},
        // Every track has played: 199 draws miss, the 200th empties the list and is taken.
        {{0.5}, "Blue/02 Two.FLAC", 200, ",1,"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.plays);
        ScriptedRandom::Scope random(step.draws);
        engine->calls.clear();
        playToEnd();
        EXPECT_EQ(started(), QStringList{step.plays});
        EXPECT_EQ(random.random->count, step.drawsTaken);
        EXPECT_EQ(form->Text1, step.played);
        // The song list's index must follow List1's row after each shuffled pick.
        EXPECT_EQ(form->SongList.ListIndex, form->List1->currentRow());
    }
    // Shuffled ends leave the count alone.
    EXPECT_EQ(plays("Blue"), "0");
}

TEST_F(PlayerTest, JukeboxEndCountsTheListenersEntryRemovesItAndPlaysTheNext)
{
    const QString blue = addAlbum("Blue", threeTracks, "0");
    // The empty album list makes the refill case find nothing to add.
    form->albumlist.clear(); // the refill's picks have tests of their own
    struct Case {
        const char* what;
        std::vector<QueueEntry> queue;
        int selectedRow;
        bool addrandomsongs;
        bool counted;
        QString next; // file started next, or empty
    };
    // The listener's entry uses the two-space separator and a doubled slash in its path. Entries
    // whose titles contain the program's name in that letter case are not counted, while the
    // lowercase spelling is.
    const QueueEntry listeners{"One  -  Blue", blue.chopped(1) + "//01 One.mp3"};
    const QueueEntry second{"Two  -  Blue", blue + "02 Two.FLAC"};
    const std::vector<Case> cases{
        {"listener's entry, then the next", {listeners, second}, 0, false, true, "Blue/02 Two.FLAC"},
        {"queued by the refill", {{"One - Random track added by Brisela", blue + "01 One.mp3"}, second}, 0, false, false,
         "Blue/02 Two.FLAC"},
        {"tapped while the refill found nothing",
         {{"One - Added by Brisela - Hey, Nothing was waiting in the queue...", blue + "01 One.mp3"}}, 0, false, false, ""},
        {"the word in other letters", {{"Live  -  brisela tapes", blue + "01 One.mp3"}}, 0, false, true, ""},
        // The head ended, so the head decides, whichever row the listener selected meanwhile.
        {"another row selected", {listeners, {"Two - Random track added by Brisela", blue + "02 Two.FLAC"}}, 1, false,
         true, "Blue/02 Two.FLAC"},
        {"last entry, refill on, no album to refill from", {listeners}, 0, true, true, ""},
        {"entry without a folder", {{"Odd", "01 One.mp3"}}, 0, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        executeSql(Module1::dbpath, "UPDATE songs SET TrackNo = 0");
        form->normalplay = false;
        form->jukeboxon = true;
        form->addrandomsongs = c.addrandomsongs;
        setQueue(*form, c.queue);
        form->player();
        // The queue's head starts with its doubled separator collapsed, relative to the music
        // folder.
        EXPECT_EQ(started().last(), QDir(musicFolder()).relativeFilePath(c.queue[0].path).replace("//", "/"));
        form->List2->setCurrentRow(c.selectedRow);
        // Label3 is set so that the end is seen to clear it.
        form->Label3 = "One";
        form->Slider1->setValue(40);
        engine->calls.clear();

        playToEnd();
        EXPECT_EQ(plays("Blue"), c.counted ? "1" : "0");
        // Each case drops exactly the head, and List2 and playlist shrink together.
        EXPECT_EQ(form->List2->count(), int(c.queue.size()) - 1);
        EXPECT_EQ(form->playlist.size(), int(c.queue.size()) - 1);
        EXPECT_EQ(form->Label3, "");
        EXPECT_EQ(started(), c.next.isEmpty() ? QStringList{} : QStringList{c.next});
        if (!c.next.isEmpty()) {
            EXPECT_EQ(form->List2->currentRow(), 0);
            EXPECT_EQ(form->playlistIndex, 0);
        }
    }
}

TEST_F(PlayerTest, JukeboxQueueRunsDryWithoutRefillStopsAndShowsTheIdlePicture)
{
    const QString blue = addAlbum("Blue", threeTracks, "0");
    form->normalplay = false;
    form->jukeboxon = true;
    form->List2->addItem("One  -  Blue");
    form->playlist << blue + "01 One.mp3";
    form->player();
    // The picture is cleared first, so the idle picture afterwards proves that the end redrew it.
    form->Image15->clearPicture();
    form->Slider1->setValue(40);

    playToEnd();
    EXPECT_EQ(plays("Blue"), "1");
    EXPECT_EQ(form->Slider1->value(), 0);
    // An index of -1 marks that nothing in the queue is playing now.
    EXPECT_EQ(form->playlistIndex, -1);
    const QImage idle(Form1::idlePicturePath());
    // Comparing sizes only means something if the idle picture loaded.
    ASSERT_FALSE(idle.isNull());
    EXPECT_EQ(form->Image15->picture().size(), idle.size());
    EXPECT_EQ(form->media1.controls().currentPosition(), 0.0);
    EXPECT_EQ(started(), QStringList{"Blue/01 One.mp3"});
}

} // namespace
