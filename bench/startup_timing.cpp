/*
 * Times one full start of the main screen over a generated library, and pairs two libraries'
 * start-ups through alternatingMedians. Each start first makes its library current and resets
 * Module1's shared state, so a run does not inherit what the previous start left behind.
 */
#include "bench/startup_timing.h"

#include "jukebox/core/ui/form1.h"
#include "jukebox/core/module1.h"
#include "tests/support/scripted_engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>

double startUpMilliseconds(GeneratedLibrary& library, int expectedSlots)
{
    library.makeCurrent();
    Module1::resetShared();
    ScriptedEngine::Scope engines;
    QElapsedTimer clock;
    clock.start();
    auto form = std::make_unique<Form1>();
    form->Form_Load();
    // The clock stops here, so the grid check and the teardown below are not part of the measured
    // time.
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (form->gridSlotCount() != expectedSlots || form->Label1[0]->text().isEmpty())
        std::fprintf(stderr, "unexpected grid: %d slots\n", form->gridSlotCount());
    form.reset();
    QCoreApplication::processEvents();
    return ms;
}

SideBySideMedians alternatingStartUps(GeneratedLibrary& first, GeneratedLibrary& second, int expectedSlots, int runs)
{
    return alternatingMedians(
        runs, [&] { return startUpMilliseconds(first, expectedSlots); },
        [&] { return startUpMilliseconds(second, expectedSlots); });
}
