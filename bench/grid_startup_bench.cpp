// The whole program, from exec to its first painted grid, against a bare Qt program that does the
// same work (grid_startup_bare: the same catalogue opened on the SQLite C API, the names ordered,
// the wallpaper and the first page's covers decoded at the size shown and painted with their names
// on a 1280x1024 window). Each run is a fresh process of each side, timed on CLOCK_MONOTONIC from
// just before its start to the end of its first paint on the X server, with its peak resident
// memory at that moment; the sides take turns, over libraries of 20 and of 20,000 albums with
// generated covers. Goals: program : bare 1.5 or less in time, 2 or less in peak memory.
//
// Needs an X server with a 1280x1024 screen; on a machine without one:
//     xvfb-run -a -s "-screen 0 1280x1024x24" build-bench/bench/grid_startup_bench
// or start `Xvfb :N -screen 0 1280x1024x24` and run it with DISPLAY=:N. Build it in a release
// build (RelWithDebInfo): the program and the bare side are the targets of the same build.
#include "bench/bench_world.h"
#include "bench/generated_library.h"
#include "jukebox/core/catalogue.h"

#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

constexpr int runs = 15;

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

struct FirstPaint {
    double milliseconds = 0;
    double peakMiB = 0;
};

// Starts that were retried: on a busy machine a start now and then fails to reach the X server.
int retriedStarts = 0;

// Starts the process and reads the first-paint line it prints (see first_paint_report.h); a start
// that never painted is made again, so that every figure is a whole start.
FirstPaint untilFirstPaint(const QString& program, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("BRISELA_REPORT_FIRST_PAINT"), QStringLiteral("1"));
    for (int attempt = 0; attempt < 5; ++attempt) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const long long started = monotonicNanoseconds();
        child.start(program, arguments);
        child.waitForFinished(-1);
        const QList<QByteArray> report = child.readAllStandardOutput().trimmed().split('\n').last().split(' ');
        if (report.size() == 3 && report[0] == "first-paint")
            return {double(report[1].toLongLong() - started) / 1e6, report[2].toDouble() / 1024};
        ++retriedStarts;
    }
    std::fprintf(stderr, "%s never painted\n", qPrintable(program));
    std::exit(1);
}

struct Side {
    std::vector<double> milliseconds, peakMiB;
    void add(const FirstPaint& run)
    {
        milliseconds.push_back(run.milliseconds);
        peakMiB.push_back(run.peakMiB);
    }
};

struct Comparison {
    QString label;
    GeneratedLibrary& library;
    Side program, bare;

    void run(bool counted, const QString& wallpaper)
    {
        library.makeCurrent();
        const FirstPaint p = untilFirstPaint(QStringLiteral(BRISELA_PROGRAM), {});
        const FirstPaint b = untilFirstPaint(QStringLiteral(BRISELA_BARE_GRID), {catalogue::workingPath(), wallpaper});
        if (counted) {
            program.add(p);
            bare.add(b);
        }
    }
};

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "needs an X server: xvfb-run -a -s \"-screen 0 1280x1024x24\" %s\n", argv[0]);
        return 1;
    }
    BenchWorld bench(argc, argv);
    GeneratedLibrary small(bench.world, QStringLiteral("small"), 20, 300);
    GeneratedLibrary large(bench.world, QStringLiteral("large"), 20000, 300);
    const QString wallpaper = bench.world.program() + QStringLiteral("/files/vis.jpg");
    std::vector<Comparison> comparisons{{QStringLiteral("    20 albums"), small, {}, {}},
                                        {QStringLiteral("20,000 albums"), large, {}, {}}};
    for (int run = 0; run <= runs; ++run)
        for (Comparison& comparison : comparisons)
            comparison.run(run > 0, wallpaper); // the first round warms the disk caches up

    std::printf("exec to first painted grid under X (DISPLAY=%s), 1280x1024, median of %d runs each, sides in turn\n",
                qgetenv("DISPLAY").constData(), runs);
    for (const Comparison& c : comparisons)
        std::printf("%s: program %8.2f ms %6.1f MiB peak, bare Qt program %8.2f ms %6.1f MiB peak\n", qPrintable(c.label),
                    median(c.program.milliseconds), median(c.program.peakMiB), median(c.bare.milliseconds),
                    median(c.bare.peakMiB));
    if (retriedStarts > 0)
        std::printf("%d starts did not reach the X server and were made again\n", retriedStarts);
    for (const Comparison& c : comparisons)
        std::printf("time      program : bare, %s  %.2f (goal: 1.5 or less)\n", qPrintable(c.label),
                    median(c.program.milliseconds) / median(c.bare.milliseconds));
    for (const Comparison& c : comparisons)
        std::printf("peak RSS  program : bare, %s  %.2f (goal: 2 or less)\n", qPrintable(c.label),
                    median(c.program.peakMiB) / median(c.bare.peakMiB));
    return 0;
}
