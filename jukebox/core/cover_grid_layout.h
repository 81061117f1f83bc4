#pragma once
// Where the cover grid's slots go inside the cover area, in twips. The arithmetic of
// the grid build, kept apart from the widgets so it can be checked on its own.

#include <QRect>
#include <optional>
#include <vector>

namespace covergrid {

// Bounds for the cover size and gap: a hand-edited settings file must not ask for
// thousands of slots or for negative geometry.
constexpr int minThumbSize = 800;
constexpr int maxThumbSize = 9000;
constexpr int maxThumbGap = 1500;
int clampThumbSize(int twips);
int clampThumbGap(int twips);

// The top-left corner of a slot's cover.
struct SlotPosition {
    int left;
    int top;
    bool operator==(const SlotPosition&) const = default;
};

// Positions of the slots a build creates, from slot `existingSlots` on. A first build
// (no slots yet) starts with slot 0 at (gap, gap); a rebuild keeps slot 0 where it is
// and lays slot 1 on out to its right, testing for room only after each new slot.
std::vector<SlotPosition> buildPositions(int frameWidth, int frameHeight, int thumbSize, int thumbGap,
                                         int albumCount, bool rebuild);

// The five controls of a slot whose cover's corner is `at`.
struct SlotRects {
    QRect cover;  // Image1
    QRect shadow; // Shape2
    QRect name;   // Label1
    QRect id;     // Label5
    QRect genre;  // lblgenre
};
constexpr int nameHeight = 420;
constexpr int genreHeight = 255;
SlotRects slotRects(SlotPosition at, int thumbSize, bool genreLabelFullWidth);

} // namespace covergrid
