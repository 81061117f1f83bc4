#pragma once
// Fields of a drive's reply, most significant byte first. A field that lies past the bytes at hand
// reads as zero, so a reply shorter than its layout is never read beyond its end.

#include <cstddef>
#include <cstdint>
#include <span>

namespace tolvane {

inline uint32_t fieldAt(std::span<const uint8_t> bytes, std::size_t at, int width)
{
    uint32_t value = 0;
    for (int i = 0; i < width; ++i) {
        const std::size_t index = at + std::size_t(i);
        value = value << 8 | (index < bytes.size() ? bytes[index] : 0);
    }
    return value;
}

inline uint8_t byteAt(std::span<const uint8_t> bytes, std::size_t at)
{
    return at < bytes.size() ? bytes[at] : 0;
}

// How many bytes of a reply hold data: what its leading length field of `width` bytes announces
// plus the field itself, but never more than the buffer holds.
inline std::size_t announcedLength(std::span<const uint8_t> bytes, int width)
{
    const std::size_t announced = std::size_t(fieldAt(bytes, 0, width)) + std::size_t(width);
    return announced < bytes.size() ? announced : bytes.size();
}

} // namespace tolvane
