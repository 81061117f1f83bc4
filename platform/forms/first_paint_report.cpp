/*
 * Installs an event filter on the watched widget only when the environment variable is set; a
 * paint event queues a zero-delay timer whose callback prints the monotonic time in nanoseconds
 * and the peak resident size, then ends the process through _exit, so no destructors or atexit
 * handlers run.
 */
#include "platform/forms/first_paint_report.h"

#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace forms {

long long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

namespace {

void reportAndEnd()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("first-paint %lld %lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec, peakResidentKiB());
    std::fflush(stdout);
    _exit(0);
}

class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget* watched) : QObject(watched) { watched->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The paint under way reaches the screen before the event loop turns again.
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, &reportAndEnd);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void reportFirstPaintWhenAsked(QWidget* watched)
{
    if (watched && qEnvironmentVariableIsSet("BRISELA_REPORT_FIRST_PAINT"))
        new FirstPaintWatch(watched);
}

} // namespace forms
