/*
 * Tests the pure arithmetic behind the seek bar and the random draws, with no catalogue or window.
 * percentOfTrack and positionAtPercent convert between a position and a percentage only when the
 * duration is positive and finite. pickIndex and drawUnplayed turn draws from ScriptedRandom,
 * which replays a scripted list and counts the draws taken, into indexes. drawUnplayed checks each
 * pick against a comma-delimited list of played indexes and clears that list after enough misses.
 */
#include "jukebox/playback/seek_arithmetic.h"
#include "jukebox/playback/shuffle_draw.h"

#include "tests/support/qt_printers.h"
#include "tests/support/scripted_random.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(SeekArithmetic, BarFollowsThePositionOnlyWhenBothAreKnown)
{
    struct Case {
        double position, duration;
        std::optional<int> percent;
    };
    // A huge but finite quotient comes out capped at 1000000000 rather than wrapping an int, while
    // a quotient that itself overflows to infinity gives no percent at all.
    const std::vector<Case> cases{
        {30, 60, 50},
        {1, 8, 12},  // 12.5: halves go to the even number
        {3, 8, 38},  // 37.5
        {61, 60, 102}, // past the end; the bar holds itself to 100
        {0, 60, std::nullopt},  // stopped or nothing loaded
        {30, 0, std::nullopt},  // length not known yet
        {30, -1, std::nullopt},
        {30, nan, std::nullopt},
        {30, inf, std::nullopt},
        {nan, 60, std::nullopt},
        {1e300, 1e-5, 1000000000}, // no overflow into an int
        {1e300, 1e-300, std::nullopt}, // the quotient itself overflows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << " of " << c.duration);
        EXPECT_EQ(playback::percentOfTrack(c.position, c.duration), c.percent);
    }
}

TEST(SeekArithmetic, SeekLandsAtThePercentageOfAKnownLength)
{
    EXPECT_EQ(playback::positionAtPercent(50, 60), 30.0);
    EXPECT_EQ(playback::positionAtPercent(0, 60), 0.0);
    EXPECT_EQ(playback::positionAtPercent(100, 61.5), 61.5);
    // EXPECT_EQ compares doubles exactly, so each expected value must equal the computed double
    // bit for bit.
    EXPECT_EQ(playback::positionAtPercent(33, 0.5), 0.165);
    for (const double unknown : {0.0, -3.0, nan, inf})
        EXPECT_EQ(playback::positionAtPercent(50, unknown), std::nullopt) << unknown;
}

TEST(ShuffleDraw, OneDrawPicksAnIndexThatNeverReachesTheCount)
{
    struct Case {
        double draw;
        int count, index;
    };
    // The index is the draw times the count, rounded down: 0.34 * 3 = 1.02 gives 1, and 0.3333 * 3
    // gives 0. The result never reaches the count, even when the product rounds up to it.
    const std::vector<Case> cases{
        {0.0, 3, 0},
        {0.3333, 3, 0},
        {0.34, 3, 1},
        {0.999999, 3, 2},
        {std::nextafter(1.0, 0.0), 32767, 32766}, // the product rounds up to the count
        {0.5, 1, 0},
        {0.5, 0, 0}, // nothing to pick from: the draw is still taken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.draw << " among " << c.count);
        ScriptedRandom::Scope random({c.draw});
        EXPECT_EQ(playback::pickIndex(c.count), c.index);
        // Every pick consumes exactly one draw, including the pick among zero entries.
        EXPECT_EQ(random.random->count, 1);
    }
}

TEST(ShuffleDraw, UnplayedIndexAndTheRestartAfter199Misses)
{
    struct Case {
        const char* what;
        QString played;
        int count;
        std::deque<double> draws; // the last one repeats
        int index, drawsTaken;
        QString playedAfter;
    };
    // "two misses": 0.1 * 3 and 0.2 * 3 both give 0, which is played, and 0.9 * 3 gives 2, which
    // is not, so three draws are taken. ",11," holds no ",1,", so index 1 counts as unplayed. "all
    // played": 0.5 repeats, index 1 misses 199 times, and the 200th draw is taken and the list is
    // cleared to ",". The picked index itself is never added to the list.
    const std::vector<Case> cases{
        {"first draw unplayed", ",", 3, {0.5}, 1, 1, ","},
        {"two misses", ",0,", 3, {0.1, 0.2, 0.9}, 2, 3, ",0,"},
        {"1 is not 11", ",11,", 20, {0.05}, 1, 1, ",11,"},
        {"all played", ",0,2,1,", 3, {0.5}, 1, 200, ","},
        {"empty list", ",", 0, {0.5}, 0, 1, ","},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRandom::Scope random(c.draws);
        QString played = c.played;
        EXPECT_EQ(playback::drawUnplayed(played, c.count), c.index);
        EXPECT_EQ(random.random->count, c.drawsTaken);
        EXPECT_EQ(played, c.playedAfter);
    }
}

} // namespace
