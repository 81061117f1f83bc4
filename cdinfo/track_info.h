#pragma once
// A track's place on the disc as the full table of contents describes it.

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <span>

namespace tolvane {

struct TrackInfo {
    uint8_t trackNumber = 0;
    uint8_t session = 0;
    int32_t sectorMode = 0;
    int32_t startLBA = 0;
    int32_t endLBA = 0;
    int32_t length = 0; // in frames
    bool lastTrack = false; // the last track of its session
};

// The track as a READ TOC format 2 reply describes it, walking no more descriptors than both the
// reply's data length and its bytes hold; the sector mode is left 0. Nothing when no descriptor
// names the track.
std::optional<TrackInfo> trackInfoOf(std::span<const uint8_t> fullToc, uint8_t track);

// Reads the full table of contents of session 1 on; false when that fails. Otherwise true, with the
// record filled (sector mode included) when the table holds the track and left as it was when not.
bool GetTrackInfo(const QByteArray& DriveID, uint8_t track, TrackInfo& info);

} // namespace tolvane
