#pragma once
// The timer module: the table from a running system timer's id to its clsTimer, and the one tick
// handler. Ticks are delivered on the UI thread while it dispatches events. While any Timer event
// is being handled (also while that handler dispatches events itself), every tick of every timer is
// dropped rather than delivered nested.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tolvane {

class clsTimer;

namespace modTimer {

// Starts a system timer for the object (periods below 10 ms run at 10 ms, negative ones at the
// longest period) and keeps the object alive in the table; 0 when no timer could be started.
int addTimer(const std::shared_ptr<clsTimer>& timer, int32_t interval);

// Stops the system timer and lets go of its object; unknown ids are ignored.
int removeTimer(int id);

// Delivers one tick of a system timer.
void TimerProc(int id);

// How many system timers are running.
std::size_t runningTimers();

} // namespace modTimer
} // namespace tolvane
