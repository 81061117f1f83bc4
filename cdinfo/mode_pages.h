#pragma once
// Mode pages: reading one page through MODE SENSE(10), and the parameter lists sent through MODE
// SELECT(10), each an 8-byte mode header followed by one page.

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

namespace tolvane {

// The bytes of a page (current values, no block descriptors) read into a buffer of `bufferSize`:
// what follows the header and any block descriptors, cut at the mode data length the drive
// announced and at the buffer. Nothing when the command fails.
std::optional<std::vector<uint8_t>> ReadModePage(const QByteArray& DriveID, uint8_t page, std::size_t bufferSize);

// Page 0x05: write type, test write, buffer-underrun protection, track mode, data block type,
// multi-session and the audio pause length. The drive refuses what it cannot write.
bool SetWriteParameters(const QByteArray& DriveID, bool testWrite, bool bufferUnderrunProtection, uint16_t pauseLength,
                        uint8_t writeType, uint8_t trackMode, uint8_t dataBlockType, bool multiSession);
// Page 0x0D: the inactivity-timer multiplier.
bool SetSpinDownTimer(const QByteArray& DriveID, uint8_t multiplier);
// Page 0x01: read continuously without error correction, or only without correction.
bool SetErrorRecoveryRC(const QByteArray& DriveID);
bool SetErrorRecoveryDCR(const QByteArray& DriveID);

} // namespace tolvane
