#pragma once
// Building blocks of the controls' generated pictures. Every picture is opaque 32-bit RGB,
// so copying one onto a control's image is a plain copy of its pixels.

#include <QImage>
#include <QSize>

namespace controls {

// The picture turned a quarter to the left: its right end becomes the top, its left end the
// bottom, its top row the left column.
QImage quarterTurnLeft(const QImage& picture);

// A raised knob with a dark outline, light upper and left edges, dark lower and right
// edges, and grip lines running across its direction of travel.
QImage raisedKnob(QSize size, Qt::Orientation travel);

} // namespace controls
