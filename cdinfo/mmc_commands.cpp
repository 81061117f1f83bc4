/*
 * Wraps each MMC command in a function that builds its command block and sends it with a data
 * buffer through CDROM().ExecCMD. Each function returns whether the command succeeded. For
 * commands with an allocation length, fitting first trims the buffer to what the length field can
 * express. withLength then writes that trimmed size into the block, so the length sent and the
 * span transferred agree. Each command picks its own timeout, direction and long-wait flag.
 */
#include "cdinfo/mmc_commands.h"

#include "cdinfo/cls_cdrom.h"
#include "cdinfo/mmc_blocks.h"
#include "cdinfo/reply_fields.h"

#include <algorithm>
#include <array>

namespace tolvane {
namespace {

using cdrom::Direction;

// Passed to ExecCMD as its long-wait flag; each command chooses it.
constexpr bool LongWait = true;
// Timeouts in ExecCMD's units; blanking gets by far the longest.
constexpr int ShortTimeout = 5;
constexpr int ReadTimeout = 10;
constexpr int ReadCdTimeout = 40;
constexpr int BlankTimeout = 5000;

// A zero-filled command block of N bytes with its operation code in byte 0; set and field return
// the block so calls chain.
template <std::size_t N>
struct Block {
    std::array<uint8_t, N> bytes{};

