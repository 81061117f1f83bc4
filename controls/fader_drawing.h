#pragma once
// The fader's arithmetic and groove, in its own pixels (x to the right, y downwards). The
// vertical scale runs from Max at the top to 0 at the bottom, the horizontal one from 0 at
// the left to Max at the right.

#include <QImage>
#include <QPoint>
#include <QSize>
#include <cstdint>

namespace controls {

// What the layout rule fixes; each orientation keeps its fields while the other is laid out.
struct FaderLayout {
    int VertLength = 0; // the groove's last row
    int VertTravel = 0;
    int HorzLength = 0; // the groove's last column
    int HorzTravel = 0;
};

// The layout rule's fields for the control's current size.
void layOut(FaderLayout& layout, bool vertical, bool largeButton, QSize size);

// Pixels per unit of the scale; 0 when the scale is empty (Max of 0 or less).
double oneIncrement(const FaderLayout& layout, bool vertical, bool largeButton, int max);

// Where the button's top left corner goes for `v`, which lies within 0..max.
QPoint buttonPlace(bool vertical, bool largeButton, int v, int max, double increment);

// The value under the pointer, before the redraw brings it into 0..max.
int16_t valueFromPointer(bool vertical, bool largeButton, QPointF pointer, int max, double increment);

struct GrooveMarks {
    quint32 background = 0;
    bool tickMarks = false;
    int tickSpacing = 0; // no tick marks unless positive
    bool halfMark = false;
    quint32 halfMarkColor = 0;
};

// Clears the canvas and draws the groove outline, tick marks, half mark and slot.
// `length` is the groove's last row (vertical) or column (horizontal).
void drawGroove(QImage& canvas, bool vertical, int length, const GrooveMarks& marks);

} // namespace controls
