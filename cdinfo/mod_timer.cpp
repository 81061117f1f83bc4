#include "cdinfo/mod_timer.h"

#include "cdinfo/cls_timer.h"

#include <QTimer>
#include <algorithm>
#include <climits>
#include <map>

namespace tolvane::modTimer {
namespace {

constexpr int MinimumPeriodMs = 10;

struct RunningTimer {
    std::shared_ptr<clsTimer> object;
    QTimer* timer;
};

struct Module {
    // Parent of the system timers; lives as long as the process.
    QObject timers;
    std::map<int, RunningTimer> table;
    bool busy = false;
};

Module& module()
{
    static Module* instance = new Module;
    return *instance;
}

int periodOf(int32_t interval)
{
    return interval < 0 ? INT_MAX : std::max<int>(interval, MinimumPeriodMs);
}

class BusyTick {
public:
    BusyTick() { module().busy = true; }
    ~BusyTick() { module().busy = false; }
    BusyTick(const BusyTick&) = delete;
    BusyTick& operator=(const BusyTick&) = delete;
};

} // namespace

int addTimer(const std::shared_ptr<clsTimer>& timer, int32_t interval)
{
    auto* system = new QTimer(&module().timers);
    system->setTimerType(Qt::PreciseTimer);
    system->start(periodOf(interval));
    const int id = system->timerId();
    if (id <= 0) {
        delete system;
        return 0;
    }
    QObject::connect(system, &QTimer::timeout, [id] { TimerProc(id); });
    module().table[id] = {timer, system};
    return id;
}

int removeTimer(int id)
{
    const auto found = module().table.find(id);
    if (found == module().table.end())
        return 0;
    // The timer may be the one whose tick is being delivered right now.
    found->second.timer->stop();
    found->second.timer->deleteLater();
    module().table.erase(found);
    return 0;
}

void TimerProc(int id)
{
    if (module().busy)
        return;
    const BusyTick busy;
    const auto found = module().table.find(id);
    if (found == module().table.end())
        return;
    // Held for the length of the tick: the handler may disable the timer and drop every other reference.
    const std::shared_ptr<clsTimer> object = found->second.object;
    try {
        object->TimerEvent();
    } catch (...) {
        // A failing handler loses its tick, nothing more.
    }
}

std::size_t runningTimers()
{
    return module().table.size();
}

} // namespace tolvane::modTimer
