// The window-less timer and its module, on the Qt event loop.
#include "cdinfo/cls_timer.h"
#include "cdinfo/mod_timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>

namespace {

using namespace tolvane;

// Dispatches events until the condition holds or the time is up; answers the condition.
bool dispatchUntil(const std::function<bool()>& done, int limitMs = 2000)
{
    // WaitForMoreEvents with a 10 ms cap sleeps until an event comes but wakes often enough to
    // check the condition and the clock; the condition is asked once more at the end so a success
    // at the last moment still counts.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return done();
}

void dispatchFor(int ms)
{
    // The condition never holds, so events are dispatched for the whole time.
    dispatchUntil([] { return false; }, ms);
}

struct TimerTest : ::testing::Test {
    // Connections made with owner as context are cut when owner is destroyed, so handlers that
    // capture the fixture stop with it.
    QObject owner; // context of the Timer connections
    std::shared_ptr<clsTimer> timer = clsTimer::create();
    int ticks = 0;

    TimerTest()
    {
        // Connected first, so it runs before any handler a test adds; inside those, ticks already
        // counts the current tick.
        QObject::connect(timer.get(), &clsTimer::Timer, &owner, [this] { ++ticks; });
    }
    // The timer is disabled before the check, so a test that released its reference must have
    // stopped the timer itself.
    ~TimerTest() override
    {
        if (timer)
            timer->setEnabled(false);
        EXPECT_EQ(modTimer::runningTimers(), 0u);
    }
};

TEST_F(TimerTest, StoppedUntilEnabledAndOneSystemTimerHowEverOftenEnabled)
{
    EXPECT_FALSE(timer->Enabled());
    EXPECT_EQ(timer->Interval(), 0);
    timer->setInterval(20);
    EXPECT_EQ(modTimer::runningTimers(), 0u);
    // The second enable must not start another system timer.
    timer->setEnabled(true);
    timer->setEnabled(true);
    EXPECT_TRUE(timer->Enabled());
    EXPECT_EQ(modTimer::runningTimers(), 1u);
    EXPECT_TRUE(dispatchUntil([this] { return ticks >= 3; }));
    timer->setEnabled(false);
    EXPECT_EQ(modTimer::runningTimers(), 0u);
    const int stoppedAt = ticks;
    // Three periods of 20 ms pass without a tick once disabled.
    dispatchFor(60);
    EXPECT_EQ(ticks, stoppedAt);
}

TEST_F(TimerTest, ChangingTheIntervalWhileEnabledStartsTheNewPeriodNow)
{
    // An hour-long period would never tick within the 2 s limit, so any tick proves the 15 ms
    // period started at once.
    timer->setInterval(60 * 60 * 1000);
    timer->setEnabled(true);
    timer->setInterval(15);
    EXPECT_EQ(timer->Interval(), 15);
    EXPECT_EQ(modTimer::runningTimers(), 1u);
    EXPECT_TRUE(dispatchUntil([this] { return ticks >= 1; }));
}

TEST_F(TimerTest, AnIntervalOfZeroRunsAtTheMinimumPeriod)
{
    // The interval is still 0 here, yet the timer must tick.
    timer->setEnabled(true);
    dispatchFor(200);
    EXPECT_GE(ticks, 1);
    EXPECT_LE(ticks, 21); // never faster than one tick per 10 ms
}

TEST_F(TimerTest, KilledInsideItsOwnTick)
{
    // Runs after the counting handler, so the first tick is counted before this stops the timer;
    // one tick in all shows the stop from inside the tick holds.
    QObject::connect(timer.get(), &clsTimer::Timer, &owner, [this] { timer->setEnabled(false); });
    timer->setInterval(10);
    timer->setEnabled(true);
    EXPECT_TRUE(dispatchUntil([this] { return ticks >= 1; }));
    dispatchFor(60);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer->Enabled());
    EXPECT_EQ(modTimer::runningTimers(), 0u);
}

