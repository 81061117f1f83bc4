/*
 * Converts between seconds and the seek bar's percent, refusing any length that is not finite and
 * above zero.
 */
#include "jukebox/playback/seek_arithmetic.h"

#include "platform/convert/convert.h"

#include <algorithm>
#include <cmath>

namespace playback {
namespace {

bool usableLength(double duration)
{
    return std::isfinite(duration) && duration > 0.0;
}

} // namespace

std::optional<int> percentOfTrack(double position, double duration)
{
    // A position of 90 in a 240-second track gives 37.5, which rounds to 38, the even neighbour.
    if (position == 0.0 || !std::isfinite(position) || !usableLength(duration))
        return std::nullopt;
    const double percent = position / duration * 100.0;
    if (!std::isfinite(percent))
        return std::nullopt;
    // Far outside the bar's 0..100 either way; held within int before the conversion.
    return int(convert::roundHalfEven(std::clamp(percent, -1.0e9, 1.0e9)));
}

std::optional<double> positionAtPercent(int percent, double duration)
{
    if (!usableLength(duration))
        return std::nullopt;
    // The percent is not clamped: 150 in a 200-second track gives 300 seconds.
    return double(percent) / 100.0 * duration;
}

} // namespace playback
