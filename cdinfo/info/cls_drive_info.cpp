/*
 * Gathers one drive's properties in clsDriveInfo::GetInfo. It takes the host-adapter address from
 * the transport, then the names, the drive_state answers and the power timers. Six GET
 * CONFIGURATION feature probes and the drive's capabilities follow. Their booleans are packed bit
 * by bit, in a fixed order, into the read and write masks. The speed lists come from the speed
 * helpers.
 */
#include "cdinfo/info/cls_drive_info.h"

#include "cdinfo/cls_cdrom.h"
#include "cdinfo/drive_state.h"
#include "cdinfo/info/drive_capabilities.h"
#include "cdinfo/info/drive_speeds.h"
#include "cdinfo/mmc_commands.h"
#include "cdinfo/reply_fields.h"

#include <array>

namespace tolvane {
namespace {

FeatureProbe probe(const QByteArray& driveId, uint16_t feature)
{
    std::array<uint8_t, 15> answer{};
    // A failed command gives a probe with present false and data byte 0.
    if (!CmdGetConfiguration(driveId, feature, 2, answer))
        return {};
    // The feature is present when byte 9, the low byte of the answered feature code, repeats the
    // asked feature's low byte. Byte 12 is the first byte of its data.
    return {answer[9] == (feature & 0xFF), answer[12]};
}

// The first entry becomes bit 0, the next bit 1, and so on: {true, false, true} gives 5.
int32_t maskOf(std::initializer_list<bool> bits)
{
    int32_t mask = 0;
    int32_t bit = 1;
    for (const bool set : bits) {
        if (set)
            mask |= bit;
        bit <<= 1;
    }
    return mask;
}

} // namespace

std::optional<int32_t> spinDownMilliseconds(uint8_t multiplier)
{
    // The multiplier is the index: 4 gives 1000 ms, and 0 gives -1.
    static constexpr std::array<int32_t, 16> Milliseconds{-1,    125,    250,    500,    1000,   2000,   4000,   8000,
                                                          16000, 32000, 60000, 120000, 240000, 480000, 960000, 1920000};
    if (multiplier >= Milliseconds.size())
        return std::nullopt;
    return Milliseconds[multiplier];
}

int32_t readCapabilityMask(const DriveCapabilities& c, const FeatureProbes& f)
{
    // Twenty bits: 0 to 14 from the capabilities, 15 from bit 0 of the CD-read feature's data, and
    // 16 to 19 from feature presence. Reordering the list changes the masks hosts receive.
    return maskOf({c.readsCDR, c.readsCDRW, c.readsDVDR, c.readsDVDRAM, c.readsDVDROM, c.c2Pointers, c.cdDaCommands,
                   c.barCode, c.isrc, c.mode2Form1, c.mode2Form2, c.multiSession, c.rwSubChannel, c.rwDeinterleaved,
                   c.cdTextInLeadIn, f.cdRead.present && (f.cdRead.firstDataByte & 0x01), f.dvdPlusRw.present,
                   f.dvdPlusR.present, f.dvdPlusRDualLayer.present, f.mrw.present});
}

int32_t writeCapabilityMask(const DriveCapabilities& c, const FeatureProbes& f)
{
    // A feature's bit counts only when the feature was found. The DVD-R write feature uses data
    // bit 1, and every other feature uses bit 0. The resulting mask has 19 bits.
    const auto dataBit = [](const FeatureProbe& p, int bit) { return p.present && (p.firstDataByte >> bit & 1); };
    return maskOf({c.writesCDR, c.writesCDRW, c.writesDVDR, c.writesDVDRAM, c.testWrite, c.bufferUnderrunProtection,
                   c.trackAtOnce, c.trackAtOnceTestWrite, c.sessionAtOnce, c.sessionAtOnceTestWrite, c.raw16,
                   c.raw16TestWrite, c.raw96, c.raw96TestWrite, dataBit(f.dvdPlusRw, 0), dataBit(f.dvdPlusR, 0),
                   dataBit(f.dvdMinusRWrite, 1), dataBit(f.dvdPlusRDualLayer, 0), dataBit(f.mrw, 0)});
}

bool clsDriveInfo::GetInfo(const QByteArray& DriveID)
{
    clsCDROM& transport = CDROM();
    // The address is found through the drive letter of the id; an empty address ends GetInfo
    // before any property is set.
    const QByteArray address = transport.HAIDFromDrvChr(transport.DrvChrFromDrvID(DriveID));
    if (address.isEmpty())
        return false;
    // The bytes are cast through uint8_t so that values above 127 do not turn negative.
    properties.HostAdapter = int16_t(uint8_t(address.front()));
    properties.Target = int16_t(uint8_t(address.back()));

    properties.Vendor = transport.CDROMGetName(DriveID, 1);
    properties.Product = transport.CDROMGetName(DriveID, 2);
    properties.Revision = transport.CDROMGetName(DriveID, 4);

    properties.DiscPresent = IsDiscPresent(DriveID);
    properties.DriveClosed = IsTrayOpen(DriveID) == 0;
    properties.DriveLocked = IsDriveLocked(DriveID);

    properties.IdleTimer100MS = int32_t(GetIdleTimer(DriveID));
    properties.StandbyTimer100MS = int32_t(GetStandbyTimer(DriveID));
    // For a multiplier above 15, SpinDownTimerMS keeps whatever value it held before.
    if (const std::optional<int32_t> spinDown = spinDownMilliseconds(GetSpinDownMultiplier(DriveID)))
        properties.SpinDownTimerMS = *spinDown;

    // Aggregate initialization fills the fields in declaration order: cdRead 0x1E, dvdPlusRw 0x2A,
    // dvdPlusR 0x2B, dvdMinusRWrite 0x2F, dvdPlusRDualLayer 0x3B, mrw 0x28.
    const FeatureProbes features{probe(DriveID, 0x1E), probe(DriveID, 0x2A), probe(DriveID, 0x2B),
                                 probe(DriveID, 0x2F), probe(DriveID, 0x3B), probe(DriveID, 0x28)};

    const std::optional<DriveCapabilities> capabilities = GetDriveCapabilities(DriveID);
    // Failing here leaves the identity, state and timer properties already filled in.
    if (!capabilities)
        return false;
    properties.AnalogAudioPlayback = capabilities->audioPlay;
    properties.BufferSizeKB = capabilities->bufferSizeKB;
    properties.JitterEffectCorrection = capabilities->cdDaAccurate;
    properties.LoadingMechanism = capabilities->loadingMechanism;
    properties.PhysicalInterface = capabilities->physicalInterface;
    properties.Lockable = capabilities->lockable;
    properties.ReadSpeedMax = capabilities->maxReadSpeed;
    properties.WriteSpeedMax = capabilities->maxWriteSpeed;
    properties.ReadSpeedCur = capabilities->currentReadSpeed;
    properties.WriteSpeedCur = capabilities->currentWriteSpeed;

    properties.ReadCapabilities = readCapabilityMask(*capabilities, features);
    properties.WriteCapabilities = writeCapabilityMask(*capabilities, features);
    return true;
}

std::vector<uint16_t> clsDriveInfo::GetReadSpeeds(const QByteArray& DriveID) const
{
    const std::optional<DriveSpeeds> speeds = GetDriveSpeeds(DriveID);
    return speeds ? speedsUpTo(speeds->maxRead) : std::vector<uint16_t>();
}

std::vector<uint16_t> clsDriveInfo::GetWriteSpeeds(const QByteArray& DriveID) const
{
    std::vector<uint16_t> speeds;
    if (!GetWriteSpeedList(DriveID, speeds))
        return {};
    for (uint16_t& speed : speeds)
        speed &= 0x7FFF;
    return speeds;
}

} // namespace tolvane
