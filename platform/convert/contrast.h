#pragma once
// How well one colour stands out from another, by the contrast ratio of relative luminances:
// 1:1 for equal colours up to 21:1 for black on white. 3:1 is the least a caption or a control's
// picture needs to be made out.

#include <QColor>
#include <QImage>

namespace convert {

inline constexpr double readableContrast = 3.0;
// Over a picture a caption is read where it stands out from nearly all of what lies under it: a
// few stray pixels of a like colour do not hide a word.
inline constexpr double readableShare = 0.9;

double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& a, const QColor& b);

// The caption colour for a face: `wanted` when it stands out from the face by 3:1, otherwise
// whichever of black and white stands out more.
QColor readableOn(const QColor& face, const QColor& wanted);

// The share, 0 to 1, of the picture's pixels that `colour` stands out from by 3:1 (1 for an
// empty picture).
double shareStandingOut(const QImage& picture, const QColor& colour);

// The caption colour over a picture: `wanted` when it stands out by 3:1 from the readable share
// of the picture's pixels, otherwise whichever of black and white stands out from more of them.
QColor readableOver(const QImage& picture, const QColor& wanted);

} // namespace convert
