#pragma once
// The end of a track as the player tells it: state 8 (the media ended) arms the latch and the
// 9 that follows (the player changes media) completes it. A 9 without an 8 before it does
// nothing; other states between the two leave the latch armed.

namespace playback {

class EndOfTrackLatch {
public:
    // True when this state completes an end of track. The latch is cleared before the answer,
    // so states raised while the next track is being started cannot complete a second end.
    bool arrive(int state);

private:
    bool armed = false;
};

} // namespace playback
