// How long the main screen takes from its construction to its first page of covers with a
// settings file of ordinary size and with one that carries a 10 MB value (a hand edit, a broken
// tool). The start-up reads some 35 keys; the figure that matters is the ratio 10 MB : ordinary
// printed at the end, which should stay near 1. Both files hold every key, so nothing is written,
// and neither changed in the last seconds, as a file from an earlier session. The runs take turns.
#include "bench/bench_world.h"
#include "bench/generated_library.h"
#include "bench/startup_timing.h"
#include "jukebox/core/module1.h"

#include <QFile>
#include <QThread>
#include <cstdio>

namespace {

constexpr int runs = 15;

// One start writes every key's default, then the line is added.
qint64 settleSettings(GeneratedLibrary& library, const QByteArray& extraLine)
{
    startUpMilliseconds(library, 20);
    library.makeCurrent();
    QFile settings(Module1::settingsPath());
    if (!settings.open(QIODevice::Append))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(settings.fileName()));
    settings.write(extraLine);
    return settings.size();
}

} // namespace

int main(int argc, char* argv[])
{
    BenchWorld bench(argc, argv);
    TempEnvironment& world = bench.world;
    GeneratedLibrary ordinary(world, QStringLiteral("ordinary"), 20, 300);
    GeneratedLibrary large(world, QStringLiteral("large"), 20, 300);
    const qint64 ordinarySize = settleSettings(ordinary, "[Notes]\nText=a line of notes\n");
    const qint64 largeSize = settleSettings(large, "[Notes]\nText=" + QByteArray(10 << 20, 'x') + "\n");
    // A file changed a moment ago is read afresh, as it may change again within the same tick.
    QThread::sleep(3);

    const auto [ordinaryMs, largeMs] = alternatingStartUps(ordinary, large, 20, runs);
    std::printf("start-up to first grid, 20 albums, 1280x1024, median of %d runs each\n", runs);
    std::printf("settings.ini of %9lld bytes: %8.2f ms\n", static_cast<long long>(ordinarySize), ordinaryMs);
    std::printf("settings.ini of %9lld bytes: %8.2f ms\n", static_cast<long long>(largeSize), largeMs);
    std::printf("ratio 10 MB : ordinary = %.2f (target near 1)\n", largeMs / ordinaryMs);
    return 0;
}
