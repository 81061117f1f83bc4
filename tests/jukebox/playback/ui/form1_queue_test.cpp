// The track list's presses and the jukebox queue on a shown main screen, through real clicks and
// keys: taps that play or queue, the repeat guard, the random refill, the queue's popup, the
// playing cover's skips and Space.
#include "tests/jukebox/playback/ui/shown_shelf_fixture.h"

#include "tests/jukebox/playback/ui/queue_entries.h"
#include "tests/support/scripted_random.h"

#include <vector>

namespace {

using QueueTest = ShownShelf;

const QString playingCaption = "*Playlist Mode: (click album art in playlist area to skip track...)";

TEST_F(QueueTest, TappedTracksQueueAndPlayInTurnAndARepeatedTitleIsIgnored)
{
    shelf.addAlbum("Blue", colourOf(1), {"01 One.mp3", "02 Two.mp3", "03 Three.mp3"});
    shelf.addAlbum("Green", colourOf(2), {"02 Two.ogg", "05 Five.mp3"});
    start();
    chooseMode(form->mnujuke);
    ASSERT_TRUE(form->List2->isVisible());
    EXPECT_TRUE(showsIdlePicture(form->Image15));

    tapCover("Blue"); // lists the album, plays nothing
    EXPECT_EQ(rows(form->List1), (QStringList{"01 One", "02 Two", "03 Three"}));
    EXPECT_EQ(started(), QStringList{});

    tapTrack(0); // the queue was empty: it plays at once
    EXPECT_EQ(rows(form->List2), QStringList{"01 One  -  Blue"});
    EXPECT_EQ(started(), QStringList{"Blue/01 One.mp3"});
    EXPECT_TRUE(showsColour(form->Image15, 1));
    EXPECT_EQ(form->windowTitle(), playingCaption);
    tapTrack(0); // the same title again
    tapTrack(1);
    tapCover("Green");
    tapTrack(0); // "02 Two" again, though of another album
    tapTrack(1);
    EXPECT_EQ(rows(form->List2), (QStringList{"01 One  -  Blue", "02 Two  -  Blue", "05 Five  -  Green"}));
    EXPECT_EQ(form->playlist, (QStringList{shelf.library() + "/Blue/01 One.mp3", shelf.library() + "/Blue/02 Two.mp3",
                                           shelf.library() + "/Green/05 Five.mp3"}));
    EXPECT_EQ(started(), QStringList{"Blue/01 One.mp3"});

    playToEnd(); // counted, removed; the next plays with its album's cover
    EXPECT_EQ(plays("Blue"), "1");
    EXPECT_EQ(rows(form->List2), (QStringList{"02 Two  -  Blue", "05 Five  -  Green"}));
    EXPECT_TRUE(showsColour(form->Image15, 1));
    tapTrack(0); // the end of a track lets the title last queued in again
    playToEnd();
    EXPECT_EQ(plays("Blue"), "2");
    EXPECT_TRUE(showsColour(form->Image15, 2));
    playToEnd();
    playToEnd();
    EXPECT_EQ(plays("Green"), "2");
    EXPECT_EQ(started(),
              (QStringList{"Blue/01 One.mp3", "Blue/02 Two.mp3", "Green/05 Five.mp3", "Green/02 Two.ogg"}));
    // The queue has run dry without Add Random Songs: stopped, the bar at its start, the idle picture.
    EXPECT_EQ(form->List2->count(), 0);
    EXPECT_EQ(form->Slider1->value(), 0);
    EXPECT_TRUE(showsIdlePicture(form->Image15));
    EXPECT_EQ(messages(), QStringList{});
}

TEST_F(QueueTest, EmptyQueueRefillsWithRandomTracksThatAreNotCounted)
{
    shelf.setting("Playback", "Add Random Songs", "True");
    shelf.addAlbum("Blue", colourOf(1), {"01 One.mp3", "02 Two.mp3", "03 Three.mp3"});
    shelf.addAlbum("Red", colourOf(3), {"07 Seven.mp3"});
    shelf.addAlbum("Silent", colourOf(4), {}); // a cover and no audio
    start();
    chooseMode(form->mnujuke);
    tapCover("Blue");
    tapTrack(0);

    {
        ScriptedRandom::Scope random({1.5 / 3, 0.5}); // Red, its only track
        playToEnd();
        EXPECT_EQ(random.random->count, 2);
    }
    EXPECT_EQ(plays("Blue"), "1");
    EXPECT_EQ(rows(form->List2), QStringList{"07 Seven - Random track added by Brisela"});
    EXPECT_EQ(form->playlist, QStringList{shelf.library() + "/Red/07 Seven.mp3"});
    EXPECT_EQ(started().last(), "Red/07 Seven.mp3");
    EXPECT_TRUE(showsColour(form->Image15, 3));
    EXPECT_EQ(form->Label9->text(), "Red");
    EXPECT_EQ(form->Label3, "07 Seven");

    {
        // The refill lands on a folder without audio: nothing is queued and nothing plays.
        ScriptedRandom::Scope random({2.5 / 3, 0.5});
        playToEnd();
        EXPECT_EQ(random.random->count, 2);
    }
    EXPECT_EQ(plays("Red"), "NULL");
    EXPECT_EQ(form->List2->count(), 0);
    EXPECT_EQ(form->playlist, QStringList{});
    EXPECT_EQ(started().size(), 2);

    // The next tap says that nothing was waiting, even for the title queued last, and starts at once.
    tapCover("Blue");
    tapTrack(0);
    EXPECT_EQ(rows(form->List2), QStringList{"01 One - Added by Brisela - Hey, Nothing was waiting in the queue..."});
    EXPECT_EQ(started().last(), "Blue/01 One.mp3");
    tapTrack(0); // now the guard holds again
    EXPECT_EQ(form->List2->count(), 1);
    {
        ScriptedRandom::Scope random({2.5 / 3, 0.5});
        playToEnd();
    }
    EXPECT_EQ(plays("Blue"), "1");
    EXPECT_EQ(messages(), QStringList{});
}

struct QueueOfFour : QueueTest {
    QStringList titles{"a", "b", "c", "d"};
    void SetUp() override
    {
        shelf.addAlbum("Blue", colourOf(1), {"a.mp3", "b.mp3", "c.mp3", "d.mp3"});
        start();
        chooseMode(form->mnujuke);
        tapCover("Blue");
        for (int row = 0; row < 4; ++row)
            tapTrack(row);
        engine->calls.clear();
    }
    // The queue's titles, checked row for row against the files queued.
    QStringList queued() const
    {
        QStringList shown;
        for (int i = 0; i < form->List2->count(); ++i) {
            const QString title = form->List2->item(i)->text().section("  -  ", 0, 0);
            EXPECT_EQ(form->playlist.value(i), shelf.library() + "/Blue/" + title + ".mp3");
            shown << title;
        }
        EXPECT_EQ(form->playlist.size(), shown.size());
        return shown;
    }
    void queuePopup(int row, QAction* item)
    {
        screen_input::clickRow(form->List2, row);
        ASSERT_TRUE(screen_input::choose(form->men1, item));
        drainPostedEvents();
    }
};

TEST_F(QueueOfFour, PopupMovesBehindThePlayingEntryAndDeletesAnyButIt)
{
    queuePopup(2, form->mnutop);
    EXPECT_EQ(queued(), (QStringList{"a", "c", "b", "d"}));
    EXPECT_EQ(form->List2->currentRow(), 1);
    // The playing entry stays where it is.
    queuePopup(0, form->mnutop);
    EXPECT_EQ(queued(), (QStringList{"a", "c", "b", "d"}));
    queuePopup(0, form->playdel);
    EXPECT_EQ(messages(), QStringList{"Cannot delete a playing track - click on the album cover art to right if you "
                                      "want to skip this track"});
    EXPECT_EQ(queued(), (QStringList{"a", "c", "b", "d"}));
    queuePopup(3, form->playdel);
    EXPECT_EQ(queued(), (QStringList{"a", "c", "b"}));
    EXPECT_EQ(form->List2->currentRow(), 0);
    EXPECT_EQ(engine->calls, QStringList{}); // "a" plays on

    // A right press neither selects nor opens the popup.
    screen_input::clickRow(form->List2, 2, Qt::RightButton);
    EXPECT_EQ(screen_input::shownMenu(), nullptr);
    EXPECT_EQ(form->List2->currentRow(), 0);

    // Locked, the popup's items are disabled.
    form->locklist = true;
    queuePopup(2, form->mnutop);
    EXPECT_FALSE(form->mnutop->isEnabled());
    EXPECT_FALSE(form->playdel->isEnabled());
    EXPECT_EQ(queued(), (QStringList{"a", "c", "b"}));
    form->locklist = false;
    queuePopup(2, form->mnutop);
    EXPECT_EQ(queued(), (QStringList{"a", "b", "c"}));
}

TEST_F(QueueOfFour, SpaceDropsTheSelectedEntryAndStartsTheHeadAgain)
{
    screen_input::clickRow(form->List2, 2);
    QTest::keyClick(screen_input::shownMenu(), Qt::Key_Escape);
    QTest::keyClick(form->List2, Qt::Key_Space);
    drainPostedEvents();
    EXPECT_EQ(queued(), (QStringList{"a", "b", "d"}));
    EXPECT_EQ(engine->calls, (QStringList{"stop", "start " + shelf.library() + "/Blue/a.mp3"}));
    EXPECT_EQ(form->List2->currentRow(), 0);

    // Locked or not, Space in the track list skips the head; the entry dropped is not counted.
    form->locklist = true;
    QTest::keyClick(form->List1, Qt::Key_Space);
    drainPostedEvents();
    EXPECT_EQ(queued(), (QStringList{"b", "d"}));
    EXPECT_EQ(started().last(), "Blue/b.mp3");
    QTest::keyClick(form->List1, Qt::Key_Space);
    QTest::keyClick(form->List1, Qt::Key_Space);
    drainPostedEvents();
    EXPECT_EQ(queued(), QStringList{});
    EXPECT_EQ(started().last(), "Blue/d.mp3");
    EXPECT_EQ(engine->calls.last(), "stop");
    EXPECT_TRUE(showsIdlePicture(form->Image15));
    // Space on the empty queue changes nothing.
    QTest::keyClick(form->List2, Qt::Key_Space);
    drainPostedEvents();
    EXPECT_EQ(queued(), QStringList{});
    EXPECT_EQ(plays("Blue"), "NULL");
}

TEST_F(QueueTest, ShuffledQueueBringsARandomEntryToTheHeadAtEachEnd)
{
    shelf.setting("Playback", "Shuffle Jukebox List", "True");
    shelf.addAlbum("Blue", colourOf(1), {"a.mp3", "b.mp3", "c.mp3"});
    start();
    chooseMode(form->mnujuke);
    tapCover("Blue");
    for (int row = 0; row < 3; ++row)
        tapTrack(row);
    {
        ScriptedRandom::Scope random({1.5 / 2}); // the second of the two left
        playToEnd();
        EXPECT_EQ(random.random->count, 1);
    }
    EXPECT_EQ(rows(form->List2), (QStringList{"c  -  Blue", "b  -  Blue"}));
    EXPECT_EQ(form->playlist, (QStringList{shelf.library() + "/Blue/c.mp3", shelf.library() + "/Blue/b.mp3"}));
    EXPECT_EQ(started(), (QStringList{"Blue/a.mp3", "Blue/c.mp3"}));
    {
        ScriptedRandom::Scope random({0.5});
        playToEnd(); // a queue of one draws nothing
        EXPECT_EQ(random.random->count, 0);
    }
    EXPECT_EQ(started().last(), "Blue/b.mp3");
    EXPECT_EQ(plays("Blue"), "2");
}

TEST_F(QueueTest, PlayingCoverSkipsDropsOrLetsTheEntryRunOut)
{
    shelf.addAlbum("Blue", colourOf(1), {"a.mp3", "b.mp3"});
    shelf.addAlbum("Green", colourOf(2), {"g.mp3"});
    start();
    chooseMode(form->mnujuke);
    const QString a = shelf.library() + "/Blue/a.mp3";
    const QString g = shelf.library() + "/Green/g.mp3";
    engine->durations[a] = 60;
    engine->durations[g] = 30;
    struct Case {
        const char* what;
        bool locked;
        std::vector<QueueEntry> queue;
        int selectedRow;
        QStringList calls;  // asked of the engine by the tap
        int left;           // entries left in the queue
        int coverColour;    // of Image15 afterwards, -1 for the idle picture
    };
    const std::vector<Case> cases{
        {"locked", true, {{"a  -  Blue", a}, {"g  -  Green", g}}, 0, {}, 2, 1},
        {"the last entry runs out", false, {{"a  -  Blue", a}}, 0, {"seek 59"}, 1, 1},
        {"the program's entry runs out", false, {{"a - Random track added by Brisela", a}, {"g  -  Green", g}}, 0,
         {"seek 59"}, 2, 1},
        // The entry that plays decides, whichever row is selected.
        {"the listener's entry is dropped", false, {{"a  -  Blue", a}, {"g - Random track added by Brisela", g}}, 1,
         {"stop", "start " + g}, 1, 2},
        {"an empty queue", false, {}, -1, {}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->locklist = c.locked;
        setQueue(*form, c.queue);
        form->player();
        form->playlistpic();
        form->List2->setCurrentRow(c.selectedRow);
        shelf.env.dialogs.shown.clear();
        engine->calls.clear();

        screen_input::click(form->Image15);
        drainPostedEvents();
        EXPECT_EQ(engine->calls, c.calls);
        EXPECT_EQ(messages(), c.locked ? QStringList{"Skipping has been locked!"} : QStringList{});
        EXPECT_EQ(form->List2->count(), c.left);
        EXPECT_EQ(form->playlist.size(), c.left);
        EXPECT_TRUE(c.coverColour < 0 ? showsIdlePicture(form->Image15) : showsColour(form->Image15, c.coverColour));
    }
    EXPECT_EQ(plays("Blue"), "NULL"); // a skip that drops counts nothing
}

TEST_F(QueueTest, TrackListPressesByMode)
{
    shelf.addAlbum("Blue", colourOf(1), {"a.mp3", "b.mp3", "c.mp3"});
    start();
    tapCover("Blue");
    ASSERT_EQ(started(), QStringList{"Blue/a.mp3"});
    executeSql(shelf.catalogue(), QString("INSERT INTO Playlists (Playlist, Display, Track, Path) VALUES "
                                          "('Mine', 'c', 'c.mp3', '%1/Blue/'), ('Other', 'c', 'x.mp3', '/x/')")
                                      .arg(shelf.library()));
    struct Case {
        const char* what;
        bool modefave, collectionmode, collectionedit;
        Qt::MouseButton button;
        int row;           // -1: below the rows
        int selectedAfter; // List1's row afterwards
        QMenu* popup;
        QString plays;     // started by the press, or empty
    };
    const std::vector<Case> cases{
        {"tap in normal play", false, false, false, Qt::LeftButton, 1, 1, nullptr, "Blue/b.mp3"},
        {"right press in normal play", false, false, false, Qt::RightButton, 2, 2, form->mnufaves1, ""},
        {"right press below the rows", false, false, false, Qt::RightButton, -1, 0, form->mnufaves1, ""},
        {"tap in playlist mode", true, false, false, Qt::LeftButton, 2, 2, nullptr, "Blue/c.mp3"},
        {"right press in playlist mode", true, false, false, Qt::RightButton, 1, 1, form->mnufd, ""},
        {"right press in collections", false, true, false, Qt::RightButton, 1, 0, nullptr, ""},
        {"tap while editing a collection", false, true, true, Qt::LeftButton, 1, 1, form->mnucolledit, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->modefave = c.modefave;
        form->collectionmode = c.collectionmode;
        form->collectionedit = c.collectionedit;
        form->List1->setCurrentRow(0);
        form->Text1 = ",";
        engine->calls.clear();
        if (c.row < 0)
            screen_input::clickBelowRows(form->List1, c.button);
        else
            screen_input::clickRow(form->List1, c.row, c.button);
        drainPostedEvents();
        EXPECT_EQ(form->List1->currentRow(), c.selectedAfter);
        EXPECT_EQ(screen_input::shownMenu(), c.popup);
        if (QMenu* shown = screen_input::shownMenu())
            shown->close();
        EXPECT_EQ(started(), c.plays.isEmpty() ? QStringList{} : QStringList{c.plays});
        if (c.modefave && c.button == Qt::LeftButton) {
            EXPECT_EQ(form->Text1, ",2,");
        }
    }
    // A tapped track's end goes on with the track after it and counts the album; a playlist row's
    // start counted nothing.
    form->modefave = form->collectionmode = form->collectionedit = false;
    screen_input::clickRow(form->List1, 1);
    playToEnd();
    EXPECT_EQ(started().last(), "Blue/c.mp3");
    EXPECT_EQ(plays("Blue"), "1");
}

} // namespace
