/*
 * Operation codes and sense triples of the simulated drive, with helpers that read a command
 * block's length, its big-endian fields and its MSF times.
 */
#pragma once
// The operation codes and sense values the simulated drive speaks, and how it reads command blocks.

#include "platform/cdrom/sense.h"

#include <cstdint>
#include <span>

namespace cdrom::simulated {

namespace opcode {
constexpr uint8_t TestUnitReady = 0x00;
constexpr uint8_t Inquiry = 0x12;
constexpr uint8_t StartStopUnit = 0x1B;
constexpr uint8_t PreventAllowRemoval = 0x1E;
constexpr uint8_t ReadCapacity = 0x25;
constexpr uint8_t Read10 = 0x28;
constexpr uint8_t Write10 = 0x2A;
constexpr uint8_t SynchronizeCache = 0x35;
constexpr uint8_t ReadSubChannel = 0x42;
constexpr uint8_t ReadToc = 0x43;
constexpr uint8_t GetConfiguration = 0x46;
constexpr uint8_t GetEventStatus = 0x4A;
constexpr uint8_t ReadDiscInformation = 0x51;
constexpr uint8_t ReadTrackInformation = 0x52;
constexpr uint8_t SendOpc = 0x54;
constexpr uint8_t ModeSelect10 = 0x55;
constexpr uint8_t ModeSense10 = 0x5A;
constexpr uint8_t CloseTrackSession = 0x5B;
constexpr uint8_t ReadBufferCapacity = 0x5C;
constexpr uint8_t SendCueSheet = 0x5D;
constexpr uint8_t Blank = 0xA1;
constexpr uint8_t ReadDvdStructure = 0xAD;
constexpr uint8_t ReadCdMsf = 0xB9;
constexpr uint8_t SetCdSpeed = 0xBB;
constexpr uint8_t ReadCd = 0xBE;
} // namespace opcode

// Each triple is a sense key, an ASC and an ASCQ.
constexpr Sense NoMedium{0x02, 0x3A, 0x00};
constexpr Sense TrayOpen{0x02, 0x3A, 0x02};
constexpr Sense MediumMayHaveChanged{0x06, 0x28, 0x00};
constexpr Sense InvalidOperationCode{0x05, 0x20, 0x00};
constexpr Sense BlockOutOfRange{0x05, 0x21, 0x00};
constexpr Sense InvalidFieldInCdb{0x05, 0x24, 0x00};
constexpr Sense InvalidFieldInParameterList{0x05, 0x26, 0x00};
constexpr Sense ParameterListLengthError{0x05, 0x1A, 0x00};
constexpr Sense IncompatibleMedium{0x05, 0x30, 0x02};
constexpr Sense CannotWriteMedium{0x05, 0x30, 0x05};
constexpr Sense SavingNotSupported{0x05, 0x39, 0x00};
constexpr Sense RemovalPrevented{0x05, 0x53, 0x02};
constexpr Sense IllegalModeForTrack{0x05, 0x64, 0x00};

// The length of a command block by its operation code's group.
constexpr std::size_t blockLength(uint8_t operationCode)
{
    // The group is the top three bits: 0x28 gives group 1 and 10 bytes, 0xBE gives group 5 and 12
    // bytes, and groups 3, 6 and 7 give 1.
    switch (operationCode >> 5) {
    case 0: return 6;
    case 1:
    case 2: return 10;
    case 4: return 16;
    case 5: return 12;
    default: return 1;
    }
}

// A field of the block, most significant byte first.
inline uint32_t bigEndian(std::span<const uint8_t> cdb, std::size_t at, int bytes)
{
    uint32_t value = 0;
    // Bytes beyond the block read as zero, so a short block cannot be overrun.
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | (at + i < cdb.size() ? cdb[at + i] : 0);
    return value;
}

constexpr int32_t msfToLba(uint8_t minute, uint8_t second, uint8_t frame)
{
    // 75 frames a second and 4500 a minute, less the 150 frames of two seconds: 00:02:00 gives 0,
    // and 01:00:00 gives 4350.
    return minute * 4500 + second * 75 + frame - 150;
}

} // namespace cdrom::simulated
