/*
 * Reads and writes the key, ASC and ASCQ in either sense format.
 */
#include "platform/cdrom/sense.h"

namespace cdrom {

Sense decodeSense(std::span<const uint8_t> data)
{
    if (data.empty())
        return {};
    // Bytes past the end of short sense data read as zero.
    const auto at = [&](std::size_t i) -> uint8_t { return i < data.size() ? data[i] : 0; };
    // The 0x7F mask drops the top "valid" bit, so 0xF0 reads as 0x70.
    switch (data[0] & 0x7F) {
    case 0x70:
    case 0x71:
        return {static_cast<uint8_t>(at(2) & 0x0F), at(12), at(13)};
    case 0x72:
    case 0x73:
        return {static_cast<uint8_t>(at(1) & 0x0F), at(2), at(3)};
    default:
        return {};
    }
}

std::vector<uint8_t> encodeSense(const Sense& sense, SenseFormat format)
{
    if (format == SenseFormat::Descriptor)
        return {0x72, static_cast<uint8_t>(sense.key & 0x0F), sense.asc, sense.ascq, 0, 0, 0, 0};
    std::vector<uint8_t> fixed(18, 0);
    fixed[0] = 0x70;
    fixed[2] = sense.key & 0x0F;
    fixed[7] = 10; // additional sense length: bytes 8 to 17
    fixed[12] = sense.asc;
    fixed[13] = sense.ascq;
    return fixed;
}

} // namespace cdrom
