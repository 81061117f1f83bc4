/*
 * Runs the drive commands a disc lookup needs on the shared CDROM() transport. These are a
 * readiness check that waits out a drive that is becoming ready or reports a changed disc, READ
 * TOC into a caller's buffer, and the table of contents and CDDB disc id built from one format-0
 * MSF reply. GetTOCTable checks readiness first. GetCDDBDiscID reads the table at once, so a
 * failed read hands it the empty reply. The pause between readiness tries goes through Sleep,
 * which a function given to setSleeper replaces.
 */
#include "cdinfo/mod_mmc.h"

#include "cdinfo/cls_cdrom.h"
#include "cdinfo/mmc_blocks.h"

#include <array>
#include <chrono>
#include <thread>

namespace tolvane {
namespace {

constexpr int CommandTimeoutSeconds = 5;
constexpr int ReadinessRetries = 5;
constexpr int RetryPauseMs = 1000;

// Only the outcome is returned; the sense values of a failure stay on CDROM() for the checks that
// follow it.
bool sendTestUnitReady(const QByteArray& driveId)
{
    const mmc::Block6 block = mmc::testUnitReady();
    return CDROM().ExecCMD(driveId, block, false, cdrom::Direction::In, {}, CommandTimeoutSeconds);
}

bool worthWaitingFor(const clsCDROM& drive)
{
    const bool becomingReady = drive.LastASC() == 0x04 && drive.LastASCQ() == 0x01;
    const bool discChanged = drive.LastSK() == 0x06 && drive.LastASC() == 0x28;
    return becomingReady || discChanged;
}

// The table of contents as format 0 with MSF addresses; a failed read counts as an empty one.
TocReply readToc(const QByteArray& driveId)
{
    std::array<uint8_t, TocReplySize> reply{};
    if (!CmdReadTOC(driveId, 0, true, 0, reply))
        return {};
    return parseToc(reply);
}

std::function<void(int)>& replacementSleeper()
{
    // Empty until setSleeper stores a function; the static lives for the rest of the process.
    static std::function<void(int)> replacement;
    return replacement;
}

} // namespace

bool CmdTestUnitReady(const QByteArray& DriveID)
{
    if (sendTestUnitReady(DriveID))
        return true;
    if (CDROM().LastASC() == 0x3A) // no medium
        return false;
    if (!worthWaitingFor(CDROM()))
        return false;
    // At most five tries, each failure followed by a one-second pause, so up to five pauses; a
    // success ends the loop early.
    for (int attempt = 0; attempt < ReadinessRetries; ++attempt) {
        if (sendTestUnitReady(DriveID))
            break;
        Sleep(RetryPauseMs);
    }
    // The answer is always one more try after the loop, so a drive that came ready inside the loop
    // is asked once more before true is returned.
    return sendTestUnitReady(DriveID);
}

bool CmdReadTOC(const QByteArray& DriveID, uint8_t format, bool msf, uint8_t startingTrack, std::span<uint8_t> buffer)
{
    // The allocation length is a 16-bit field: a 70000-byte buffer asks for 65535 bytes, and only
    // those first bytes go to the transport.
    const auto allocation = static_cast<uint16_t>(std::min<std::size_t>(buffer.size(), 0xFFFF));
    const mmc::Block10 block = mmc::readToc(format, msf, startingTrack, allocation);
    return CDROM().ExecCMD(DriveID, block, false, cdrom::Direction::In, buffer.first(allocation), CommandTimeoutSeconds);
}

TOCTable GetTOCTable(const QByteArray& DriveID)
{
    if (!CmdTestUnitReady(DriveID))
        return {};
    return tocTableOf(readToc(DriveID));
}

QString GetCDDBDiscID(const QByteArray& DriveID)
{
    // The id is written in hexadecimal, upper-cased and padded on the left with zeros to eight
    // digits, so 0x1A2B3C becomes 001A2B3C.
    return PadLeft(QString::number(cddbDiscId(readToc(DriveID)), 16).toUpper(), 8, QLatin1Char('0'));
}

void Sleep(int milliseconds)
{
    if (replacementSleeper())
        replacementSleeper()(milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void setSleeper(std::function<void(int)> sleeper)
{
    replacementSleeper() = std::move(sleeper);
}

} // namespace tolvane
