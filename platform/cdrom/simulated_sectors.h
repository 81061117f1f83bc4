#pragma once
// The sectors of a disc image as a drive reads them: 2352 bytes a block from the image's .bin (the
// .bin named like the .cue, as libcdio opens it; track 1 starts the file), and the parts of a sector
// that READ CD and READ(10) return.

#include "platform/cdrom/image_toc.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace cdrom {

constexpr int RawSectorBytes = 2352;

// The raw bytes of `blocks` blocks from `lba` on; nothing when a block lies outside the tracks or
// the file cannot be read.
std::optional<QByteArray> rawSectors(const QString& cuePath, const ImageToc& toc, int32_t lba, int blocks);

// Whether the block lies in an audio track.
bool audioBlock(const ImageToc& toc, int32_t lba);

// What READ CD returns of one raw sector for the flags of its byte 9 (sync, header codes, user
// data, EDC/ECC): an audio sector whole, a data sector the fields asked for, in order.
QByteArray readCdFields(const QByteArray& raw, bool audio, uint8_t flags);

// The 2048 bytes of user data of a mode 1 or mode 2 form 1 sector; nothing for any other sector.
std::optional<QByteArray> userData2048(const QByteArray& raw);

} // namespace cdrom
