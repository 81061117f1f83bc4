// How long the main screen takes from its construction to its first page of covers (the
// whole start-up: settings, catalogue, album list, grid build, first fill, menus) over a
// library of 20 albums and one of 20,000, each album a folder with a generated cover. The
// figure that matters is the ratio 20,000 : 20 printed at the end; it should stay under 2.
// The runs over the two libraries take turns, so both meet the process in the same state.
#include "bench/generated_library.h"
#include "jukebox/core/ui/form1.h"
#include "jukebox/core/module1.h"
#include "tests/support/scripted_engine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>

namespace {

constexpr int runs = 15;

// Milliseconds from the main screen's construction to the end of its start-up.
double startUpMilliseconds(GeneratedLibrary& library, int expectedSlots)
{
    library.makeCurrent();
    Module1::resetShared();
    ScriptedEngine::Scope engines;
    QElapsedTimer clock;
    clock.start();
    auto form = std::make_unique<Form1>();
    form->Form_Load();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (form->gridSlotCount() != expectedSlots || form->Label1[0]->text().isEmpty())
        std::fprintf(stderr, "unexpected grid: %d slots\n", form->gridSlotCount());
    form.reset();
    QCoreApplication::processEvents();
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TempEnvironment world(QStringLiteral("1280x1024"));
    world.installProgramFiles();
    GeneratedLibrary small(world, QStringLiteral("small"), 20, 300);
    GeneratedLibrary large(world, QStringLiteral("large"), 20000, 300);

    std::vector<double> smallTimes, largeTimes;
    for (int run = 0; run <= runs; ++run) {
        const double s = startUpMilliseconds(small, 20);
        const double l = startUpMilliseconds(large, 20);
        if (run > 0) { // the first round warms the caches up
            smallTimes.push_back(s);
            largeTimes.push_back(l);
        }
    }
    const double smallMs = median(smallTimes);
    const double largeMs = median(largeTimes);
    std::printf("start-up to first grid, 1280x1024, median of %d runs each\n", runs);
    std::printf("    20 albums: %8.2f ms\n", smallMs);
    std::printf("20,000 albums: %8.2f ms\n", largeMs);
    std::printf("ratio 20,000 : 20 = %.2f (target under 2)\n", largeMs / smallMs);
    return 0;
}
