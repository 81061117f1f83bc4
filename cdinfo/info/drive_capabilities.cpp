/*
 * Reads the capabilities mode page once and maps single bits of it to the flags of
 * DriveCapabilities. The supported write modes come from trying each one as write parameters, with
 * and without test write. The four speeds come from GetDriveSpeeds, which reads the same page
 * again. GetPhysicalInterface takes the interface from the core feature and otherwise from the
 * INQUIRY data. Offsets are positions in the bytes that ReadModePage returns.
 */
#include "cdinfo/info/drive_capabilities.h"

#include "cdinfo/info/drive_speeds.h"
#include "cdinfo/mmc_commands.h"
#include "cdinfo/mode_pages.h"
#include "cdinfo/reply_fields.h"

#include <array>
#include <vector>

namespace tolvane {
namespace {

constexpr uint8_t CapabilitiesPage = 0x2A;
// 8 header bytes plus 32 of the page.
constexpr std::size_t PageBufferBytes = 8 + 32;
// The pause length offered with every trial set of write parameters.
constexpr uint16_t AudioPause = 150;

// Bit `number`, counted from the least significant, of the byte at `at`.
bool bit(std::span<const uint8_t> page, std::size_t at, int number)
{
    return byteAt(page, at) >> number & 1;
}

// The top three bits of byte 6 name the mechanism: 0x20 gives 1, a tray; 4 and 5 are both
// changers, and 3, 6 and 7 give LoadingOther.
int32_t loadingMechanismOf(uint8_t byte6)
{
    switch (byte6 >> 5) {
    case 0: return LoadingCaddy;
    case 1: return LoadingTray;
    case 2: return LoadingPopUp;
    case 4:
    case 5: return LoadingChanger;
    default: return LoadingOther;
    }
}

// True when the drive accepts write parameters with this write type and data block type.
bool accepts(const QByteArray& driveId, uint8_t writeType, uint8_t dataBlockType, bool testWrite)
{
    return SetWriteParameters(driveId, testWrite, false, AudioPause, writeType, 0, dataBlockType, false);
}

} // namespace

std::optional<DriveCapabilities> GetDriveCapabilities(const QByteArray& DriveID)
{
    const std::optional<std::vector<uint8_t>> read = ReadModePage(DriveID, CapabilitiesPage, PageBufferBytes);
    if (!read)
        return std::nullopt;
    const std::span<const uint8_t> page = *read;
    DriveCapabilities c;
    c.readsCDR = bit(page, 2, 0);
    c.readsCDRW = bit(page, 2, 1);
    c.readsDVDR = bit(page, 2, 4);
    c.readsDVDROM = bit(page, 2, 3);
    c.readsDVDRAM = bit(page, 2, 5);
    c.rwSubChannel = bit(page, 5, 2);
    c.rwDeinterleaved = bit(page, 5, 3);
    c.cdTextInLeadIn = bit(page, 7, 5);
    c.c2Pointers = bit(page, 5, 4);
    c.isrc = bit(page, 5, 5);
    c.upc = bit(page, 5, 6);
    c.barCode = bit(page, 5, 7);
    c.mode2Form1 = bit(page, 4, 4);
    c.mode2Form2 = bit(page, 4, 5);
    c.multiSession = bit(page, 4, 6);
    c.cdDaCommands = bit(page, 5, 0);
    c.writesCDR = bit(page, 3, 0);
    c.writesCDRW = bit(page, 3, 1);
    c.writesDVDR = bit(page, 3, 4);
    c.writesDVDRAM = bit(page, 3, 5);
    c.testWrite = bit(page, 3, 2);
    c.bufferUnderrunProtection = bit(page, 4, 7);
    // Eight mode selects in all. Each write mode and data block pair, such as write type 3 with
    // block type 3, is tried first without and then with test write. The drive keeps whichever
    // parameters it accepted last.
    for (const bool testWrite : {false, true}) {
        (testWrite ? c.raw96TestWrite : c.raw96) = accepts(DriveID, 3, 3, testWrite);
        (testWrite ? c.raw16TestWrite : c.raw16) = accepts(DriveID, 3, 1, testWrite);
        (testWrite ? c.sessionAtOnceTestWrite : c.sessionAtOnce) = accepts(DriveID, 2, 8, testWrite);
        (testWrite ? c.trackAtOnceTestWrite : c.trackAtOnce) = accepts(DriveID, 1, 0, testWrite);
    }
    // The four speed fields stay 0 when the page cannot be read here.
    if (const std::optional<DriveSpeeds> speeds = GetDriveSpeeds(DriveID)) {
        c.maxReadSpeed = speeds->maxRead;
        c.maxWriteSpeed = speeds->maxWrite;
        c.currentReadSpeed = speeds->currentRead;
        c.currentWriteSpeed = speeds->currentWrite;
    }
    c.audioPlay = bit(page, 4, 0);
    c.cdDaAccurate = bit(page, 5, 1);
    // The two-byte field at byte 12 is stored as the buffer size in KB.
    c.bufferSizeKB = int32_t(fieldAt(page, 12, 2));
    c.lockable = bit(page, 6, 0);
    c.loadingMechanism = loadingMechanismOf(byteAt(page, 6));
    c.physicalInterface = GetPhysicalInterface(DriveID);
    return c;
}

int32_t GetPhysicalInterface(const QByteArray& DriveID)
{
    // An 8-byte header and the core feature's 4-byte header come first, so bytes 12 to 15 hold the
    // interface standard: 2 and 7 give ATAPI, 3, 4 and 6 IEEE 1394.
    std::array<uint8_t, 16> core{};
    CmdGetConfiguration(DriveID, 0x0001, 2, core); // a drive without features leaves zeros: not known
    switch (fieldAt(core, 12, 4)) {
    case 1: return InterfaceScsi;
    case 2:
    case 7: return InterfaceAtapi;
    case 3:
    case 4:
    case 6: return InterfaceIeee1394;
    case 8: return InterfaceUsb;
    default: break;
    }
    std::array<uint8_t, 56> inquiry{};
    // The version field is the low three bits of INQUIRY byte 2; 0 there, or a failed INQUIRY,
    // decides between ATAPI and unknown.
    if (CmdInquiry(DriveID, inquiry, false, 10) && (inquiry[2] & 0x07) == 0)
        return InterfaceAtapi;
    return InterfaceUnknown;
}

} // namespace tolvane
