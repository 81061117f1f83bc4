#pragma once
// One timed start of the main screen over a generated library, for the start-up benchmarks.

#include "bench/generated_library.h"
#include "bench/timing.h"

// Milliseconds from the main screen's construction to the end of its start-up over the library;
// complains on stderr when the first page is not the grid of expectedSlots covers it should be.
double startUpMilliseconds(GeneratedLibrary& library, int expectedSlots);

// The median start-up over each of two libraries in `runs` runs, taking turns (alternatingMedians).
SideBySideMedians alternatingStartUps(GeneratedLibrary& first, GeneratedLibrary& second, int expectedSlots, int runs);
