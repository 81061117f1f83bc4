/*
 * Lists the WMA codecs and their bit rates by index, and turns a pair of indexes back into an
 * encoder name and bit rate. Both codecs offer the same bit rate list, so format index i is
 * BitRates[i] for either.
 */
#include "ripmate/wma_formats.h"

#include <array>

namespace ripmate {
namespace {

struct Codec {
    const char* name;
    const char* encoder;
};

constexpr std::array Codecs{Codec{"Windows Media Audio 1", "wmav1"}, Codec{"Windows Media Audio 2", "wmav2"}};
constexpr std::array BitRates{32, 48, 64, 96, 128, 160, 192, 256, 320};

bool validCodec(int index)
{
    // Indexes outside the array give an empty list or nothing rather than a read past its end.
    return index >= 0 && index < int(Codecs.size());
}

} // namespace

QStringList wmaCodecNames()
{
    QStringList names;
    for (const Codec& codec : Codecs)
        names << QString::fromLatin1(codec.name);
    return names;
}

QStringList wmaFormatNames(int codecIndex)
{
    QStringList names;
    if (!validCodec(codecIndex))
        return names;
    for (int kbps : BitRates)
        names << QStringLiteral("%1 kbps, 44 kHz, stereo (A/V) CBR").arg(kbps);
    return names;
}

std::optional<WmaChoice> wmaChoice(int codecIndex, int formatIndex)
{
    if (!validCodec(codecIndex) || formatIndex < 0 || formatIndex >= int(BitRates.size()))
        return std::nullopt;
    // For example, codec 1 with format 4 gives "wmav2" at 128 kbps.
    return WmaChoice{Codecs[codecIndex].encoder, BitRates[formatIndex]};
}

} // namespace ripmate
