#pragma once
// Whether a picture can be seen against a colour, by the contrast ratio of relative luminances
// (1:1 for equal colours up to 21:1 for black on white; 3:1 is the least a control's picture
// needs to be made out).

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>

inline double relativeLuminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

inline double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The number of the picture's pixels that stand out from `against` by at least `ratio`.
inline int pixelsStandingOut(const QImage& picture, const QColor& against, double ratio = 3.0)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += contrastRatio(picture.pixelColor(x, y), against) >= ratio;
    return count;
}