    explicit Block(uint8_t operationCode) { bytes[0] = operationCode; }
    Block& set(std::size_t at, uint8_t value)
    {
        bytes[at] = value;
        return *this;
    }
    // Writes the low `width` bytes of value, most significant first: 0x012345 with width 3 at byte
    // 6 fills bytes 6 to 8 with 01 23 45.
    Block& field(std::size_t at, uint32_t value, int width)
    {
        for (int i = 0; i < width; ++i)
            bytes[at + std::size_t(i)] = uint8_t(value >> 8 * (width - 1 - i) & 0xFF);
        return *this;
    }
};

// As much of the buffer as a length field of `width` bytes can name.
std::span<uint8_t> fitting(std::span<uint8_t> buffer, int width)
{
    // Width 1 allows 255 bytes, width 2 allows 65535 and width 3 allows 16777215; a 300-byte
    // buffer with width 1 is cut to 255.
    const std::size_t most = (std::size_t(1) << 8 * width) - 1;
    return buffer.first(std::min(buffer.size(), most));
}

template <std::size_t N>
bool run(const QByteArray& driveId, const Block<N>& block, bool longWait, Direction direction,
         std::span<uint8_t> buffer, int timeout)
{
    return CDROM().ExecCMD(driveId, block.bytes, longWait, direction, buffer, timeout);
}

template <std::size_t N>
bool runWithoutData(const QByteArray& driveId, const Block<N>& block, bool longWait, Direction direction, int timeout)
{
    return run(driveId, block, longWait, direction, {}, timeout);
}

// The length comes from the buffer's size, so callers pass a buffer that fitting has already
// trimmed.
template <std::size_t N>
Block<N> withLength(uint8_t operationCode, std::size_t at, std::span<uint8_t> buffer, int width)
{
    return Block<N>(operationCode).field(at, uint32_t(buffer.size()), width);
}

} // namespace

bool CmdInquiry(const QByteArray& DriveID, std::span<uint8_t> buffer, bool longWait, int timeout)
{
    // The INQUIRY length is one byte, so at most 255 bytes are asked for.
    buffer = fitting(buffer, 1);
    return CDROM().ExecCMD(DriveID, mmc::inquiry(uint8_t(buffer.size())), longWait, Direction::In, buffer, timeout);
}

bool CmdModeSense10(const QByteArray& DriveID, uint8_t page, std::span<uint8_t> buffer, bool noBlockDescriptors,
                    bool currentValues)
{
    buffer = fitting(buffer, 2);
    auto block = withLength<10>(0x5A, 7, buffer, 2);
    // Byte 1 bit 3 asks for no block descriptors; page control 0x80 in byte 2 asks for the default
    // values instead of the current ones.
    block.set(1, noBlockDescriptors ? 0x08 : 0x00).set(2, uint8_t(page | (currentValues ? 0x00 : 0x80)));
    return run(DriveID, block, !LongWait, Direction::In, buffer, ShortTimeout);
}

bool CmdModeSelect10(const QByteArray& DriveID, std::span<uint8_t> buffer)
{
    buffer = fitting(buffer, 2);
    auto block = withLength<10>(0x55, 7, buffer, 2);
    // The page format bit, needed for the parameter list to be read as mode pages.
    block.set(1, 0x10); // page format
    return run(DriveID, block, LongWait, Direction::Out, buffer, ShortTimeout);
}

bool CmdGetEventStatus(const QByteArray& DriveID, uint8_t classRequest, std::span<uint8_t> buffer)
{
    buffer = fitting(buffer, 1);
    auto block = withLength<10>(0x4A, 8, buffer, 1);
    block.set(1, 0x01).set(4, classRequest); // polled
    return run(DriveID, block, !LongWait, Direction::In, buffer, ShortTimeout);
}

bool CmdReadDiscInfo(const QByteArray& DriveID, std::span<uint8_t> buffer)
{
    buffer = fitting(buffer, 2);
    return run(DriveID, withLength<10>(0x51, 7, buffer, 2), !LongWait, Direction::In, buffer, ReadTimeout);
}

bool CmdGetConfiguration(const QByteArray& DriveID, uint16_t startingFeature, uint8_t requestType,
                         std::span<uint8_t> buffer)
{
    buffer = fitting(buffer, 2);
    auto block = withLength<10>(0x46, 7, buffer, 2);
    // The request type goes in byte 1 and the starting feature in bytes 2 and 3.
    block.set(1, requestType).field(2, startingFeature, 2);
    return run(DriveID, block, !LongWait, Direction::In, buffer, ReadTimeout);
}

bool CmdReadBufferCapacity(const QByteArray& DriveID, std::span<uint8_t> buffer)
{
    buffer = fitting(buffer, 1);
    return run(DriveID, withLength<10>(0x5C, 8, buffer, 1), !LongWait, Direction::In, buffer, ShortTimeout);
}

bool CmdLockTray(const QByteArray& DriveID)
{
    // Byte 4 bit 0 set prevents removal; the unlock block leaves it 0.
    return runWithoutData(DriveID, Block<6>(0x1E).set(4, 0x01), !LongWait, Direction::In, ShortTimeout);
}

bool CmdUnlockTray(const QByteArray& DriveID)
{
    return runWithoutData(DriveID, Block<6>(0x1E), !LongWait, Direction::In, ShortTimeout);
}

bool CmdLoadTray(const QByteArray& DriveID)
{
    // Byte 4 0x03 sets load-eject and start, which loads; 0x02 sets load-eject without start,
    // which ejects.
    return runWithoutData(DriveID, Block<6>(0x1B).set(4, 0x03), !LongWait, Direction::In, ShortTimeout);
}

bool CmdEjectTray(const QByteArray& DriveID)
{
    return runWithoutData(DriveID, Block<6>(0x1B).set(4, 0x02), !LongWait, Direction::In, ShortTimeout);
}

bool CmdSyncCache(const QByteArray& DriveID)
{
    return runWithoutData(DriveID, Block<10>(0x35), LongWait, Direction::Out, ShortTimeout);
}

bool CmdBlank(const QByteArray& DriveID, uint8_t blankingType, bool wait)
{
    // Bit 4 of byte 1 makes the drive return at once when the caller will not wait; the blanking
    // type sits in the low bits.
    const Block<12> block = Block<12>(0xA1).set(1, uint8_t(blankingType | (wait ? 0x00 : 0x10)));
    return runWithoutData(DriveID, block, !LongWait, Direction::Out, BlankTimeout);
}

bool CmdSendOPC(const QByteArray& DriveID, bool doOPC, std::span<uint8_t> buffer)
{
    buffer = fitting(buffer, 1);
    auto block = withLength<10>(0x54, 8, buffer, 1);
    block.set(1, doOPC ? 0x01 : 0x00);
    return run(DriveID, block, LongWait, Direction::Out, buffer, ShortTimeout);
}

bool CmdCloseTrackSession(const QByteArray& DriveID, uint8_t closeFunction, uint8_t trackNumber)
{
    const Block<10> block = Block<10>(0x5B).set(2, closeFunction).set(5, trackNumber);
    return runWithoutData(DriveID, block, LongWait, Direction::Out, ShortTimeout);
}

bool CmdSendCueSheet(const QByteArray& DriveID, std::span<uint8_t> cueSheet)
{
    // The cue sheet length is three bytes at 6, so up to 16777215 bytes are sent.
    cueSheet = fitting(cueSheet, 3);
    return run(DriveID, withLength<10>(0x5D, 6, cueSheet, 3), LongWait, Direction::Out, cueSheet, ShortTimeout);
}

bool CmdReadCDMSF(const QByteArray& DriveID, uint8_t startMinute, uint8_t startSecond, uint8_t startFrame,
                  uint8_t endMinute, uint8_t endSecond, uint8_t endFrame, std::span<uint8_t> buffer, uint8_t flags,
                  uint8_t subChannel)
{
    // No allocation length is written, so the transfer is sized by the buffer as given.
    Block<12> block(0xB9);
    block.set(3, startMinute).set(4, startSecond).set(5, startFrame);
    block.set(6, endMinute).set(7, endSecond).set(8, endFrame);
    block.set(9, flags).set(10, subChannel);
    return run(DriveID, block, !LongWait, Direction::In, buffer, ReadTimeout);
}

bool CmdReadCD(const QByteArray& DriveID, int32_t LBA, uint32_t blocks, std::span<uint8_t> buffer, uint8_t flags,
               uint8_t subChannel)
{
    Block<12> block(0xBE);
    // A negative LBA is written as its two's complement: -150 becomes FF FF FF 6A; the block count
    // takes three bytes at 6.
    block.field(2, uint32_t(LBA), 4).field(6, blocks, 3).set(9, flags).set(10, subChannel);
    return run(DriveID, block, !LongWait, Direction::In, buffer, ReadCdTimeout);
}

bool CmdRead10(const QByteArray& DriveID, int32_t LBA, std::span<uint8_t> buffer, uint16_t blocks)
{
    const Block<10> block = Block<10>(0x28).field(2, uint32_t(LBA), 4).field(7, blocks, 2);
    return run(DriveID, block, !LongWait, Direction::In, buffer, ShortTimeout);
}

bool CmdWrite10(const QByteArray& DriveID, int32_t LBA, uint16_t blocks, std::span<uint8_t> buffer)
{
    const Block<10> block = Block<10>(0x2A).field(2, uint32_t(LBA), 4).field(7, blocks, 2);
    return run(DriveID, block, LongWait, Direction::Out, buffer, ShortTimeout);
}

bool CmdReadSubChannel(const QByteArray& DriveID, bool msf, bool subQ, uint8_t format, uint8_t track,
                       std::span<uint8_t> buffer)
{
    buffer = fitting(buffer, 2);
    auto block = withLength<10>(0x42, 7, buffer, 2);
    // Byte 1 bit 1 asks for MSF addresses and byte 2 bit 6 for Q sub-channel data; the track goes
    // in byte 6.
    block.set(1, msf ? 0x02 : 0x00).set(2, subQ ? 0x40 : 0x00).set(3, format).set(6, track);
    return run(DriveID, block, !LongWait, Direction::In, buffer, ShortTimeout);
}

bool CmdReadTrackInfo(const QByteArray& DriveID, uint8_t addressType, uint32_t number, std::span<uint8_t> buffer)
{
    buffer = fitting(buffer, 2);
    auto block = withLength<10>(0x52, 7, buffer, 2);
    // The address type goes in byte 1 and the LBA or track number in bytes 2 to 5.
    block.set(1, addressType).field(2, number, 4);
    return run(DriveID, block, !LongWait, Direction::In, buffer, ShortTimeout);
}

bool CmdReadDVDStructure(const QByteArray& DriveID, uint32_t address, uint8_t layer, uint8_t format,
                         std::span<uint8_t> buffer)
{
    buffer = fitting(buffer, 2);
    auto block = withLength<12>(0xAD, 8, buffer, 2);
    // The address goes in bytes 2 to 5, the layer in byte 6 and the format in byte 7, ahead of the
    // length at 8.
    block.field(2, address, 4).set(6, layer).set(7, format);
    return run(DriveID, block, !LongWait, Direction::In, buffer, ReadTimeout);
}

bool CmdSetCDSpeed(const QByteArray& DriveID, uint32_t readSpeed, uint32_t writeSpeed, bool CAV)
{
    // Speeds above 65534 become 0xFFFF, which asks the drive for its highest speed: 70000 is sent
    // as 0xFFFF.
    const auto speedField = [](uint32_t speed) { return speed > 65534 ? 0xFFFFu : speed; };
    Block<12> block(0xBB);
    block.set(1, CAV ? 0x01 : 0x00).field(2, speedField(readSpeed), 2).field(4, speedField(writeSpeed), 2);
    return runWithoutData(DriveID, block, !LongWait, Direction::Out, ShortTimeout);
}

double CmdReadCapacity(const QByteArray& DriveID)
{
    // The reply holds the last block's address in bytes 0 to 3 and the block length in bytes 4 to
    // 7.
    std::array<uint8_t, 8> answer{};
    if (!run(DriveID, Block<10>(0x25), !LongWait, Direction::In, answer, ReadTimeout))
        return -1;
    // The last block's address counts one block less than the disc holds. A drive that names no
    // block length reads the 2048-byte blocks of a data disc.
    const uint32_t blockLength = fieldAt(answer, 4, 4) != 0 ? fieldAt(answer, 4, 4) : 2048;
    // A last address of 359999 with 2048-byte blocks gives 360000 × 2048 = 737280000 bytes.
    return (double(fieldAt(answer, 0, 4)) + 1) * blockLength;
}

} // namespace tolvane
