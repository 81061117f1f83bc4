#pragma once
// The WMA codecs and formats the control offers, in index order: libavcodec's two WMA encoders,
// each at the constant bit rates it writes exactly at 44.1 kHz stereo.

#include <QStringList>
#include <optional>

namespace ripmate {

struct WmaChoice {
    const char* encoder = nullptr; // libavcodec's name
    int kbps = 0;
};

QStringList wmaCodecNames();
// No names for a codec index outside the list.
QStringList wmaFormatNames(int codecIndex);
// Nothing when either index is outside its list.
std::optional<WmaChoice> wmaChoice(int codecIndex, int formatIndex);

} // namespace ripmate
