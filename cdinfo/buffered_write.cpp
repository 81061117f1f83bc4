/*
 * Retries each failed WRITE(10) only while a full drive buffer could still drain: a READ BUFFER
 * CAPACITY follows the failure, and a buffer still holding data earns another try after the pause.
 */
#include "cdinfo/buffered_write.h"

#include "cdinfo/cls_cdrom.h"
#include "cdinfo/mmc_commands.h"
#include "cdinfo/mod_mmc.h"
#include "cdinfo/reply_fields.h"

#include <QCoreApplication>
#include <array>

namespace tolvane {
namespace {

constexpr int MostFailedTries = 21;
constexpr int RetryPauseMs = 50;

// Reads the sense of the last command from the shared transport, so it must run straight after the
// failed write, before any other command replaces that sense.
bool writeError(const clsCDROM& transport)
{
    return transport.LastSK() == 0x03 && transport.LastASC() == 0x0C;
}

} // namespace

bool WriteWhenBufferFree(const QByteArray& DriveID, int32_t LBA, uint16_t blocks, std::span<uint8_t> buffer)
{
    for (int failed = 1;; ++failed) {
        if (CmdWrite10(DriveID, LBA, blocks, buffer))
            return true;
        if (writeError(CDROM()) || failed == MostFailedTries)
            return false;
        std::array<uint8_t, 12> capacity{};
        if (!CmdReadBufferCapacity(DriveID, capacity))
            return false;
        const uint32_t length = fieldAt(capacity, 4, 4);
        const uint32_t blank = fieldAt(capacity, 8, 4);
        if (length == 0 || blank >= length)
            return false;
        Sleep(RetryPauseMs);
        QCoreApplication::processEvents();
    }
}

} // namespace tolvane
