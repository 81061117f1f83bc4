// The player's rules on a scripted engine: when 8 and 9 come and when they never do,
// what the position, length and volume read, and what reaches the engine.
#include "platform/media/player.h"
#include "tests/support/event_loop.h"
#include "tests/support/scripted_engine.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

using States = std::vector<int>;
// Three tracks with different file types; the Rig gives them lengths of 60, 90 and 30 seconds.
const QString trackA = QStringLiteral("/music/Album/01 A.mp3");
const QString trackB = QStringLiteral("/music/Album/02 B.flac");
const QString trackC = QStringLiteral("/music/Album/03 C.ogg");

// A player on a scripted engine that knows the three tracks' lengths.
struct Rig {
    // These are the lengths the engine reports for each track once it is loaded; a URL missing
    // from this map, as in the duration test, reads 0 until learnDuration is called.
    Rig() { engine.durations = {{trackA, 60.0}, {trackB, 90.0}, {trackC, 30.0}}; }

    // Starts track A and lets its start be announced, then forgets the states so far.
    void playA()
    {
        media1.setURL(trackA);
        drainPostedEvents();
        // Clearing here means each test or table case sees only the states its own actions raise;
        // the Playing from starting A is dropped.
        log.states.clear();
    }

    // Members are built top to bottom, so the scope and the engine it holds exist before the
    // player is built and outlive it; engine reads scope.engine() only after scope exists, and log
    // is built after the media1 it watches.
    ScriptedEngine::Scope scope;
    media::Player media1;
    ScriptedEngine& engine = *scope.engine();
    PlayStateLog log{media1};
};

// Rig is mixed in as protected so TEST_F bodies can use media1, engine and log directly.
class ScriptedPlayer : public ::testing::Test, protected Rig {};

TEST_F(ScriptedPlayer, NaturalEndAnnouncesEightThenNineOnceAndOnlyAfterTheCallReturns)
{
    // setURL both loads and starts playing, yet it raises nothing during the call; Playing appears
    // only once posted events are drained.
    media1.setURL(trackA);
    EXPECT_EQ(log.states, States{});
    drainPostedEvents();
    EXPECT_EQ(log.states, (States{media::Playing}));

    // Play to half a second before the 60-second end, then let the engine report the end.
    engine.playTo(59.5);
    engine.finish();
    EXPECT_EQ(log.states, (States{media::Playing})) << "announced inside the engine's report";
    drainPostedEvents();
    EXPECT_EQ(log.states, (States{media::Playing, media::MediaEnded, media::Transitioning}));
    // After the end the position reads 0, while the duration still reads A's 60 seconds.
    EXPECT_EQ(media1.controls().currentPosition(), 0.0);
    EXPECT_EQ(media1.currentMedia().duration(), 60.0) << "the ended track stays the loaded one";

    // A second end report for a track that has already ended must not announce a second end, so
    // both counts stay at one.
    engine.finish();
    drainPostedEvents();
    EXPECT_EQ(log.count(media::MediaEnded), 1);
    EXPECT_EQ(log.count(media::Transitioning), 1);
}

