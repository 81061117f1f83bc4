#pragma once
// For the start-up benchmark, which sets BRISELA_REPORT_FIRST_PAINT: once the watched widget's
// first paint has reached the screen, the process prints
//     first-paint <CLOCK_MONOTONIC nanoseconds> <peak resident KiB>
// on stdout and ends there, before any shutdown work, so that a timed run leaves its files as it
// found them. Without the variable this does nothing.

class QWidget;

namespace forms {

void reportFirstPaintWhenAsked(QWidget* watched);

// VmHWM of /proc/self/status: the most the process has had resident so far, or -1.
long long peakResidentKiB();

} // namespace forms
