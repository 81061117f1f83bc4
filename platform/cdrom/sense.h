#pragma once
// Sense data: what a drive says about a failed command. Drives answer in the fixed format or,
// when asked to, in the descriptor format; both carry the same three values.

#include <cstdint>
#include <span>
#include <vector>

namespace cdrom {

struct Sense {
    uint8_t key = 0;  // sense key (low four bits)
    uint8_t asc = 0;  // additional sense code
    uint8_t ascq = 0; // additional sense code qualifier

    bool operator==(const Sense&) const = default;
};

enum class SenseFormat { Fixed, Descriptor };

// The three values of fixed (0x70/0x71) or descriptor (0x72/0x73) sense data; zeros for anything else.
Sense decodeSense(std::span<const uint8_t> data);

// Sense data for the values, current error, 18 bytes fixed or 8 bytes descriptor.
std::vector<uint8_t> encodeSense(const Sense& sense, SenseFormat format);

} // namespace cdrom
