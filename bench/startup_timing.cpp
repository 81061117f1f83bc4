#include "bench/startup_timing.h"

#include "jukebox/core/ui/form1.h"
#include "jukebox/core/module1.h"
#include "tests/support/scripted_engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>
#include <vector>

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

StartUpMedians alternatingStartUps(GeneratedLibrary& first, GeneratedLibrary& second, int expectedSlots, int runs)
{
    std::vector<double> firstTimes, secondTimes;
    for (int run = 0; run <= runs; ++run) {
        const double a = startUpMilliseconds(first, expectedSlots);
        const double b = startUpMilliseconds(second, expectedSlots);
        if (run > 0) {
            firstTimes.push_back(a);
            secondTimes.push_back(b);
        }
    }
    return {median(firstTimes), median(secondTimes)};
}
