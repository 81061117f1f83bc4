// The play modes on a shown main screen, entered through the Mode menu and the album popup with
// real clicks: every switch from every mode, the jukebox layout, Favourite Albums, Shuffle All and
// its skip flags, album shuffle, and the start in Shuffle Mode.
#include "tests/jukebox/playback/ui/shown_shelf_fixture.h"

#include "platform/forms/twips.h"
#include "tests/jukebox/playback/mode_flags_text.h"
#include "tests/support/scripted_random.h"

#include <functional>
#include <vector>

namespace {

using ModesTest = ShownShelf;
using modetext::text;

// With a 0.5 draw over these three tracks, 0.5 * 3 = 1.5 gives the second, "02 Two.mp3".
const QStringList blueTracks{"01 One.mp3", "02 Two.mp3", "03 Three.mp3"};

// Runs every menu switch from every entry mode on a real window. It compares the flags with the
// pure mode functions and checks the layout, album list and dialogs each switch leaves.
TEST_F(ModesTest, EveryModeSwitchFromEveryMode)
{
    shelf.addAlbum("Blue", colourOf(1), blueTracks);
    shelf.addAlbum("Green", colourOf(2), {"01 Grass.mp3"});
    shelf.addAlbum("Red", colourOf(3), {"01 Fire.mp3"});
    // Only Blue and Green have plays, so Favourite Albums lists those two, most played first, and
    // leaves Red out.
    setPlays("Blue", 5);
    setPlays("Green", 2);
    start();
    // The scripted list's last value repeats, so every draw in this test is 0.5.
    ScriptedRandom::Scope random({0.5});
    // Measured before any jukebox layout, so every later height can be checked against the
    // 2600-twip cut.
    const int fullHeight = forms::twips(form->albumframe).height();

    struct Mode {
        const char* name;
        std::function<void()> enter;
    };
    const std::vector<Mode> modes{
        {"normal", [&] { chooseMode(form->mnunormal); }},
        {"album shuffle", [&] { chooseMode(form->mnunormal); albumPopup("Blue", form->mnuplsh); }},
        {"shuffle all", [&] { chooseMode(form->mnurandom); }},
        {"favourites", [&] { chooseMode(form->mnufaves); }},
        {"jukebox", [&] { chooseMode(form->mnujuke); }},
        {"jukebox, shuffle chosen", [&] { chooseMode(form->mnujuke); albumPopup("Blue", form->mnuplsh); }},
        // Playlists and collections are entered by their own menus; here their flags stand in.
        {"playlist", [&] { chooseMode(form->mnunormal); form->normalplay = false; form->modefave = true; }},
        {"collections", [&] { chooseMode(form->mnunormal); form->collectionmode = true; }},
        {"collection edit",
         [&] { chooseMode(form->mnunormal); form->collectionmode = form->collectionedit = true; }},
    };
    struct Switch {
        const char* name;
        QAction* item;
        // Works out the expected flags from the flags read just before the switch, not from the
        // entry mode's name.
        std::function<playback::ModeFlags(playback::ModeFlags)> flagsAfter;
    };
    // The Jukebox item clears albumshuffle and modefave before the layout, which itself keeps
    // them.
    const std::vector<Switch> switches{
        {"Normal Play", form->mnunormal, playback::normalPlay},
        // Shuffle All and Favourite Albums pick an album at once, which turns shuffleall on.
        {"Shuffle All", form->mnurandom,
         [](playback::ModeFlags f) { f = playback::shuffleAll(f); f.shuffleall = true; return f; }},
        {"Jukebox", form->mnujuke,
         [](playback::ModeFlags f) { f.albumshuffle = f.modefave = false; return playback::jukeboxLayout(f); }},
        {"Favourite Albums", form->mnufaves,
         [](playback::ModeFlags f) { f = playback::favouriteAlbums(f); f.shuffleall = true; return f; }},
    };
    for (const Mode& mode : modes) {
        for (const Switch& to : switches) {
            SCOPED_TRACE(std::string(to.name) + " from " + mode.name);
            // Each pair enters its mode afresh, so no switch depends on the one before. Clearing
            // the dialogs leaves messages() with only what the switch showed.
            mode.enter();
            const playback::ModeFlags before = form->modeFlags();
            shelf.env.dialogs.shown.clear();
            chooseMode(to.item);
            const playback::ModeFlags after = form->modeFlags();
            EXPECT_EQ(text(after), text(to.flagsAfter(before))) << "from " << text(before);
            EXPECT_EQ(form->List2->isVisible(), after.jukeboxon);
            EXPECT_EQ(form->Image15->isVisible(), after.jukeboxon);
            // The album frame is 2600 twips shorter exactly while the jukebox is on.
            EXPECT_EQ(forms::twips(form->albumframe).height(), fullHeight - (after.jukeboxon ? 2600 : 0));
            // Favourites hold Blue (5 plays) before Green (2); the other modes list all three
            // albums in shelf order.
            const QStringList albums = after.favouritesmode ? QStringList{"Blue", "Green"}
                                                            : QStringList{"Blue", "Green", "Red"};
            EXPECT_EQ(form->albumlist, albums);
            EXPECT_EQ(shelf.names(), form->albumlist);
            EXPECT_EQ(messages(), QStringList{});
        }
    }
}

// Switches the jukebox on and off five times and checks that each round lands on the same geometry
// as the first.
TEST_F(ModesTest, JukeboxLayoutComesAndGoesWithoutDrift)
{
    shelf.addAlbum("Blue", colourOf(1), blueTracks);
    shelf.addAlbum("Green", colourOf(2), {"01 Grass.mp3"});
    start();
    tapCover("Blue");
    const QRect frame = form->albumframe->geometry();
    const QRect frameTwips = forms::twips(form->albumframe);
    // The slot count and wallpaper decode count are captured once, to show that later rebuilds
    // match them.
    const int slotCount = form->gridSlotCount();
    const int wallpaperDecodes = form->wallpapers.decodes();
    QRect queue, cover;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        chooseMode(form->mnujuke);
        // Entering empties the queue; the grid is rebuilt to the lower frame with the queue below.
        EXPECT_EQ(form->List2->count(), 0);
        // The frame loses 2600 twips at its bottom. The queue's top sits 100 twips below the new
        // bottom edge, which is the old edge, bottom() + 1, less 2600.
        EXPECT_EQ(forms::twips(form->albumframe), frameTwips.adjusted(0, 0, 0, -2600));
        EXPECT_EQ(forms::twips(form->List2).top(), frameTwips.bottom() + 1 - 2600 + 100);
        EXPECT_EQ(forms::twips(form->Image15).left(), forms::twips(form->List2).right() + 1);
        // The pixel geometry of the first round is the reference for all later rounds, so any
        // drift from rounding shows up.
        if (round == 0) {
            queue = form->List2->geometry();
            cover = form->Image15->geometry();
        }
        EXPECT_EQ(form->List2->geometry(), queue);
        EXPECT_EQ(form->Image15->geometry(), cover);
        EXPECT_TRUE(showsIdlePicture(form->Image2));
        EXPECT_EQ(form->List1->count(), 0);
        // Queues Blue's first two tracks, which Normal Play must keep.
        tapCover("Blue");
        tapTrack(0);
        tapTrack(1);

        // Normal Play gives the frame back exactly and keeps the queue, hidden.
        chooseMode(form->mnunormal);
        EXPECT_EQ(form->albumframe->geometry(), frame);
        EXPECT_EQ(forms::twips(form->albumframe), frameTwips);
        EXPECT_FALSE(form->List2->isVisible());
        EXPECT_FALSE(form->Image15->isVisible());
        EXPECT_EQ(form->List2->count(), 2);
        EXPECT_EQ(form->gridSlotCount(), slotCount);
        EXPECT_EQ(form->List1->count(), 0);
        EXPECT_TRUE(showsIdlePicture(form->Image2));
        EXPECT_EQ(form->Slider1->value(), 0);
        // Leaving the jukebox stops the engine and clears the track list, the idle picture and the
        // slider.
        EXPECT_EQ(engine->calls.last(), "stop");
        EXPECT_EQ(form->windowTitle(), "Brisela Jukebox: 2 albums loaded.");
    }
    // Each switch rebuilds the grid; its wallpapers were decoded once, at the start.
    EXPECT_EQ(form->wallpapers.decodes(), wallpaperDecodes);
    // The jukebox again while it is on only ends album shuffle and playlist mode.
    chooseMode(form->mnujuke);
    tapCover("Blue");
    tapTrack(0);
    form->albumshuffle = true;
    // With the jukebox already on, the queue keeps its one entry and the frame is cut only once.
    chooseMode(form->mnujuke);
    EXPECT_EQ(form->List2->count(), 1);
    EXPECT_FALSE(form->albumshuffle);
    EXPECT_EQ(forms::twips(form->albumframe), frameTwips.adjusted(0, 0, 0, -2600));
}

