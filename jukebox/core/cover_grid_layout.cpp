/*
 * Computes cover grid geometry in twips: the clamped size and gap, the slot corners a build
 * creates, and the five control rectangles of one slot. buildPositions clamps its own inputs,
 * while slotRects uses the size it is given unchanged.
 */
#include "jukebox/core/cover_grid_layout.h"

#include <algorithm>

namespace covergrid {

int clampThumbSize(int twips)
{
    return std::clamp(twips, minThumbSize, maxThumbSize);
}

int clampThumbGap(int twips)
{
    return std::clamp(twips, 0, maxThumbGap);
}

std::vector<SlotPosition> buildPositions(int frameWidth, int frameHeight, int thumbSize, int thumbGap,
                                         int albumCount, bool rebuild)
{
    const int size = clampThumbSize(thumbSize);
    const int gap = clampThumbGap(thumbGap);
    // Rows lie size + gap + 500 apart; for example, size 2700 and gap 150 give a row pitch of
    // 3350.
    const int rowPitch = size + gap + 500;
    std::vector<SlotPosition> positions;
    int built = rebuild ? 1 : 0;
    int left = rebuild ? size + 3 * gap : gap;
    int top = gap;
    while (built < albumCount) {
        positions.push_back({left, top});
        ++built;
        left += size + 2 * gap;
        // A new row starts once less than size + gap remains to the right, and the build stops
        // once a full row pitch no longer fits below.
        if (frameWidth - left < size + gap) {
            left = gap;
            top += rowPitch;
            if (frameHeight - top < rowPitch)
                break;
        }
    }
    return positions;
}

SlotRects slotRects(SlotPosition at, int thumbSize, bool genreLabelFullWidth)
{
    const int inset = genreLabelFullWidth ? 0 : 250;
    return SlotRects{
        QRect(at.left, at.top, thumbSize, thumbSize),
        QRect(at.left + 60, at.top + 60, thumbSize, thumbSize),
        QRect(at.left, at.top + thumbSize + 100, thumbSize, nameHeight),
        QRect(at.left, at.top, thumbSize, nameHeight),
        QRect(at.left + inset, at.top + thumbSize - 400, thumbSize - 2 * inset, genreHeight),
    };
}

} // namespace covergrid
