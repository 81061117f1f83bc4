#pragma once
// One timed start of the main screen over a generated library, for the start-up benchmarks.

#include "bench/generated_library.h"

// Milliseconds from the main screen's construction to the end of its start-up over the library;
// complains on stderr when the first page is not the grid of expectedSlots covers it should be.
double startUpMilliseconds(GeneratedLibrary& library, int expectedSlots);

struct StartUpMedians {
    double first = 0;
    double second = 0;
};

// The median start-up over each of two libraries in `runs` runs, the two taking turns so both
// meet the process in the same state; a first round warms the caches up and is not counted.
StartUpMedians alternatingStartUps(GeneratedLibrary& first, GeneratedLibrary& second, int expectedSlots, int runs);
