#pragma once
// One track ripped on the ripping thread: read from the drive, encoded to MP3 or WMA under a
// temporary name, tagged, and given its output name only when all of that worked.

#include "platform/cdrom/drive_letters.h"
#include "ripmate/track_encoder.h"
#include "ripmate/track_tags.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

namespace ripmate {

struct RipSettings {
    std::optional<cdrom::DriveEntry> drive; // nothing: the host's drive index named no drive
    int32_t track = 0;                      // place on the disc, from 1
    int32_t format = 0;
    Mp3Settings mp3;
    int32_t wmaCodec = 0;
    int32_t wmaFormat = 0;
    QString outputFile;
    bool replaceOutput = false; // otherwise a file of the output name fails the rip and stays
    TrackTags tags;
};

enum class RipEnd { Done, Stopped };

// Called with the percent of the track done, 0 first, each time it changes, 100 last.
using ProgressReport = std::function<void(int32_t percent)>;

// Rips the track, checking `stop` between sectors; throws the control's error when it fails. A
// stopped or failed rip leaves no file behind.
RipEnd ripTrack(const RipSettings& settings, const std::atomic<bool>& stop, const ProgressReport& progress);

} // namespace ripmate