TEST_F(ModesTest, FavouriteAlbumsPlayTheMostPlayedUntilShuffleAllBringsBackTheRest)
{
    // Limits the favourites to two, so Gold (7) and Blue (3) make it and Green (1) does not.
    shelf.setting("Program", "FavouriteCount", "2");
    shelf.addAlbum("Blue", colourOf(1), blueTracks);
    shelf.addAlbum("Gold", colourOf(2), {"01 Shine.mp3"});
    shelf.addAlbum("Green", colourOf(3), {"01 Grass.mp3"});
    shelf.addAlbum("Red", colourOf(4), {"01 Fire.mp3"});
    setPlays("Blue", 3);
    setPlays("Gold", 7);
    setPlays("Green", 1);
    start();
    {
        // 0.75 * 2 = 1.5 picks the second favourite, and 0.5 * 3 = 1.5 picks its second track.
        // That is one draw for the album and one for the track.
        ScriptedRandom::Scope random({1.5 / 2, 0.5}); // Blue, its second track
        chooseMode(form->mnufaves);
        EXPECT_EQ(random.random->count, 2);
    }
    EXPECT_EQ(form->albumlist, (QStringList{"Gold", "Blue"}));
    EXPECT_EQ(shelf.names(), (QStringList{"Gold", "Blue"}));
    EXPECT_EQ(started(), QStringList{"Blue/02 Two.mp3"});
    EXPECT_EQ(form->windowTitle(), "*Shuffle Mode: \"02 Two\" [hit album picture to skip].");
    EXPECT_TRUE(form->shuffleall);

    // A track ends: another favourite, and no count.
    {
        // 0.2 * 2 = 0.4 picks Gold, and its only track follows.
        ScriptedRandom::Scope random({0.2, 0.5});
        playToEnd();
    }
    EXPECT_EQ(started().last(), "Gold/01 Shine.mp3");
    EXPECT_EQ(plays("Blue"), "3");

    {
        // 3.5 / 4 * 4 = 3.5 picks index 3 of the full shelf, Red, which only Shuffle All brings
        // back.
        ScriptedRandom::Scope random({3.5 / 4, 0.5});
        chooseMode(form->mnurandom);
    }
    EXPECT_EQ(form->albumlist, (QStringList{"Blue", "Gold", "Green", "Red"}));
    EXPECT_EQ(shelf.names(), form->albumlist);
    EXPECT_EQ(started().last(), "Red/01 Fire.mp3");
    EXPECT_FALSE(form->favouritesmode);
}