// Each case starts from a fresh Rig playing A with the log cleared, applies one action and drains,
// so the expected list holds exactly the states that action raised; neither MediaEnded nor
// Transitioning appears in any of them.
TEST(ScriptedPlayerTable, NothingButANaturalEndAnnouncesEightOrNine)
{
    struct Case {
        const char* name;
        std::function<void(Rig&)> act;
        States expected;
    };
    // If the end is reported and then stop, a new URL or play comes before the drain, the pending
    // end announcement is dropped. Stop then raises nothing at all, and the other two raise only
    // Playing. An engine error yields Ready, and pause, seek and volume together yield only
    // Paused.
    const Case cases[] = {
        {"stop", [](Rig& r) { r.media1.controls().stop(); r.engine.finish(); }, {media::Stopped}},
        {"stop after the end was reported, before it was announced",
         [](Rig& r) { r.engine.finish(); r.media1.controls().stop(); }, {}},
        {"new URL after the end was reported, before it was announced",
         [](Rig& r) { r.engine.finish(); r.media1.setURL(trackB); }, {media::Playing}},
        {"new URL while playing", [](Rig& r) { r.media1.setURL(trackB); }, {media::Playing}},
        {"play after the end was reported, before it was announced",
         [](Rig& r) { r.engine.finish(); r.media1.controls().play(); }, {media::Playing}},
        {"URL cleared", [](Rig& r) { r.media1.setURL({}); r.engine.finish(); }, {media::Stopped}},
        {"engine error while playing", [](Rig& r) { r.engine.breakDown("decoder broke"); }, {media::Ready}},
        {"file that cannot be played",
         [](Rig& r) {
             // Marking B unplayable makes its load fail, which is announced as Ready and not as an
             // end, even after finish.
             r.engine.unplayable.insert(trackB);
             r.media1.setURL(trackB);
             r.engine.finish();
         },
         {media::Ready}},
        {"pause, seek and volume",
         [](Rig& r) {
             r.media1.controls().pause();
             r.media1.controls().setCurrentPosition(10);
             r.media1.settings().setVolume(80);
         },
         {media::Paused}},
    };
    // A new Rig on each pass gives every case its own player, engine scope and log.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.playA();
        c.act(rig);
        drainPostedEvents();
        EXPECT_EQ(rig.log.states, c.expected);
    }
}

TEST_F(ScriptedPlayer, HandlerMayLoadAndPlayTheNextTrackAndIsNeverReentered)
{
    // The end-of-track latch of the main screen, in miniature.
    bool trackEnded = false;
    // insideHandler is set while the handler's body runs; if setURL or play called from here
    // raised a state synchronously, the expectation at the top would fail.
    bool insideHandler = false;
    int advances = 0;
    const QStringList queue{trackB, trackC};
    QObject::connect(&media1, &media::Player::PlayStateChange, [&](int state) {
        EXPECT_FALSE(insideHandler) << "state " << state << " raised inside the handler's own call";
        insideHandler = true;
        if (state == media::MediaEnded)
            trackEnded = true;
        else if (trackEnded && state == media::Transitioning) {
            trackEnded = false;
            if (advances < queue.size()) {
                media1.setURL(queue[advances++]);
                media1.controls().play();
            }
        }
        insideHandler = false;
    });

    // Three end reports, each drained: A ends and B starts, B ends and C starts, then C ends with
    // the queue used up, so nothing follows.
    playA();
    engine.finish();
    drainPostedEvents();
    engine.finish();
    drainPostedEvents();
    engine.finish();
    drainPostedEvents();

    EXPECT_EQ(advances, 2);
    EXPECT_EQ(engine.calls, (QStringList{"start " + trackA, "start " + trackB, "start " + trackC}));
    // Raw numbers here: 8 and 9 are MediaEnded and Transitioning as named at the top, and 3 is the
    // Playing raised by loading the next track; the final end has no 3 after it.
    EXPECT_EQ(log.states, (States{8, 9, 3, 8, 9, 3, 8, 9}));
    // advances went from 0 to 1 for B and to 2 for C; at the third end it equals queue.size(), so
    // C stays loaded.
    EXPECT_EQ(media1.URL(), trackC);
}

