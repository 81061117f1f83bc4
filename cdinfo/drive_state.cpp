/*
 * Answers drive-state questions from single MMC commands: a media event's status byte, the
 * readiness test with the transport's last sense codes, fixed fields of mode pages, and the TOC
 * and DVD-structure replies. The two local helpers turn a failed command into an empty optional.
 * Each public answer then picks its own default from there.
 */
#include "cdinfo/drive_state.h"

#include "cdinfo/cls_cdrom.h"
#include "cdinfo/mmc_commands.h"
#include "cdinfo/mod_mmc.h"
#include "cdinfo/mode_pages.h"
#include "cdinfo/reply_fields.h"
#include "cdinfo/toc.h"

#include <array>

namespace tolvane {
namespace {

constexpr uint8_t MediaClass = 0x10;
constexpr std::size_t DvdStructureBytes = 2051;
constexpr std::size_t PageBufferBytes = 32;

// The media status byte of a media event; nothing when the command fails or gives no event data.
std::optional<uint8_t> mediaStatus(const QByteArray& driveId)
{
    std::array<uint8_t, 8> event{};
    // A zero in the two-byte field at offset 0 means no event followed the header, so byte 5 would
    // hold no status.
    if (!CmdGetEventStatus(driveId, MediaClass, event) || fieldAt(event, 0, 2) == 0)
        return std::nullopt;
    return event[5];
}

std::optional<uint32_t> pageField(const QByteArray& driveId, uint8_t page, std::size_t at, int width)
{
    // Every field comes from one read of the page into a 32-byte buffer.
    const std::optional<std::vector<uint8_t>> bytes = ReadModePage(driveId, page, PageBufferBytes);
    if (!bytes)
        return std::nullopt;
    return fieldAt(*bytes, at, width);
}

} // namespace

bool IsDiscPresent(const QByteArray& DriveID)
{
    // Bit 1 of the media status is the media-present flag.
    if (const std::optional<uint8_t> status = mediaStatus(DriveID))
        return *status & 0x02;
    return CmdTestUnitReady(DriveID);
}

int IsTrayOpen(const QByteArray& DriveID)
{
    constexpr int Closed = 0, Open = 1;
    // A ready drive has a disc loaded, so its tray counts as closed.
    if (CmdTestUnitReady(DriveID))
        return Closed;
    const clsCDROM& transport = CDROM();
    // Any sense other than "medium not present" (0x3A), or none, is taken as a closed tray.
    if (transport.LastASC() != 0x3A)
        return Closed;
    switch (transport.LastASCQ()) {
    case 0x01: return Closed; // no disc, tray closed
    case 0x02: return Open;
    case 0x00: break;         // no disc: the media event has to tell
    default: return Closed;
    }
    const std::optional<uint8_t> status = mediaStatus(DriveID);
    // Bit 0 of the media status is the tray-open flag; without a media event the tray is reported
    // open.
    return status ? (*status & 0x01 ? Open : Closed) : Open;
}

bool IsDriveLocked(const QByteArray& DriveID)
{
    const std::optional<uint32_t> byte6 = pageField(DriveID, 0x2A, 6, 1);
    // Bit 1 of byte 6 is the lock state; an unreadable page is answered as locked.
    return !byte6 || (*byte6 & 0x02);
}

uint32_t GetIdleTimer(const QByteArray& DriveID)
{
    // The idle timer is the four bytes from offset 4 of the power condition page, and the standby
    // timer is the next four.
    return pageField(DriveID, 0x1A, 4, 4).value_or(0);
}

uint32_t GetStandbyTimer(const QByteArray& DriveID)
{
    return pageField(DriveID, 0x1A, 8, 4).value_or(0);
}

uint8_t GetSpinDownMultiplier(const QByteArray& DriveID)
{
    // Only byte 3 is read, truncated to 8 bits; spinDownMilliseconds rejects values above 15.
    return uint8_t(pageField(DriveID, 0x0D, 3, 1).value_or(0));
}

bool GetTrackCount(const QByteArray& DriveID, int& count)
{
    std::array<uint8_t, TocReplySize> reply{};
    if (!CmdReadTOC(DriveID, 0, true, 0, reply))
        return false;
    // Byte 3 of the TOC header is the last track number, so a disc with tracks 1 to 12 gives 12.
    count = reply[3];
    return count != 0;
}

std::optional<std::vector<uint8_t>> ReadDVDPhysicalFormat(const QByteArray& DriveID)
{
    std::vector<uint8_t> reply(DvdStructureBytes, 0);
    if (!CmdReadDVDStructure(DriveID, 0, 0, 0, reply))
        return std::nullopt;
    return reply;
}

bool IsDVDMedia(const QByteArray& DriveID)
{
    const std::optional<std::vector<uint8_t>> reply = ReadDVDPhysicalFormat(DriveID);
    return reply && fieldAt(*reply, 0, 2) != 0;
}

} // namespace tolvane