// No album has a play yet, so the favourites are empty, no cover is shown and no draw is taken.
TEST_F(ModesTest, FavouriteAlbumsBeforeAnyPlayShowNoCoversAndPlayNothing)
{
    shelf.addAlbum("Blue", colourOf(1), blueTracks);
    start();
    ScriptedRandom::Scope random({0.5});
    chooseMode(form->mnufaves);
    EXPECT_EQ(form->albumlist, QStringList{});
    EXPECT_FALSE(form->Image1[0]->isVisible());
    EXPECT_EQ(started(), QStringList{});
    EXPECT_EQ(random.random->count, 0);
    // The grid's rebuild over an empty album list says what it says at a start without albums.
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith("Brisela doesn't yet contain any albums"));
    chooseMode(form->mnunormal);
    // Normal Play brings the full shelf back.
    EXPECT_EQ(shelf.names(), QStringList{"Blue"});
}

TEST_F(ModesTest, ShuffleAllPicksRandomAlbumsLeavingOutTheFlaggedOnes)
{
    shelf.addAlbum("Bee's Knees", colourOf(1), {"01 Buzz.mp3", "02 Hum.flac"});
    shelf.addAlbum("Flagged", colourOf(2), {"01 Never.mp3"});
    shelf.addAlbum("Lower", colourOf(3), {"01 Low.mp3"});
    setSkipFlag("Flagged", "True");
    setSkipFlag("Lower", "true"); // only the exact text skips
    start();
    {
        // 1.5 / 3 * 3 picks Flagged, which is skipped; 0.5 / 3 * 3 picks Bee's Knees; 1.5 / 2 * 2
        // picks its second track. That makes two album draws and one track draw.
        ScriptedRandom::Scope random({1.5 / 3, 0.5 / 3, 1.5 / 2});
        chooseMode(form->mnurandom);
        EXPECT_EQ(random.random->count, 3);
    }
    EXPECT_EQ(started(), QStringList{"Bee's Knees/02 Hum.flac"});
    EXPECT_EQ(form->Label9->text(), "Bee's Knees");
    // The track list shows the names without their extensions, and the playing track is selected.
    EXPECT_EQ(rows(form->List1), (QStringList{"01 Buzz", "02 Hum"}));
    EXPECT_EQ(form->List1->currentRow(), 1);
    EXPECT_TRUE(showsColour(form->Image2, 1));
    EXPECT_EQ(form->windowTitle(), "*Shuffle Mode: \"02 Hum\" [hit album picture to skip].");

    {
        // 2.5 / 3 * 3 picks Lower, whose lowercase "true" does not skip it.
        ScriptedRandom::Scope random({2.5 / 3, 0.5});
        playToEnd();
    }
    EXPECT_EQ(started().last(), "Lower/01 Low.mp3");
    EXPECT_TRUE(showsColour(form->Image2, 3));

    // A tap on the cover picks again; Shuffle All entered from normal play then also steps to the
    // next track of the album picked.
    {
        ScriptedRandom::Scope random({0.5 / 3, 0.2});
        screen_input::click(form->Image2);
        // Lets the posted events from the click run before the checks.
        drainPostedEvents();
    }
    // The first two started tracks came from the earlier picks.
    EXPECT_EQ(started().mid(2), (QStringList{"Bee's Knees/01 Buzz.mp3", "Bee's Knees/02 Hum.flac"}));
    {
        ScriptedRandom::Scope random({2.5 / 3, 0.5});
        // Space on the track list picks again, as the cover tap does: 2.5 / 3 gives Lower.
        QTest::keyClick(form->List1, Qt::Key_Space);
        drainPostedEvents();
    }
    EXPECT_EQ(started().last(), "Lower/01 Low.mp3");
    // Neither the track ends nor the skips in Shuffle All counted a play, so both counts stay
    // NULL.
    EXPECT_EQ(plays("Bee's Knees"), "NULL");
    EXPECT_EQ(plays("Lower"), "NULL");
    EXPECT_EQ(messages(), QStringList{});
}

