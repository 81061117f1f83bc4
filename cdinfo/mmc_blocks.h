#pragma once
// MMC command blocks, zero-filled, multi-byte fields most significant byte first.

#include <array>
#include <cstdint>

namespace tolvane::mmc {

using Block6 = std::array<uint8_t, 6>;
using Block10 = std::array<uint8_t, 10>;

// TEST UNIT READY: six zero bytes.
Block6 testUnitReady();

// INQUIRY of the standard data, with the allocation length.
Block6 inquiry(uint8_t allocationLength);

// READ TOC/PMA/ATIP: format 0 table of contents, 2 full table, 4 ATIP, 5 CD-TEXT; the starting
// track is the session number in the formats that count sessions.
Block10 readToc(uint8_t format, bool msf, uint8_t startingTrack, uint16_t allocationLength);

} // namespace tolvane::mmc
