#pragma once
// A window-less periodic timer: an Interval in milliseconds, an Enabled switch and a Timer event.
// While enabled, the timer module holds the object, so it keeps firing even after its owner has let
// go of it, until something disables it. Connect to Timer with the owner as context object, so the
// event stops reaching an owner that is gone.

#include <QObject>
#include <cstdint>
#include <memory>

namespace tolvane {

class clsTimer : public QObject, public std::enable_shared_from_this<clsTimer> {
    Q_OBJECT
public:
    // Stopped, with an interval of 0.
    static std::shared_ptr<clsTimer> create();

    bool Enabled() const { return enabled; }
    // Starts or stops the timer; setting the value it already has does nothing.
    void setEnabled(bool value);
    int32_t Interval() const { return interval; }
    // While enabled, starts the period again from now, also with an unchanged value.
    void setInterval(int32_t value);

    // Raises Timer; called by the timer module.
    void TimerEvent();

signals:
    void Timer();

private:
    clsTimer() = default;
    void start();
    void stop();

    int32_t interval = 0;
    bool enabled = false;
    int timerId = 0;
    bool running = false;
};

} // namespace tolvane
