/*
 * Reads a drive's speeds from its capabilities mode page and builds lists of write and read
 * speeds. GetDriveSpeeds decodes the four speed fields through speedsOf. GetWriteSpeedList reads
 * the page twice: first to learn its length, then in full to walk the write-speed descriptors.
 * ProbeReadSpeeds changes the drive's read speed by trial and reads the page back after each
 * accepted request, so the drive is left at the last speed it accepted.
 */
#include "cdinfo/info/drive_speeds.h"

#include "cdinfo/mmc_commands.h"
#include "cdinfo/mode_pages.h"
#include "cdinfo/reply_fields.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr uint8_t CapabilitiesPage = 0x2A;
constexpr std::size_t SpeedsBufferBytes = 8 + 32; // header and the page up to its write-speed count
// Large enough for the page length field of the first read.
constexpr std::size_t FirstListRead = 512;
// 1x in KB/s, used to turn a speed into a whole multiple; requests instead use 177 per multiple,
// as FourX does.
constexpr int OneX = 176;
constexpr int FourX = 4 * 177;
// Write-speed descriptors start at byte 32 of the page, four bytes each, with the speed in bytes 2
// and 3.
constexpr std::size_t FirstDescriptor = 32, DescriptorBytes = 4;

DriveSpeeds speedsOf(std::span<const uint8_t> page)
{
    DriveSpeeds speeds;
    speeds.maxRead = uint16_t(fieldAt(page, 8, 2));
    speeds.currentRead = uint16_t(fieldAt(page, 14, 2));
    speeds.maxWrite = uint16_t(fieldAt(page, 18, 2));
    speeds.currentWrite = uint16_t(fieldAt(page, 28, 2));
    // 0 in the field at 28 falls back to the field at 20.
    if (speeds.currentWrite == 0)
        speeds.currentWrite = uint16_t(fieldAt(page, 20, 2));
    return speeds;
}

} // namespace

std::optional<DriveSpeeds> GetDriveSpeeds(const QByteArray& DriveID)
{
    const std::optional<std::vector<uint8_t>> page = ReadModePage(DriveID, CapabilitiesPage, SpeedsBufferBytes);
    if (!page)
        return std::nullopt;
    return speedsOf(*page);
}

std::vector<uint16_t> speedsUpTo(uint16_t maximum)
{
    std::vector<uint16_t> speeds;
    // A maximum of 2822 gives 16 multiples, so the loop runs for 4, 8 and 12 and yields 708, 1416
    // and 2124, then 2822. A maximum below 1408 yields only the maximum itself.
    const int multiples = maximum / OneX;
    for (int multiple = 4; multiple <= multiples - 4; multiple += 4)
        speeds.push_back(uint16_t(multiple / 4 * FourX));
    speeds.push_back(maximum);
    return speeds;
}

bool GetWriteSpeedList(const QByteArray& DriveID, std::vector<uint16_t>& speeds)
{
    // The first read only learns how long the page is.
    std::vector<uint8_t> first(FirstListRead, 0);
    if (!CmdModeSense10(DriveID, CapabilitiesPage, first, true, true))
        return false;
    // The mode data length at byte 0 excludes its own two bytes, so adding 2 reads the whole page.
    const std::optional<std::vector<uint8_t>> page = ReadModePage(DriveID, CapabilitiesPage, fieldAt(first, 0, 2) + 2);
    if (!page)
        return false;
    const uint16_t maxWrite = uint16_t(fieldAt(*page, 18, 2));
    // The count comes from the drive: no more descriptors than the page holds are read.
    const std::size_t held = page->size() > FirstDescriptor ? (page->size() - FirstDescriptor) / DescriptorBytes : 0;
    const std::size_t count = std::min<std::size_t>(fieldAt(*page, 30, 2), held);
    speeds.clear();
    if (count == 0) {
        speeds = speedsUpTo(maxWrite);
        return true;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = FirstDescriptor + i * DescriptorBytes;
        // Any of the low three bits of descriptor byte 1 counts as constant angular velocity and
        // sets bit 15 of the stored speed.
        const bool constantAngularVelocity = (*page)[at + 1] & 0x07;
        speeds.push_back(uint16_t(fieldAt(*page, at + 2, 2) | (constantAngularVelocity ? 0x8000 : 0)));
    }
    // The list ends with the maximum write speed, or 0 when that field is 0.
    speeds.push_back(0);
    if (maxWrite != 0)
        speeds.back() = maxWrite;
    return true;
}

std::vector<uint16_t> ProbeReadSpeeds(const QByteArray& DriveID, int tolerance)
{
    std::vector<uint16_t> accepted;
    const std::optional<DriveSpeeds> speeds = GetDriveSpeeds(DriveID);
    if (!speeds)
        return accepted;
    // For 4x with tolerance 2, requests run 710, 709, 708, 707 and 706. The search stops at the
    // first one the drive accepts and then reports reading at 4x. Requests of 0 or less are
    // skipped.
    for (int multiple = speeds->maxRead / OneX; multiple >= 1; --multiple) {
        for (int offset = tolerance; offset >= -tolerance; --offset) {
            const int request = multiple * 177 + offset;
            if (request <= 0 || !CmdSetCDSpeed(DriveID, uint32_t(request), 0, false))
                continue;
            const std::optional<DriveSpeeds> now = GetDriveSpeeds(DriveID);
            if (!now || now->currentRead / OneX != multiple)
                continue;
            // Two requests with the same 1x multiple are kept once; the break ends this multiple
            // either way.
            const bool known = std::any_of(accepted.begin(), accepted.end(),
                                           [&](uint16_t speed) { return speed / OneX == request / OneX; });
            if (!known)
                accepted.push_back(uint16_t(request));
            break;
        }
    }
    return accepted;
}

} // namespace tolvane
