#pragma once
// How much memory a piece of work takes at its peak, for tests and benchmarks that hold the
// program to taking the same memory for a large input as for a small one.

#include "tests/support/child_process.h"

#include <QFile>
#include <fcntl.h>

namespace peak_memory_detail {

// A value of the process's status in /proc, in KiB; -1 when it cannot be read.
inline long statusKiB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray field = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace peak_memory_detail

struct PeakGrowth {
    long kib = -1;   // how far the peak rose above what the process held before the work
    QString failure; // set instead: what the work said went wrong, or why nothing was measured
};

// Runs `work` in a child process of its own and measures it; `work` answers an empty text when it
// succeeds, otherwise what went wrong.
inline PeakGrowth peakGrowthInChild(const std::function<QString()>& work)
{
    namespace detail = peak_memory_detail;
    const std::optional<QString> told = inChildProcess([&] {
        // From here the peak is what the process holds now.
        const int clear = ::open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
        const bool reset = clear >= 0 && ::write(clear, "5", 1) == 1;
        if (clear >= 0)
            ::close(clear);
        const long before = detail::statusKiB("VmRSS");
        if (!reset || before < 0)
            return QStringLiteral("failed: the peak memory cannot be measured here");
        const QString failure = work();
        if (!failure.isEmpty())
            return QStringLiteral("failed: ") + failure;
        return QString::number(detail::statusKiB("VmHWM") - before);
    });
    if (!told)
        return {-1, QStringLiteral("the child process did not end normally")};
    if (told->startsWith(QLatin1String("failed: ")))
        return {-1, told->mid(8)};
    return {told->toLong(), {}};
}