TEST_F(ModesTest, TenSkippedAlbumsInARowEndShuffleAllAndTheJukeboxRefill)
{
    // With this setting the jukebox refills itself when its queue runs dry.
    shelf.setting("Playback", "Add Random Songs", "True");
    shelf.addAlbum("Flagged", colourOf(2), {"01 Never.mp3"});
    shelf.addAlbum("Open", colourOf(3), {"01 Door.mp3"});
    setSkipFlag("Flagged", "True");
    start();
    const QString limit = "Cannot find enough albums to play in this mode.  Please ensure that they are not all set "
                          "to skip in shuffle mode!";
    {
        // Ten picks of the flagged album, though another could play.
        ScriptedRandom::Scope random({0.1});
        // The tenth skip reaches the limit, so the message is shown, the mode falls back to normal
        // play, and nothing starts.
        chooseMode(form->mnurandom);
        EXPECT_EQ(random.random->count, 10);
    }
    EXPECT_EQ(messages(), QStringList{limit});
    EXPECT_EQ(text(form->modeFlags()), "n.......");
    EXPECT_EQ(form->List1->count(), 0);
    EXPECT_EQ(form->windowTitle(), "Brisela Jukebox: 2 albums loaded.");
    EXPECT_EQ(started(), QStringList{});

    shelf.env.dialogs.shown.clear();
    chooseMode(form->mnujuke);
    tapCover("Open");
    tapTrack(0);
    {
        ScriptedRandom::Scope random({0.1});
        // The queued track's end leaves the queue empty, and the refill then hits the same ten
        // skips of the flagged album.
        playToEnd();
        EXPECT_EQ(random.random->count, 10);
    }
    EXPECT_EQ(messages(), QStringList{limit});
    // Giving up leaves the jukebox, and nothing was queued.
    EXPECT_EQ(text(form->modeFlags()), "n.......");
    EXPECT_FALSE(form->List2->isVisible());
    EXPECT_EQ(form->List2->count(), 0);
    EXPECT_EQ(started(), QStringList{"Open/01 Door.mp3"});
    // The one jukebox track that ended was counted for Open.
    EXPECT_EQ(plays("Open"), "1");
}

