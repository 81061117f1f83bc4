#pragma once
// Reaching the disc of a drive of the shared letter map through libcdio, from any thread. Every
// disc image the control reads is opened by openDiscImage, so what makes an image unreadable is
// decided in that one place.

#include "platform/cdrom/drive_letters.h"

#include <cdio/cdio.h>
#include <memory>

namespace ripmate {

struct CdioCloser {
    void operator()(CdIo_t* cdio) const { cdio_destroy(cdio); }
};
using DiscHandle = std::unique_ptr<CdIo_t, CdioCloser>;

// The disc of a BIN/CUE image; nothing when the cue sheet or its .bin (libcdio reads the .bin named
// like the .cue, whatever the sheet says) cannot be read, and then why, a sentence for the user,
// in `problem` when one is given.
DiscHandle openDiscImage(const QString& cuePath, QString* problem = nullptr);

// The disc in a drive; nothing when it cannot be read, and then why in `problem` as above.
DiscHandle openDisc(const cdrom::DriveEntry& drive, QString* problem = nullptr);

// Whether the drive holds a disc at all: an image drive when its cue sheet is there and its
// simulated tray is closed, an optical drive as it reports itself.
bool hasDisc(const cdrom::DriveEntry& drive);

// Differs from the drive's previous stamp whenever its disc may have changed since: an image's
// files by size and time, an optical drive by its media-changed report.
QByteArray discStamp(const cdrom::DriveEntry& drive);

// Whether an optical drive's node can be opened; an image drive always can.
bool canOpenDrive(const cdrom::DriveEntry& drive);

// Opens or closes the tray. An image drive's simulated tray is one per image for the whole process,
// as a real drive's tray is one for everyone using it.
void moveTray(const cdrom::DriveEntry& drive, bool open);

} // namespace ripmate
