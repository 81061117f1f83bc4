#include "controls/slider_skin.h"

#include "controls/skin_painting.h"

#include <algorithm>
#include <cmath>

namespace {

// The bar runs across rows 4 to 14 of the horizontal pictures: an outer ring, a dark upper
// and a light lower edge, and the seven band rows 6 to 12 in between.
constexpr double barCentre = 9.5, ringRadius = 5.5, edgeRadius = 4.5, innerRadius = 3.5;
const QRgb outside = qRgb(0, 0, 0), ring = qRgb(104, 104, 104), upperEdge = qRgb(40, 40, 40),
           lowerEdge = qRgb(176, 176, 176), capFace = qRgb(136, 136, 136);

// The colour of a bar pixel that lies `along` pixels beyond the end of the straight part
// (0 inside it) and `across` pixels from the bar's centre line.
QRgb barPixel(double along, double across, QRgb inner)
{
    const double distance = std::hypot(along, across);
    if (distance > ringRadius)
        return outside;
    if (distance > edgeRadius)
        return ring;
    if (distance > innerRadius)
        return across < 0 ? upperEdge : lowerEdge;
    return inner;
}

QImage strip(QRgb band)
{
    QImage picture(1, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        picture.setPixel(0, y, barPixel(0, y + 0.5 - barCentre, band));
    return picture;
}

// A cap whose rounded end lies at x = 0 (roundedLeft) or at its right edge.
QImage cap(int width, bool roundedLeft)
{
    const double roundFrom = ringRadius + 0.5; // the straight part starts here, counted from the end
    QImage picture(width, 20, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        const double fromEnd = roundedLeft ? x + 0.5 : width - x - 0.5;
        const double along = std::max(0.0, roundFrom - fromEnd);
        for (int y = 0; y < 20; ++y)
            picture.setPixel(x, y, barPixel(along, y + 0.5 - barCentre, capFace));
    }
    return picture;
}

} // namespace

SliderSkin SliderSkin::standard()
{
    using controls::quarterTurnLeft;
    SliderSkin skin;
    skin.PicLeft = cap(11, true);
    skin.PicRight = cap(14, false);
    skin.PicHandle = controls::raisedKnob({19, 10}, Qt::Horizontal);
    skin.PicFullFill = strip(qRgb(200, 200, 0));
    skin.PicEmptyFill = strip(qRgb(56, 56, 56));
    // The vertical bar is the horizontal one turned left: its Max end at the top.
    skin.PicDown = quarterTurnLeft(skin.PicLeft);
    skin.PicUp = quarterTurnLeft(skin.PicRight);
    skin.PicHandle2 = controls::raisedKnob({10, 19}, Qt::Vertical);
    skin.PicFullFill2 = quarterTurnLeft(skin.PicFullFill);
    skin.PicEmptyFill2 = quarterTurnLeft(skin.PicEmptyFill);
    return skin;
}
