#pragma once
// The table of contents of a BIN/CUE disc image, as libcdio reads it.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace cdrom {

struct ImageTrack {
    uint8_t number = 0;
    uint8_t control = 0; // 0x04 data, 0x02 copy permitted, 0x01 pre-emphasis, 0x08 four channels
    int32_t lba = 0;     // start (index 1), 0 at 00:02:00
};

struct ImageToc {
    uint8_t firstTrack = 0;
    uint8_t lastTrack = 0;
    std::vector<ImageTrack> tracks;
    int32_t leadOutLba = 0;
};

// Nothing when the image fails the cue sheet check (cue_sheet_check.h) or libcdio cannot read it.
std::optional<ImageToc> readImageToc(const QString& cuePath);

} // namespace cdrom
