#pragma once
// The ten pictures a slider is composed of: end caps, a handle and two one-pixel strips per
// orientation. Each slider holds its own copies, because the strips' bands are recoloured
// in place.

#include <QImage>

struct SliderSkin {
    // Horizontal: left cap 11 x 20, right cap 14 x 20, handle 19 x 10, strips 1 x 20.
    QImage PicLeft, PicRight, PicHandle, PicFullFill, PicEmptyFill;
    // Vertical: bottom cap 20 x 11, top cap 20 x 14, handle 10 x 19, strips 20 x 1.
    QImage PicDown, PicUp, PicHandle2, PicFullFill2, PicEmptyFill2;

    // The program's own look: a sunken, rounded bar with a raised handle.
    static SliderSkin standard();
};