TEST_F(ScriptedPlayer, NoStateIsRaisedInsideAnyOfTheCallersCalls)
{
    // insideCall is true only around each caller's call, so a state emitted synchronously from
    // inside that call fails the expectation.
    bool insideCall = false;
    QObject::connect(&media1, &media::Player::PlayStateChange,
                     [&](int state) { EXPECT_FALSE(insideCall) << "state " << state; });
    const std::function<void()> calls[] = {
        [&] { media1.setURL(trackA); },
        [&] { media1.controls().pause(); },
        [&] { media1.controls().play(); },
        [&] { media1.controls().setCurrentPosition(5); },
        [&] { media1.controls().stop(); },
        [&] { media1.controls().play(); },
        [&] { engine.finish(); },
        [&] { media1.setURL(trackB); },
        [&] { media1.setURL({}); },
    };
    // Draining after each call, with the flag off, lets the queued states arrive between calls.
    for (const auto& call : calls) {
        insideCall = true;
        call();
        insideCall = false;
        drainPostedEvents();
    }
    // Trace: load A gives 3, pause 2, play 3, seek nothing, stop 1, play 3, the end 8 and 9, load
    // B 3, clearing the URL 1.
    EXPECT_EQ(log.states, (States{3, 2, 3, 1, 3, 8, 9, 3, 1}));
}

