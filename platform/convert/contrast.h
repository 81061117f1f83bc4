#pragma once
// How well one colour stands out from another, by the contrast ratio of relative luminances:
// 1:1 for equal colours up to 21:1 for black on white. 3:1 is the least a caption or a control's
// picture needs to be made out.

#include <QColor>

namespace convert {

inline constexpr double readableContrast = 3.0;

double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& a, const QColor& b);

// The caption colour for a face: `wanted` when it stands out from the face by 3:1, otherwise
// whichever of black and white stands out more.
QColor readableOn(const QColor& face, const QColor& wanted);

} // namespace convert
