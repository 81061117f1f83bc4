#pragma once
// Multi-byte fields of MMC replies: most significant byte first.

#include <QByteArray>
#include <cstdint>

namespace cdrom {

inline void appendBigEndian(QByteArray& out, uint32_t value, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out.append(char(value >> shift & 0xFF));
}

inline void putBigEndian(QByteArray& out, int at, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out[at + i] = char(value >> 8 * (bytes - 1 - i) & 0xFF);
}

// A reply's leading length field: how many bytes follow it.
inline void setReplyLength(QByteArray& reply, int lengthBytes)
{
    putBigEndian(reply, 0, uint32_t(reply.size() - lengthBytes), lengthBytes);
}

} // namespace cdrom
