#pragma once
// Writing blocks to a drive whose write buffer may be full: the write is tried again while the
// buffer is busy draining, with the event loop turning between the tries.

#include <QByteArray>
#include <cstdint>
#include <span>

namespace tolvane {

// WRITE(10) of the blocks, retried every 50 ms while the drive's buffer holds data. Gives up on a
// write error (sense key 3, code 0x0C), after the 21st failed try, when the buffer capacity cannot be
// read, and when the buffer is empty or has no length (another failure than a full buffer).
bool WriteWhenBufferFree(const QByteArray& DriveID, int32_t LBA, uint16_t blocks, std::span<uint8_t> buffer);

} // namespace tolvane
