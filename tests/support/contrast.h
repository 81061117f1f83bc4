#pragma once
// Whether a picture can be seen against a colour, measured on pixels with the program's own
// contrast ratio (platform/convert/contrast.h).

#include "platform/convert/contrast.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <optional>

using convert::contrastRatio;
using convert::relativeLuminance;

// The number of the picture's pixels that stand out from `against` by at least `ratio`.
inline int pixelsStandingOut(const QImage& picture, const QColor& against, double ratio = convert::readableContrast)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += contrastRatio(picture.pixelColor(x, y), against) >= ratio;
    return count;
}

// A caption as drawn on a face: the face is the commonest colour of the row through the
// caption's middle, beside the caption where the face shows there; the ink is the caption's pixel
// that stands out from the face most, and `strokes` counts its pixels standing out by 3:1.
struct DrawnCaption {
    QColor face;
    QColor ink;
    double ratio = 1.0;
    int strokes = 0;
};

inline DrawnCaption drawnCaption(const QImage& picture, const QRect& face, const QRect& caption)
{
    const auto commonest = [&](bool besideOnly) {
        QHash<QRgb, int> counts;
        const int y = caption.center().y();
        for (int x = face.left(); x <= face.right(); ++x)
            if (!besideOnly || x < caption.left() || x > caption.right())
                ++counts[picture.pixel(x, y)];
        QRgb found = picture.pixel(caption.center());
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most) {
                most = it.value();
                found = it.key();
            }
        return most > 0 ? std::optional<QColor>(QColor::fromRgb(found)) : std::nullopt;
    };
    DrawnCaption drawn;
    drawn.face = commonest(true).value_or(commonest(false).value_or(QColor()));
    drawn.ink = drawn.face;
    const QImage part = picture.copy(caption);
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x) {
            const double ratio = contrastRatio(part.pixelColor(x, y), drawn.face);
            if (ratio > drawn.ratio) {
                drawn.ratio = ratio;
                drawn.ink = part.pixelColor(x, y);
            }
        }
    drawn.strokes = pixelsStandingOut(part, drawn.face);
    return drawn;
}

// A caption as drawn over a picture, from the shown pixels and the picture's own under them: the
// ink is the caption's pixel that stands out most from the picture at its place, and `strokes`
// counts the caption's pixels standing out so from the picture at theirs; `share` is the part of
// the picture under the whole control that the ink stands out from by 3:1, as the control may show
// any text.
struct DrawnOverPicture {
    QColor ink;
    double share = 0.0;
    int strokes = 0;
};

inline DrawnOverPicture drawnOverPicture(const QImage& shown, const QImage& picture, const QRect& caption)
{
    DrawnOverPicture drawn;
    double most = 0.0;
    for (int y = caption.top(); y <= caption.bottom(); ++y)
        for (int x = caption.left(); x <= caption.right(); ++x) {
            const double ratio = contrastRatio(shown.pixelColor(x, y), picture.pixelColor(x, y));
            drawn.strokes += ratio >= convert::readableContrast;
            if (ratio > most) {
                most = ratio;
                drawn.ink = shown.pixelColor(x, y);
            }
        }
    drawn.share = convert::shareStandingOut(picture, drawn.ink);
    return drawn;
}
