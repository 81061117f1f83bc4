/*
 * Builds MODE SELECT(10) parameter lists and sends them through CmdModeSelect10. Each list is an
 * 8-byte header followed by one page whose first two bytes hold its code and the count of bytes
 * after them. ReadModePage goes the other way, stripping the header and any block descriptors from
 * a MODE SENSE(10) reply. Multi-byte fields are written most significant byte first.
 */
#include "cdinfo/mode_pages.h"

#include "cdinfo/mmc_commands.h"
#include "cdinfo/reply_fields.h"

#include <array>

namespace tolvane {
namespace {

constexpr std::size_t HeaderBytes = 8;

// The array is taken by value and handed on whole, so its size N is exactly the parameter list
// length the drive is offered.
template <std::size_t N>
bool select(const QByteArray& driveId, std::array<uint8_t, N> list)
{
    return CmdModeSelect10(driveId, list);
}

bool setErrorRecovery(const QByteArray& driveId, uint8_t flags)
{
    std::array<uint8_t, 16> list{};
    // Page 0x01 with 6 bytes following; the flags go in the page's third byte and the rest stays
    // zero.
    list[8] = 0x01;
    list[9] = 6;
    list[10] = flags;
    return select(driveId, list);
}

} // namespace

std::optional<std::vector<uint8_t>> ReadModePage(const QByteArray& DriveID, uint8_t page, std::size_t bufferSize)
{
    std::vector<uint8_t> reply(bufferSize, 0);
    if (!CmdModeSense10(DriveID, page, reply, true, true))
        return std::nullopt;
    // The mode data length in bytes 0–1 does not count itself, so announcedLength adds its width:
    // an announced 30 in a 64-byte reply gives end 32.
    const std::size_t end = announcedLength(reply, 2);
    // Bytes 6–7 give the block descriptor length; with 0 the page starts right after the header at
    // 8, so that example yields bytes 8 to 31.
    const std::size_t start = HeaderBytes + fieldAt(reply, 6, 2);
    // A reply that announces no page bytes gives an empty page, which differs from the nullopt of
    // a failed command.
    if (start >= end)
        return std::vector<uint8_t>();
    return std::vector<uint8_t>(reply.begin() + std::ptrdiff_t(start), reply.begin() + std::ptrdiff_t(end));
}

bool SetWriteParameters(const QByteArray& DriveID, bool testWrite, bool bufferUnderrunProtection, uint16_t pauseLength,
                        uint8_t writeType, uint8_t trackMode, uint8_t dataBlockType, bool multiSession)
{
    std::array<uint8_t, 60> list{};
    list[1] = 58; // mode data length
    uint8_t* page = list.data() + HeaderBytes;
    page[0] = 0x05;
    // 50 page bytes follow its two-byte start, so 8 + 2 + 50 = 60 bytes in all.
    page[1] = 50;
    // writeType is ORed into the byte, so any of its bits that overlap 0x10 or 0x40 switch those
    // flags on as well.
    page[2] = uint8_t(writeType | (testWrite ? 0x10 : 0) | (bufferUnderrunProtection ? 0x40 : 0));
    page[3] = uint8_t(trackMode | (multiSession ? 0xC0 : 0));
    page[4] = dataBlockType;
    // The pause length goes big-endian into page bytes 14–15, so 150 is written as 0x00, 0x96.
    page[14] = uint8_t(pauseLength >> 8);
    page[15] = uint8_t(pauseLength & 0xFF);
    return select(DriveID, list);
}

bool SetSpinDownTimer(const QByteArray& DriveID, uint8_t multiplier)
{
    std::array<uint8_t, 16> list{};
    uint8_t* page = list.data() + HeaderBytes;
    page[0] = 0x0D;
    page[1] = 6;
    page[3] = multiplier;
    page[5] = 60; // seconds per minute
    page[7] = 75; // frames per second
    return select(DriveID, list);
}

bool SetErrorRecoveryRC(const QByteArray& DriveID)
{
    return setErrorRecovery(DriveID, 0x11);
}

bool SetErrorRecoveryDCR(const QByteArray& DriveID)
{
    return setErrorRecovery(DriveID, 0x01);
}

} // namespace tolvane
