#pragma once
// The seek bar shows the playing position in percent of the track. The player reads a
// position of 0 while nothing plays and a length of 0 while it is not known; neither may
// move the bar or the position.

#include <optional>

namespace playback {

// The bar's value for a position in a track of that length, rounded to the nearest whole
// number with halves to the even one. nullopt when the bar should stay where it is: the
// position is 0, or the length is 0, negative or not a number.
std::optional<int> percentOfTrack(double position, double duration);

// Seconds into a track of that length at that percentage; nullopt when the length is 0,
// negative or not a number.
std::optional<double> positionAtPercent(int percent, double duration);

} // namespace playback
