#pragma once
// Screen size in twips, the unit every layout of the program is written in.

#include <QSize>

namespace screen {

constexpr int twipsPerPixel = 15;

// The primary screen in pixels; BRISELA_SCREEN=WxH overrides it.
QSize sizePixels();
int widthTwips();
int heightTwips();

constexpr int toPixels(int twips) { return twips / twipsPerPixel; }
constexpr int toTwips(int pixels) { return pixels * twipsPerPixel; }

} // namespace screen
