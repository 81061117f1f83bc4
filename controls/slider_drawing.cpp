/*
 * Composes a slider's image in layers on a black canvas. The full and empty strips are stretched
 * so they meet at the handle's position, the end caps go over the strips' ends, and the handle
 * goes on top. paintStripBand recolours a strip in place, which is how the filled and empty
 * colours reach the image.
 */
#include "controls/slider_drawing.h"

#include "controls/whole_numbers.h"
#include "platform/convert/convert.h"

#include <QPainter>

namespace controls {

namespace {

// A plain nearest-neighbour stretch; a rectangle of no area draws nothing (a negative one
// would mirror the picture).
void stretch(QPainter& painter, const QRect& target, const QImage& picture)
{
    if (target.width() > 0 && target.height() > 0)
        painter.drawImage(target, picture);
}

void composeHorizontal(QPainter& painter, const SliderSkin& skin, const BarLayout& bar, int pos)
{
    const int capHeight = skin.PicLeft.height();
    // The full strip lies left of pos and the empty strip runs from pos to the bar's end; the caps
    // then cover both strips' ends.
    stretch(painter, QRect(0, 0, pos, capHeight), skin.PicFullFill);
    stretch(painter, QRect(pos, 0, nearestWhole<int>(bar.length - pos), capHeight), skin.PicEmptyFill);
    painter.drawImage(QPoint(0, 0), skin.PicLeft);
    // At width 200 the 14-wide right cap starts at x 186.
    painter.drawImage(QPoint(nearestWhole<int>(bar.length - bar.secondCap), 0), skin.PicRight);
    painter.drawImage(QPoint(pos, 4), skin.PicHandle);
}

void composeVertical(QPainter& painter, const SliderSkin& skin, const BarLayout& bar, int pos)
{
    // pos counts upwards from the bottom edge; the filled part lies below the boundary.
    const int boundary = nearestWhole<int>(bar.length - pos);
    stretch(painter, QRect(0, 0, skin.PicDown.width(), boundary), skin.PicEmptyFill2);
    stretch(painter, QRect(0, boundary, skin.PicUp.width(), nearestWhole<int>(bar.length)), skin.PicFullFill2);
    painter.drawImage(QPoint(0, 0), skin.PicUp);
    painter.drawImage(QPoint(0, nearestWhole<int>(bar.length - bar.firstCap)), skin.PicDown);
    painter.drawImage(QPoint(4, boundary), skin.PicHandle2);
}

} // namespace

void paintStripBand(QImage& strip, quint32 colour)
{
    const QRgb rgb = convert::colourFromNumber(colour).rgb();
    const bool horizontalStrip = strip.width() == 1;
    for (int i = bandFirst; i <= bandLast; ++i) {
        if (horizontalStrip)
            strip.setPixel(0, i, rgb);
        else
            strip.setPixel(i, 0, rgb);
    }
}

void composeBar(QImage& canvas, const SliderSkin& skin, const BarLayout& bar, int pos)
{
    canvas.fill(Qt::black);
    // The null check keeps a painter off a canvas with no pixels.
    if (canvas.isNull())
        return;
    QPainter painter(&canvas);
    if (bar.vertical)
        composeVertical(painter, skin, bar, pos);
    else
        composeHorizontal(painter, skin, bar, pos);
}

} // namespace controls
