#pragma once
// The slider's arithmetic along its bar, in pixels: where the handle stands for a value,
// what a pointer position means while dragging, and the colour of the filled part.
// Horizontally the bar runs from Min at the left to Max at the right; vertically from Min
// at the bottom to Max at the top.

#include <QtGlobal>
#include <cstdint>

namespace controls {

// The bar's length and the lengths along it of its end caps and handle. `firstCap` is the
// left cap (horizontal) or the bottom cap (vertical), `secondCap` the right or top cap.
struct BarLayout {
    bool vertical = false;
    double length = 0;
    double firstCap = 0, secondCap = 0, handle = 0;

    // How far the handle travels; the resize rule keeps it at least one handle long.
    double travel() const { return length - firstCap - secondCap - handle; }
};

// Where the handle stands for `value`, worked out in the three rounded steps the control
// has always used: horizontally the handle's left edge, vertically its top edge counted
// upwards from the bottom edge.
int handlePosFromValue(const BarLayout& bar, int value, int min, int max);

// One drag step: the value the pointer gives, the pointer held within the handle's reach,
// and the handle position that centres the handle on it.
struct DragStep {
    int value;       // already within min..max
    float pointer;   // the pointer after the clamp, in pixels
    float handlePos; // as handlePosFromValue counts it, before rounding
};
DragStep dragStep(const BarLayout& bar, float pointer, int min, int max);

// The red, green and blue bytes of a colour number (red in the low byte); the fourth byte
// is ignored.
int16_t RedOf(quint32 colour);
int16_t GreenOf(quint32 colour);
int16_t BlueOf(quint32 colour);

struct ColourComponents {
    float red = 0, green = 0, blue = 0;
};
ColourComponents componentsOf(quint32 colour);

// The filled part's colour, blended from `first` at Min to `second` at Max: by the value, or
// by where the pointer put the handle. Each component is held to 0..255 and rounded.
quint32 bandColourFromValue(const ColourComponents& first, const ColourComponents& second, int value,
                            int min, int max);
quint32 bandColourFromHandle(const ColourComponents& first, const ColourComponents& second,
                             const BarLayout& bar, float handlePos);

} // namespace controls
