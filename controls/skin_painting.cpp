/*
 * Generates skin pixels one at a time: a quarter turn that derives vertical pictures from
 * horizontal ones, and a bevelled knob with grip lines. Each returns a new Format_RGB32 image.
 */
#include "controls/skin_painting.h"

namespace controls {

QImage quarterTurnLeft(const QImage& picture)
{
    const int w = picture.width();
    // Source pixel (x, y) lands at column y, row w - 1 - x, so an 11 x 20 cap becomes 20 x 11 with
    // its right end on row 0.
    QImage turned(picture.height(), w, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < w; ++x)
            turned.setPixel(y, w - 1 - x, picture.pixel(x, y));
    return turned;
}

QImage raisedKnob(QSize size, Qt::Orientation travel)
{
    const QRgb outline = qRgb(24, 24, 24), light = qRgb(245, 245, 245), shade = qRgb(112, 112, 112),
               face = qRgb(196, 196, 196), grip = qRgb(128, 128, 128), centreGrip = qRgb(32, 32, 32);
    const int w = size.width(), h = size.height();
    QImage knob(size, QImage::Format_RGB32);
    knob.fill(face);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            // The outline is tested first, so the corners stay dark.
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
                knob.setPixel(x, y, outline);
            else if (x == 1 || y == 1)
                knob.setPixel(x, y, light);
            else if (x == w - 2 || y == h - 2)
                knob.setPixel(x, y, shade);
        }

    // Three grip lines across the travel, closer together on a short knob.
    const bool alongX = travel == Qt::Horizontal;
    const int alongLength = alongX ? w : h, acrossLength = alongX ? h : w;
    // For the 19 x 10 horizontal knob this gives centre 9 and spacing 3, with grips at columns 6,
    // 9 and 12 over rows 3 to 6.
    const int centre = alongLength / 2, spacing = alongLength < 12 ? 2 : 3;
    for (int offset : {-spacing, 0, spacing})
        for (int across = 3; across <= acrossLength - 4; ++across) {
            const int along = centre + offset;
            const QRgb colour = offset == 0 ? centreGrip : grip;
            if (alongX)
                knob.setPixel(along, across, colour);
            else
                knob.setPixel(across, along, colour);
        }
    return knob;
}

} // namespace controls
