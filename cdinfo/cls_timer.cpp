/*
 * Runs a clsTimer by registering it with modTimer under a shared pointer and relaying modTimer's
 * calls as the Timer signal.
 */
#include "cdinfo/cls_timer.h"

#include "cdinfo/mod_timer.h"

namespace tolvane {

std::shared_ptr<clsTimer> clsTimer::create()
{
    return std::shared_ptr<clsTimer>(new clsTimer);
}

void clsTimer::setEnabled(bool value)
{
    if (value == enabled)
        return;
    enabled = value;
    if (enabled)
        start();
    else
        stop();
}

void clsTimer::setInterval(int32_t value)
{
    interval = value;
    if (enabled)
        start();
}

void clsTimer::TimerEvent()
{
    emit Timer();
}

void clsTimer::start()
{
    // Drops any earlier registration first, so at most one stays live.
    stop();
    timerId = modTimer::addTimer(shared_from_this(), interval);
    running = true;
}

void clsTimer::stop()
{
    if (running)
        modTimer::removeTimer(timerId);
    running = false;
}

} // namespace tolvane