TEST_F(ScriptedPlayer, PositionReadsZeroWheneverNothingPlays)
{
    struct Case {
        const char* name;
        std::function<void()> act;
        double expected;
    };
    // The position reads 12.5 only while playing or paused; it reads 0 when nothing is loaded,
    // when stopped, after an end whether announced or not, after a failed load and after the URL
    // is cleared.
    const Case cases[] = {
        {"nothing loaded", [] {}, 0.0},
        {"playing", [&] { playA(); engine.playTo(12.5); }, 12.5},
        {"paused", [&] { playA(); engine.playTo(12.5); media1.controls().pause(); }, 12.5},
        {"stopped", [&] { playA(); engine.playTo(12.5); media1.controls().stop(); }, 0.0},
        {"ended", [&] { playA(); engine.playTo(59.9); engine.finish(); drainPostedEvents(); }, 0.0},
        {"ended, not yet announced", [&] { playA(); engine.playTo(59.9); engine.finish(); }, 0.0},
        {"failed to load", [&] { engine.unplayable.insert(trackB); media1.setURL(trackB); }, 0.0},
        {"URL cleared", [&] { playA(); engine.playTo(3); media1.setURL({}); }, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared across the loop, so clearing the URL first resets the player
        // between cases.
        media1.setURL({});
        c.act();
        EXPECT_EQ(media1.controls().currentPosition(), c.expected);
    }
}

TEST_F(ScriptedPlayer, PlayResumesAfterPauseAndStartsTheLoadedTrackAgainOtherwise)
{
    // Trace of engine.calls: play with nothing loaded and play while already playing add nothing,
    // and so do the second pause and the second stop; play after pause resumes, play after stop
    // starts A again, and play after the end starts A once more.
    media1.controls().play(); // nothing loaded: nothing to do
    playA();
    media1.controls().play(); // already playing
    media1.controls().pause();
    media1.controls().pause();
    media1.controls().play();
    media1.controls().stop();
    media1.controls().stop();
    media1.controls().play();
    engine.finish();
    drainPostedEvents();
    media1.controls().play();
    EXPECT_EQ(engine.calls,
              (QStringList{"start " + trackA, "pause", "resume", "stop", "start " + trackA, "start " + trackA}));
    // The ended track stays loaded, which is why play after the end replays the same URL.
    EXPECT_EQ(media1.URL(), trackA);
}

TEST_F(ScriptedPlayer, SeekStaysInsideTheTrackAndOnlyActsWhilePlayingOrPaused)
{
    struct Case {
        double seconds;
        QString call; // empty: the engine is not asked
    };
    // Targets are clamped into the 0 to 60 seconds of track A: -0.5 seeks to 0, 75 seeks to 60,
    // and NaN does not reach the engine at all.
    const Case whilePlaying[] = {
        {30.0, "seek 30"},
        {-0.5, "seek 0"}, // "one second before the end" of a track shorter than a second
        {75.0, "seek 60"},
        {std::numeric_limits<double>::quiet_NaN(), ""},
    };
    for (const Case& c : whilePlaying) {
        SCOPED_TRACE(c.seconds);
        // playA restarts A on each pass so every seek runs while playing, and clearing the calls
        // leaves only the seek.
        playA();
        engine.calls.clear();
        media1.controls().setCurrentPosition(c.seconds);
        EXPECT_EQ(engine.calls, c.call.isEmpty() ? QStringList{} : QStringList{c.call});
    }

    media1.controls().pause();
    engine.calls.clear();
    // Seeking also works while paused, and the position reads the target at once.
    media1.controls().setCurrentPosition(12);
    EXPECT_EQ(engine.calls, QStringList{"seek 12"});
    EXPECT_EQ(media1.controls().currentPosition(), 12.0);

    // Once stopped, a seek is ignored and the engine is not asked.
    media1.controls().stop();
    engine.calls.clear();
    media1.controls().setCurrentPosition(12);
    EXPECT_EQ(engine.calls, QStringList{});
}

TEST_F(ScriptedPlayer, DurationIsZeroUntilKnownAndStaysWithTheLoadedTrack)
{
    // This path is not in the engine's durations, so its length stays 0 until the engine learns
    // one.
    const QString unknown = QStringLiteral("/music/Album/04 unknown length.wma");
    EXPECT_EQ(media1.currentMedia().duration(), 0.0);
    media1.setURL(unknown);
    EXPECT_EQ(media1.currentMedia().duration(), 0.0);
    engine.learnDuration(181.5);
    EXPECT_EQ(media1.currentMedia().duration(), 181.5);
    // Stopping keeps the learned length; loading C switches to its 30 seconds, and clearing the
    // URL gives 0.
    media1.controls().stop();
    EXPECT_EQ(media1.currentMedia().duration(), 181.5);
    media1.setURL(trackC);
    EXPECT_EQ(media1.currentMedia().duration(), 30.0);
    media1.setURL({});
    EXPECT_EQ(media1.currentMedia().duration(), 0.0);
}

TEST_F(ScriptedPlayer, VolumeReadsTheValueLastWrittenWithinZeroToHundredAndSurvivesANewTrack)
{
    // The default volume is 50, and the gain is the cube of volume divided by 100: 0.5 cubed is
    // 0.125.
    EXPECT_EQ(media1.settings().volume(), 50);
    EXPECT_DOUBLE_EQ(engine.gain, 0.125);
    struct Case {
        int written;
        int read;
        double gain;
    };
    // Worked numbers: 25 gives 0.25 cubed, which is 0.015625, and 80 gives 0.8 cubed, which is
    // 0.512. Values of 150 and -3 are clamped to 100 and 0 for both the read-back and the gain.
    const Case cases[] = {{25, 25, 0.015625}, {100, 100, 1.0}, {150, 100, 1.0}, {0, 0, 0.0}, {-3, 0, 0.0}, {80, 80, 0.512}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        media1.settings().setVolume(c.written);
        EXPECT_EQ(media1.settings().volume(), c.read);
        EXPECT_DOUBLE_EQ(engine.gain, c.gain);
    }
    // A new track keeps the last written volume of 80 and its gain.
    media1.setURL(trackB);
    EXPECT_EQ(media1.settings().volume(), 80);
    EXPECT_DOUBLE_EQ(engine.gain, 0.512);
}

TEST_F(ScriptedPlayer, VisibilityAndHeightAreKeptAndAnnouncedOnChange)
{
    // This counts appearanceChanged emissions; repeating the same height or the same visibility
    // must not emit again, so four setter calls give two.
    int changes = 0;
    QObject::connect(&media1, &media::Player::appearanceChanged, [&] { ++changes; });
    EXPECT_TRUE(media1.visible());
    // Defaults: visible, with a height of 915.
    EXPECT_EQ(media1.height(), 915);
    media1.setHeight(1215);
    media1.setHeight(1215);
    media1.setVisible(false);
    media1.setVisible(false);
    EXPECT_FALSE(media1.visible());
    EXPECT_EQ(media1.height(), 1215);
    EXPECT_EQ(changes, 2);
}

} // namespace
