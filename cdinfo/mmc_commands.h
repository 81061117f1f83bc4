#pragma once
// The drive command set beyond a disc lookup: one procedure per SCSI/MMC command. Each fills a
// zero-filled command block (multi-byte fields most significant byte first), runs it on the
// module-wide transport and answers whether the drive completed it; the caller's buffer takes the
// data, and its size is exactly what the drive may transfer. A length field of the block that is
// narrower than the buffer says as much of it as fits, and only that much is handed on. None of these
// raises for a drive's failure: the sense values stay with the transport for the caller.

#include <QByteArray>
#include <cstdint>
#include <span>

namespace tolvane {

// INQUIRY of the standard data, as long as the buffer (at most 255 bytes).
bool CmdInquiry(const QByteArray& DriveID, std::span<uint8_t> buffer, bool longWait, int timeout);
bool CmdModeSense10(const QByteArray& DriveID, uint8_t page, std::span<uint8_t> buffer, bool noBlockDescriptors,
                    bool currentValues);
bool CmdModeSelect10(const QByteArray& DriveID, std::span<uint8_t> buffer);
bool CmdGetEventStatus(const QByteArray& DriveID, uint8_t classRequest, std::span<uint8_t> buffer);
bool CmdReadDiscInfo(const QByteArray& DriveID, std::span<uint8_t> buffer);
bool CmdGetConfiguration(const QByteArray& DriveID, uint16_t startingFeature, uint8_t requestType,
                         std::span<uint8_t> buffer);
bool CmdReadBufferCapacity(const QByteArray& DriveID, std::span<uint8_t> buffer);
bool CmdLockTray(const QByteArray& DriveID);
bool CmdUnlockTray(const QByteArray& DriveID);
bool CmdLoadTray(const QByteArray& DriveID);
bool CmdEjectTray(const QByteArray& DriveID);
bool CmdSyncCache(const QByteArray& DriveID);
// Without wait the drive is told to answer at once and blank on its own.
bool CmdBlank(const QByteArray& DriveID, uint8_t blankingType, bool wait);
bool CmdSendOPC(const QByteArray& DriveID, bool doOPC, std::span<uint8_t> buffer);
bool CmdCloseTrackSession(const QByteArray& DriveID, uint8_t closeFunction, uint8_t trackNumber);
bool CmdSendCueSheet(const QByteArray& DriveID, std::span<uint8_t> cueSheet);
bool CmdReadCDMSF(const QByteArray& DriveID, uint8_t startMinute, uint8_t startSecond, uint8_t startFrame,
                  uint8_t endMinute, uint8_t endSecond, uint8_t endFrame, std::span<uint8_t> buffer, uint8_t flags,
                  uint8_t subChannel);
bool CmdReadCD(const QByteArray& DriveID, int32_t LBA, uint32_t blocks, std::span<uint8_t> buffer, uint8_t flags,
               uint8_t subChannel);
bool CmdRead10(const QByteArray& DriveID, int32_t LBA, std::span<uint8_t> buffer, uint16_t blocks);
bool CmdWrite10(const QByteArray& DriveID, int32_t LBA, uint16_t blocks, std::span<uint8_t> buffer);
bool CmdReadSubChannel(const QByteArray& DriveID, bool msf, bool subQ, uint8_t format, uint8_t track,
                       std::span<uint8_t> buffer);
bool CmdReadTrackInfo(const QByteArray& DriveID, uint8_t addressType, uint32_t number, std::span<uint8_t> buffer);
bool CmdReadDVDStructure(const QByteArray& DriveID, uint32_t address, uint8_t layer, uint8_t format,
                         std::span<uint8_t> buffer);
// Speeds in KB/s; above 65534 the drive's maximum (0xFFFF).
bool CmdSetCDSpeed(const QByteArray& DriveID, uint32_t readSpeed, uint32_t writeSpeed, bool CAV);

// The disc's capacity in bytes: (last block address + 1) × block length; -1 when the command fails.
double CmdReadCapacity(const QByteArray& DriveID);

} // namespace tolvane
