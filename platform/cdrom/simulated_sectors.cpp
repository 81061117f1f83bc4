/*
 * Reads raw 2352-byte blocks from the image's .bin and picks out of each the fields READ CD and
 * READ(10) return. rawSectors finds a block at its address times 2352, so block 0 is taken to
 * start the file. readCdFields and userData2048 then work on one sector at a time, telling mode 1,
 * XA mode 2 form 1 and form 2 apart by the header's mode byte and the sub-header. audioBlock tells
 * the caller when to skip that parsing and pass the sector whole.
 */
#include "platform/cdrom/simulated_sectors.h"

#include "platform/cdrom/cue_sheet_check.h"

#include <QFile>

namespace cdrom {
namespace {

// A raw data sector starts with 12 sync bytes and a 4-byte header whose last byte, 15, is the
// mode; an XA sector follows it with an 8-byte sub-header.
constexpr int SyncBytes = 12, HeaderBytes = 4, SubHeaderBytes = 8;

bool hasSync(const QByteArray& raw)
{
    static const QByteArray sync = QByteArray::fromHex("00FFFFFFFFFFFFFFFFFFFF00");
    return raw.startsWith(sync);
}

uint8_t modeOf(const QByteArray& raw)
{
    return uint8_t(raw[15]);
}

// Mode 2 sectors of the XA format carry their sub-header twice.
bool extendedArchitecture(const QByteArray& raw)
{
    return modeOf(raw) == 2 && raw.mid(16, 4) == raw.mid(20, 4);
}

} // namespace

// The last listed track starting at or before the block decides, with control bit 0x04 marking
// data; a block before every track counts as not audio.
bool audioBlock(const ImageToc& toc, int32_t lba)
{
    bool audio = false;
    for (const ImageTrack& track : toc.tracks)
        if (track.lba <= lba)
            audio = !(track.control & 0x04);
    return audio;
}

std::optional<QByteArray> rawSectors(const QString& cuePath, const ImageToc& toc, int32_t lba, int blocks)
{
    // The sum is taken in 64 bits so that a large block count cannot wrap past the lead-out check;
    // zero blocks passes and reads an empty array.
    if (toc.tracks.empty() || blocks < 0 || lba < toc.tracks.front().lba || int64_t(lba) + blocks > toc.leadOutLba)
        return std::nullopt;
    QFile bin(imageBinPath(cuePath));
    // The byte offset is the block address times 2352, e.g. block 16 starts at byte 37632.
    if (!bin.open(QIODevice::ReadOnly) || !bin.seek(qint64(lba) * RawSectorBytes))
        return std::nullopt;
    const qint64 wanted = qint64(blocks) * RawSectorBytes;
    QByteArray bytes = bin.read(wanted);
    // A short read, as from a .bin shorter than the table of contents, fails the whole request.
    if (bytes.size() != wanted)
        return std::nullopt;
    return bytes;
}

QByteArray readCdFields(const QByteArray& raw, bool audio, uint8_t flags)
{
    // Audio, or a sector without sync, has no fields to pick and comes back whole whatever the
    // flags ask.
    if (audio || !hasSync(raw))
        return raw;
    const bool xa = extendedArchitecture(raw);
    const int userStart = SyncBytes + HeaderBytes + (xa ? SubHeaderBytes : 0);
    const bool form2 = xa && (uint8_t(raw[18]) & 0x20);
    // Mode 1 and form 1 hold 2048 bytes, form 2 holds 2324, and any other sector counts all after
    // the header as user data, 2336 bytes for mode 2.
    const int userBytes = modeOf(raw) == 1 || (xa && !form2) ? 2048 : xa ? 2324 : RawSectorBytes - userStart;
    // Bits 5 and 6 of the flags: 1 asks for the header, 2 for the sub-header, 3 for both.
    const int headerCodes = flags >> 5 & 0x03;
    QByteArray fields;
    if (flags & 0x80)
        fields += raw.first(SyncBytes);
    if (headerCodes & 0x01)
        fields += raw.mid(SyncBytes, HeaderBytes);
    if (headerCodes & 0x02 && xa)
        fields += raw.mid(SyncBytes + HeaderBytes, SubHeaderBytes);
    if (flags & 0x10)
        fields += raw.mid(userStart, userBytes);
    // The rest after the user data is EDC/ECC: 288 bytes for mode 1, 280 for form 1, 4 for form 2.
    if (flags & 0x08)
        fields += raw.mid(userStart + userBytes);
    return fields;
}

std::optional<QByteArray> userData2048(const QByteArray& raw)
{
    if (!hasSync(raw))
        return std::nullopt;
    if (modeOf(raw) == 1)
        return raw.mid(SyncBytes + HeaderBytes, 2048);
    // A form 1 sector has bit 5 of its sub-header's submode byte clear.
    if (extendedArchitecture(raw) && !(uint8_t(raw[18]) & 0x20))
        return raw.mid(SyncBytes + HeaderBytes + SubHeaderBytes, 2048);
    return std::nullopt;
}

} // namespace cdrom
