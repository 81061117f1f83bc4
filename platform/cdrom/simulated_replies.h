#pragma once
// What a simulated drive answers about its disc, as bytes in the MMC layouts.

#include "platform/cdrom/image_toc.h"
#include "platform/cdrom/simulated_profile.h"

#include <QByteArray>
#include <optional>

namespace cdrom::replies {

// READ TOC format 0 from the starting track on (0xAA: the lead-out alone), MSF or LBA addresses;
// nothing for a starting track past the last one.
std::optional<QByteArray> toc(const ImageToc& toc, bool msf, uint8_t startingTrack);

// READ TOC format 2, the full table of session 1: points A0, A1, A2, then each track.
QByteArray fullToc(const ImageToc& toc);

// READ TOC format 4: the ATIP of a recordable disc, whose last possible lead-out is never before
// the image's lead-out.
QByteArray atip(const Medium& disc, const ImageToc& toc);

// READ TOC format 5: the disc's CD-TEXT packs behind their header.
QByteArray cdText(const QByteArray& packs);

// READ DISC INFORMATION of a finished disc: one complete session holding the image's tracks.
QByteArray discInformation(const ImageToc& toc, const Medium& disc);

// READ CAPACITY: the last block's address and the block length, 2048.
QByteArray capacity(const ImageToc& toc);

// READ TRACK INFORMATION of the track holding a block (address type 0), of a track (1) or of the
// first track of a session (2); nothing when there is no such track.
std::optional<QByteArray> trackInformation(const ImageToc& toc, uint8_t addressType, uint32_t number);

// READ SUB-CHANNEL with the sub-Q data: the current position (format 1) at the start of the first
// track, which is where a drive that plays nothing stands, or an invalid catalogue number (2) or
// ISRC (3). Nothing for other formats.
std::optional<QByteArray> subChannel(const ImageToc& toc, bool msf, uint8_t format, uint8_t track);

// READ DVD STRUCTURE format 0: the physical format information of a DVD of the book type.
QByteArray dvdPhysicalFormat(uint8_t bookType);

} // namespace cdrom::replies
