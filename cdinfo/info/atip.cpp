/*
 * Reads the ATIP with READ TOC format 4 into a fixed 28-byte reply. Its rewritable flag (bit 6 of
 * byte 6) and the two start times come from fixed offsets.
 */
#include "cdinfo/info/atip.h"

#include "cdinfo/mod_mmc.h"
#include "cdinfo/reply_fields.h"

namespace tolvane {

Atip atipOf(std::span<const uint8_t> reply)
{
    Atip atip;
    atip.rewritable = byteAt(reply, 6) & 0x40;
    for (std::size_t i = 0; i < 3; ++i) {
        atip.leadIn[i] = byteAt(reply, 8 + i);
        atip.lastLeadOut[i] = byteAt(reply, 12 + i);
    }
    return atip;
}

std::optional<Atip> ReadATIP(const QByteArray& DriveID)
{
    std::array<uint8_t, 28> reply{};
    if (!CmdReadTOC(DriveID, 4, true, 0, reply))
        return std::nullopt;
    return atipOf(reply);
}

} // namespace tolvane
