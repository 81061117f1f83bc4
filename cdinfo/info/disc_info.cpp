/*
 * Works out what kind of disc a drive holds and fills a DiscInfo record from the drive's replies.
 * GetDiscInfo reads the 30-byte disc information and the ATIP, then calls GetDiscType. GetDiscType
 * reads both of these again before asking whether the medium is a DVD. A DVD is then judged by the
 * book type of its physical format, and failing that by the current profile in the configuration
 * header. Each helper sends its own commands, so one GetDiscInfo call reads the same data from the
 * drive more than once.
 */
#include "cdinfo/info/disc_info.h"

#include "cdinfo/conversions.h"
#include "cdinfo/drive_state.h"
#include "cdinfo/info/atip.h"
#include "cdinfo/info/atip_manufacturer.h"
#include "cdinfo/mmc_commands.h"
#include "cdinfo/reply_fields.h"

#include <array>

namespace tolvane {
namespace {

// The allocation length sent with the disc information command; only bytes 0 to 29 are read below.
constexpr std::size_t DiscInformationBytes = 30;
// Returned by GetDVDBookType for a book type outside its switch, kept apart from the 0 it returns
// when nothing can be read.
constexpr int32_t NoKindOfItsOwn = -1;

using Msf = std::array<uint8_t, 3>;

bool allBytes(const Msf& msf, uint8_t value)
{
    return msf[0] == value && msf[1] == value && msf[2] == value;
}

std::optional<std::array<uint8_t, DiscInformationBytes>> readDiscInformation(const QByteArray& driveId)
{
    std::array<uint8_t, DiscInformationBytes> reply{};
    if (!CmdReadDiscInfo(driveId, reply))
        return std::nullopt;
    return reply;
}

int32_t cdType(const std::optional<Atip>& atip, const std::optional<std::array<uint8_t, DiscInformationBytes>>& info)
{
    if (atip) {
        // A lead-in of 00:00:00 or FF:FF:FF counts as pressed; any other start, say 97:24:00, is
        // recordable, and the rewritable flag then picks CD-RW over CD-R.
        const bool recordable = !allBytes(atip->leadIn, 0x00) && !allBytes(atip->leadIn, 0xFF);
        return recordable ? (atip->rewritable ? DiscCdRw : DiscCdR) : DiscCdRom;
    }
    // Without ATIP or disc information the zero-filled array makes bytes 21 to 23 zero and gives
    // DiscOther; only FF FF FF there gives DiscCdRom.
    const std::array<uint8_t, DiscInformationBytes> bytes = info.value_or(std::array<uint8_t, DiscInformationBytes>{});
    return allBytes({bytes[21], bytes[22], bytes[23]}, 0xFF) ? DiscCdRom : DiscOther;
}

// Maps the current profile number to a disc kind; 0x13 and 0x14 both give DiscDvdRw, and any
// unlisted profile gives DiscOther.
int32_t typeOfProfile(uint16_t profile)
{
    switch (profile) {
    case 0x08: return DiscCdRom;
    case 0x09: return DiscCdR;
    case 0x0A: return DiscCdRw;
    case 0x10: return DiscDvdRom;
    case 0x11: return DiscDvdR;
    case 0x12: return DiscDvdRam;
    case 0x13:
    case 0x14: return DiscDvdRw;
    case 0x1A: return DiscDvdPlusRw;
    case 0x1B: return DiscDvdPlusR;
    default: return DiscOther;
    }
}

// The disc type byte 0x00, 0x10 or 0x20 becomes 0, 1 or 2 of DiscInfo.discFormat; every other
// value becomes 3.
int32_t discFormatOf(uint8_t code)
{
    switch (code) {
    case 0x00: return 0;
    case 0x10: return 1;
    case 0x20: return 2;
    default: return 3;
    }
}

} // namespace

int32_t GetDVDBookType(const QByteArray& DriveID)
{
    const std::optional<std::vector<uint8_t>> reply = ReadDVDPhysicalFormat(DriveID);
    if (!reply)
        return 0;
    // The book type is the high nibble of byte 4: 0x25 gives 2, that is DiscDvdR, and 5 gives
    // NoKindOfItsOwn.
    switch (byteAt(*reply, 4) >> 4) {
    case 0: return DiscDvdRom;
    case 1: return DiscDvdRam;
    case 2: return DiscDvdR;
    case 3: return DiscDvdRw;
    case 9: return DiscDvdPlusRw;
    case 10: return DiscDvdPlusR;
    default: return NoKindOfItsOwn;
    }
}

int32_t GetDiscType(const QByteArray& DriveID)
{
    // The ATIP and disc information are read before the DVD check, so a DVD also pays for these
    // reads.
    const int32_t asCd = cdType(ReadATIP(DriveID), readDiscInformation(DriveID));
    if (!IsDVDMedia(DriveID))
        return asCd;
    const int32_t book = GetDVDBookType(DriveID);
    if (book != NoKindOfItsOwn)
        return book;
    // GET CONFIGURATION with request type 2 from feature 0 returns only the header, whose bytes 6
    // and 7 hold the current profile; if the command fails the zero-filled header gives profile 0
    // and so DiscOther.
    std::array<uint8_t, 8> header{};
    CmdGetConfiguration(DriveID, 0x0000, 2, header);
    return typeOfProfile(uint16_t(fieldAt(header, 6, 2)));
}

std::optional<DiscInfo> GetDiscInfo(const QByteArray& DriveID)
{
    const std::optional<std::array<uint8_t, DiscInformationBytes>> read = readDiscInformation(DriveID);
    if (!read)
        return std::nullopt;
    const std::array<uint8_t, DiscInformationBytes>& bytes = *read;
    // A disc without ATIP still gets a record, its lead-in and lead-out fields taken from a
    // default Atip.
    const Atip atip = ReadATIP(DriveID).value_or(Atip{});
    DiscInfo info;
    info.leadInMinute = atip.leadIn[0];
    info.leadInSecond = atip.leadIn[1];
    info.leadInFrame = atip.leadIn[2];
    info.leadInLBA = MSF2LBA(atip.leadIn[0], atip.leadIn[1], atip.leadIn[2], false);
    info.lastLeadOutMinute = atip.lastLeadOut[0];
    info.lastLeadOutSecond = atip.lastLeadOut[1];
    info.lastLeadOutFrame = atip.lastLeadOut[2];
    info.lastLeadOutLBA = MSF2LBA(atip.lastLeadOut[0], atip.lastLeadOut[1], atip.lastLeadOut[2], false);
    // No lead-out (a pressed disc reads 00:00:00, before the program area) leaves no room at all.
    info.capacity = info.lastLeadOutLBA & 0x100000 ? 0 : uint32_t(info.lastLeadOutLBA) * 2048;
    // Byte 2 packs the disc status in bits 0 and 1, the last session's state in bits 2 and 3, and
    // the erasable flag in bit 4.
    info.discStatus = bytes[2] & 0x03;
    info.lastSessionState = bytes[2] >> 2 & 0x03;
    info.erasable = bytes[2] & 0x10;
    info.discFormat = discFormatOf(bytes[8]);
    // Byte 9 is the high byte and byte 4 the low byte: 0x00 and 0x03 give 3 sessions; the last
    // track pairs bytes 11 and 6 the same way.
    info.sessions = uint16_t(bytes[9] << 8 | bytes[4]);
    info.lastTrack = uint16_t(bytes[11] << 8 | bytes[6]);
    // Reads the ATIP and disc information a second time.
    info.discType = GetDiscType(DriveID);
    // -1 when the capacity command fails.
    info.usedCapacity = CmdReadCapacity(DriveID);
    info.manufacturer = GetATIPManufacturer(DriveID);
    return info;
}

} // namespace tolvane
