#pragma once
// Opening a drive of the letter map: an image drive opens its simulated drive, an optical drive
// its device node for SCSI pass-through.

#include "platform/cdrom/drive_letters.h"
#include "platform/cdrom/scsi.h"

#include <memory>

namespace cdrom {

// Nothing when the device node cannot be opened.
std::unique_ptr<Device> openDevice(const DriveEntry& drive);

// Whether the image drive of a letter is a writer holding a recordable disc: BRISELA_CD_WRITERS
// names the letters of such drives ("E", "EF"); the others are plain readers.
bool simulatedWriter(char letter);

// The address an image drive reports: its own virtual adapters, eight targets each, from adapter 1
// (adapter 0 is left to the machine's own disks).
ScsiAddress imageDriveAddress(int position);

// A device node opened for SG_IO pass-through: read-write if allowed, else read-only, never
// blocking on an empty drive or locking its tray. Nothing when neither open works.
std::unique_ptr<Device> openPassThroughDevice(const QString& node);

} // namespace cdrom
