#pragma once
// The answers of the simulated drive, as bytes in the MMC layouts.

#include "platform/cdrom/image_toc.h"

#include <QByteArray>
#include <optional>

namespace cdrom::replies {

// READ TOC format 0 from the starting track on (0xAA: the lead-out alone), MSF or LBA addresses;
// nothing for a starting track past the last one.
std::optional<QByteArray> toc(const ImageToc& toc, bool msf, uint8_t startingTrack);

// READ TOC format 2, the full table of session 1: points A0, A1, A2, then each track.
QByteArray fullToc(const ImageToc& toc);

// The 36 bytes of standard INQUIRY data of a CD-ROM drive.
QByteArray inquiry();

// MODE SENSE(10) parameter data (header and pages, no block descriptors) for a page code, 0x3F for
// all; nothing for a page the drive does not have.
std::optional<QByteArray> modeSense(uint8_t pageCode);

} // namespace cdrom::replies