TEST_F(TimerTest, KilledAndLetGoInsideItsOwnTick)
{
    std::weak_ptr<clsTimer> watch = timer;
    bool aliveThroughTheTick = false;
    // Captures by reference, timer included, so reset drops the fixture's reference;
    // aliveThroughTheTick records that the object survives until its handler returns.
    QObject::connect(timer.get(), &clsTimer::Timer, &owner, [&] {
        timer->setEnabled(false);
        timer.reset(); // the last reference outside the module
        aliveThroughTheTick = !watch.expired();
    });
    watch.lock()->setInterval(10);
    watch.lock()->setEnabled(true);
    // Expiry shows the module let go of its reference once the tick ended.
    EXPECT_TRUE(dispatchUntil([&] { return watch.expired(); }));
    EXPECT_TRUE(aliveThroughTheTick);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, RestartedInsideItsOwnTick)
{
    // On the first tick the interval changes, which restarts the period; three ticks and one
    // system timer show the restart neither stops nor doubles the timer.
    QObject::connect(timer.get(), &clsTimer::Timer, &owner, [this] {
        if (ticks == 1)
            timer->setInterval(20);
    });
    timer->setInterval(10);
    timer->setEnabled(true);
    EXPECT_TRUE(dispatchUntil([this] { return ticks >= 3; }));
    EXPECT_EQ(modTimer::runningTimers(), 1u);
}

TEST_F(TimerTest, AnEnabledTimerOutlivesItsOwnersReference)
{
    std::weak_ptr<clsTimer> watch = timer;
    timer->setInterval(10);
    timer->setEnabled(true);
    // After reset only the module holds the timer, and ticks still arrive through owner's
    // connection.
    timer.reset();
    ASSERT_FALSE(watch.expired());
    EXPECT_TRUE(dispatchUntil([this] { return ticks >= 2; }));
    // Disabling drops the module's reference, the last one, so the object is gone once the
    // temporary from lock is destroyed.
    watch.lock()->setEnabled(false);
    EXPECT_TRUE(watch.expired());
}

TEST_F(TimerTest, NoTickIsDeliveredWhileATimerHandlerRuns)
{
    std::shared_ptr<clsTimer> other = clsTimer::create();
    int otherTicks = 0;
    int otherTicksDuringHandler = -1;
    int nestedTicks = 0;
    bool inHandler = false;
    QObject::connect(other.get(), &clsTimer::Timer, &owner, [&] { ++otherTicks; });
    // The first tick runs a nested event loop for 150 ms; a tick of either timer delivered
    // meanwhile would raise otherTicksDuringHandler or nestedTicks, both expected to stay 0.
    QObject::connect(timer.get(), &clsTimer::Timer, &owner, [&] {
        if (inHandler) {
            ++nestedTicks;
            return;
        }
        // Only the first tick nests, so later ticks return at once and the test can finish.
        if (ticks > 1)
            return;
        inHandler = true;
        const int before = otherTicks;
        dispatchFor(150); // both timers fall due many times meanwhile
        otherTicksDuringHandler = otherTicks - before;
        inHandler = false;
    });
    timer->setInterval(10);
    other->setInterval(10);
    other->setEnabled(true);
    timer->setEnabled(true);
    // otherTicks > 3 shows the other timer resumes after the handler returns.
    EXPECT_TRUE(dispatchUntil([&] { return otherTicksDuringHandler >= 0 && otherTicks > 3; }));
    EXPECT_EQ(otherTicksDuringHandler, 0);
    EXPECT_EQ(nestedTicks, 0);
    other->setEnabled(false);
}

TEST_F(TimerTest, AFailingHandlerLosesOnlyItsTick)
{
    // Throwing on the first tick must not stop the timer: reaching three ticks shows later ticks
    // still arrive.
    QObject::connect(timer.get(), &clsTimer::Timer, &owner, [this] {
        if (ticks == 1)
            throw std::runtime_error("handler failed");
    });
    timer->setInterval(10);
    timer->setEnabled(true);
    EXPECT_TRUE(dispatchUntil([this] { return ticks >= 3; }));
}

} // namespace
