/*
 * Builds fixed-size command blocks as zero-filled arrays with the operation code in byte 0,
 * leaving the sending to callers.
 */
#include "cdinfo/mmc_blocks.h"

namespace tolvane::mmc {

Block6 testUnitReady()
{
    return {};
}

Block6 inquiry(uint8_t allocationLength)
{
    Block6 block{};
    block[0] = 0x12;
    block[4] = allocationLength;
    return block;
}

Block10 readToc(uint8_t format, bool msf, uint8_t startingTrack, uint16_t allocationLength)
{
    Block10 block{};
    block[0] = 0x43;
    block[1] = msf ? 0x02 : 0x00;
    block[2] = format;
    block[6] = startingTrack;
    // The allocation length goes most significant byte first into bytes 7 and 8: 804 becomes 0x03
    // and 0x24.
    block[7] = static_cast<uint8_t>(allocationLength >> 8);
    block[8] = static_cast<uint8_t>(allocationLength & 0xFF);
    return block;
}

} // namespace tolvane::mmc
