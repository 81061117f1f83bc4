#pragma once
// Composing a slider's image from its skin: the strips stretched along the bar, the caps,
// then the handle. The filled part's colour is not painted with a brush: the seven band
// pixels of the one-pixel full strip are recoloured, and the stretch spreads them.

#include "controls/slider_geometry.h"
#include "controls/slider_skin.h"

#include <QImage>

namespace controls {

// The band of a strip: rows 6 to 12 of a horizontal strip, columns 6 to 12 of a vertical one.
constexpr int bandFirst = 6, bandLast = 12;

// Recolours the band of a one-pixel strip (horizontal strips are one column wide).
void paintStripBand(QImage& strip, quint32 colour);

// Clears the canvas and composes the bar with the handle at `pos` (handlePosFromValue's
// measure). The canvas keeps its size; what falls outside it is clipped.
void composeBar(QImage& canvas, const SliderSkin& skin, const BarLayout& bar, int pos);

} // namespace controls
