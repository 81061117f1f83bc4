/*
 * Turns the player's stream of state numbers into single end-of-track events, remembering only
 * whether an 8 has been seen.
 */
#include "jukebox/playback/end_of_track.h"

namespace playback {
namespace {
constexpr int mediaEnded = 8;
constexpr int transitioning = 9;
} // namespace

bool EndOfTrackLatch::arrive(int state)
{
    if (state == mediaEnded) {
        armed = true;
        return false;
    }
    if (!armed || state != transitioning)
        return false;
    armed = false;
    return true;
}

} // namespace playback
