#pragma once
// Reading one audio track of a drive's disc through libcdio-paranoia, a sector at a time: 588 stereo
// frames of 16-bit samples in host order. Used by the ripping thread only.

#include "platform/cdrom/drive_letters.h"
#include "ripmate/disc_access.h"

#include <cdio/paranoia/cdda.h>
#include <cdio/paranoia/paranoia.h>
#include <cstdint>
#include <memory>

namespace ripmate {

constexpr int FramesPerSector = CDIO_CD_FRAMESIZE_RAW / 4;

class TrackReader {
public:
    // Opens the track at that place (from 1) on the drive's disc; throws the control's error when
    // there is no disc, it cannot be read, there is no such track or it is a data track.
    TrackReader(const cdrom::DriveEntry& drive, int32_t place);
    TrackReader(const TrackReader&) = delete;
    TrackReader& operator=(const TrackReader&) = delete;

    long sectors() const { return count; }
    // The next sector, valid until the next call; throws DriveUnreadable when it could not be read
    // without a gap.
    const int16_t* next();

private:
    struct DriveCloser {
        void operator()(cdrom_drive_t* drive) const { cdio_cddap_close_no_free_cdio(drive); }
    };
    struct ParanoiaFreer {
        void operator()(cdrom_paranoia_t* paranoia) const { cdio_paranoia_free(paranoia); }
    };

    // In this order: the paranoia reader goes before the drive, and the drive before its disc.
    DiscHandle disc;
    std::unique_ptr<cdrom_drive_t, DriveCloser> drive;
    std::unique_ptr<cdrom_paranoia_t, ParanoiaFreer> paranoia;
    long count = 0;
    bool retryReads = false;
};

} // namespace ripmate