TEST_F(ModesTest, AlbumShufflePlaysEveryTrackOnceFromTheAlbumPopup)
{
    // Covers are looked up under the program folder's files/covers, where the next line writes
    // front.jpg.
    shelf.setting("Program", "Store Images Centrally", "True");
    shelf.addAlbum("Four", colourOf(1), {"a.mp3", "b.FLAC", "c.ogg", "d.mp3"});
    shelf.addAlbum("Other", colourOf(2), {"x.mp3"});
    writeCover(shelf.env.program() + "/files/covers/front.jpg", colourOf(5));
    start();
    tapCover("Other"); // the album open before
    engine->calls.clear();
    {
        // 2.5 / 4 * 4 = 2.5 picks index 2, c.ogg.
        ScriptedRandom::Scope random({2.5 / 4});
        albumPopup("Four", form->mnuplsh);
    }
    EXPECT_EQ(form->Label9->text(), "Four");
    EXPECT_EQ(rows(form->List1), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(started(), QStringList{"Four/c.ogg"});
    EXPECT_TRUE(showsColour(form->Image2, 5)); // the cover rule of an opened album, central covers too
    EXPECT_EQ(form->Label2, shelf.library() + "/Four");
    // Text1 holds the played indexes, with commas on both sides.
    EXPECT_EQ(form->Text1, ",2,");

    // Each end draws until it finds a track not played yet.
    const std::vector<std::deque<double>> draws{{2.5 / 4, 0.5 / 4}, {3.5 / 4}, {0.5 / 4, 1.5 / 4}};
    for (const auto& script : draws) {
        ScriptedRandom::Scope random(script);
        playToEnd();
        EXPECT_EQ(random.random->count, int(script.size()));
    }
    EXPECT_EQ(started(), (QStringList{"Four/c.ogg", "Four/a.mp3", "Four/d.mp3", "Four/b.FLAC"}));
    {
        // Every track has played: 199 draws miss, the 200th starts over with any track.
        ScriptedRandom::Scope random({1.5 / 4});
        playToEnd();
        EXPECT_EQ(random.random->count, 200);
    }
    EXPECT_EQ(started().last(), "Four/b.FLAC");
    // The list was cleared and then holds only the track picked after the restart.
    EXPECT_EQ(form->Text1, ",1,");
    // Album shuffle counts no plays.
    EXPECT_EQ(plays("Four"), "NULL");

    // Not in the jukebox; in collections not at all.
    chooseMode(form->mnujuke);
    tapCover("Other");
    albumPopup("Four", form->mnuplsh);
    // The popup is refused in the jukebox: the track list still shows Other's only track, yet
    // albumshuffle is left set.
    EXPECT_EQ(messages(), QStringList{"This can't be used in Jukebox mode"});
    EXPECT_EQ(rows(form->List1), QStringList{"x"});
    EXPECT_TRUE(form->albumshuffle);
    chooseMode(form->mnunormal);
    form->collectionmode = true;
    engine->calls.clear();
    // The handler is called directly. It starts nothing and shows no new message, so the count
    // stays at the earlier one.
    form->mnuplsh_Click(); // the album popup is not shown in collections mode
    EXPECT_EQ(engine->calls, QStringList{});
    EXPECT_EQ(messages().size(), 1);
}

TEST_F(ModesTest, SkipFlagFromTheAlbumPopupIsStoredTrueThenFalse)
{
    shelf.addAlbum("Blue", colourOf(1), blueTracks);
    shelf.addAlbum("Green", colourOf(2), {"01 Grass.mp3"});
    start();
    const auto stored = [&] {
        return queryColumn(shelf.catalogue(), "SELECT Album || '=' || ifnull(Probability, 'NULL') FROM songs ORDER BY ID");
    };
    // Each choice of the item flips the Probability column of the current album only: NULL to
    // True, then True to False.
    albumPopup("Green", form->mnushuff);
    EXPECT_EQ(stored(), (QStringList{"Blue=NULL", "Green=True"}));
    albumPopup("Green", form->mnushuff);
    EXPECT_EQ(stored(), (QStringList{"Blue=NULL", "Green=False"}));
    EXPECT_EQ(form->BText6.Text(), "Green"); // the album stays current
}

TEST_F(ModesTest, StartInShuffleModePlaysARandomAlbumAtOnce)
{
    shelf.setting("Playback", "Start in Shuffle Mode", "True");
    shelf.addAlbum("Blue", colourOf(1), blueTracks);
    // With one album, 0.5 * 1 picks Blue, and the repeated 0.5 gives 0.5 * 3 = 1.5, its second
    // track.
    ScriptedRandom::Scope random({0.5});
    start();
    EXPECT_TRUE(form->shuffleall);
    EXPECT_EQ(started(), QStringList{"Blue/02 Two.mp3"});
    EXPECT_EQ(form->windowTitle(), "*Shuffle Mode: \"02 Two\" [hit album picture to skip].");
}

TEST_F(ModesTest, PlayIsCountedForTheAlbumWhoseTrackEnded)
{
    shelf.addAlbum("Blue", colourOf(1), blueTracks);
    shelf.addAlbum("Empty", colourOf(2), {}); // no audio to list
    start();
    tapCover("Blue");
    tapCover("Empty"); // lists nothing; Blue's track plays on
    EXPECT_EQ(form->List1->count(), 0);
    playToEnd();
    // The ended track belongs to Blue, not to Empty, the album shown when it ended.
    EXPECT_EQ(plays("Blue"), "1");
    EXPECT_EQ(plays("Empty"), "NULL");
    EXPECT_EQ(started(), QStringList{"Blue/01 One.mp3"});
}

} // namespace
