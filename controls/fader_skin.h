#pragma once
// The fader's button pictures: a small and a large button for each orientation.

#include <QImage>

struct FaderButtons {
    QImage DraggerSourceV; // small, vertical: 20 x 9
    QImage DraggerSourceH; // small, horizontal: 9 x 20
    QImage DSV;            // large, vertical: 20 x 30
    QImage DSH;            // large, horizontal: 30 x 20

    // The program's own look: raised grey buttons with grip lines across their travel.
    static FaderButtons standard();
};
