#include "jukebox/core/cover_grid_layout.h"

#include <gtest/gtest.h>

namespace {

using covergrid::buildPositions;
using covergrid::SlotPosition;

// A 1280 × 1024 screen laid out by the start-up: a cover area of 14500 × 13260 twips.
constexpr int W = 14500, H = 13260;

TEST(CoverGridLayout, DefaultsOnA1280By1024ScreenGiveFiveByFour)
{
    const auto page = buildPositions(W, H, 2500, 130, 1000, false);
    ASSERT_EQ(page.size(), 20u);
    const int lefts[] = {130, 2890, 5650, 8410, 11170};
    const int tops[] = {130, 3260, 6390, 9520};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(page[size_t(i)], (SlotPosition{lefts[i % 5], tops[i / 5]})) << "slot " << i;
}

TEST(CoverGridLayout, NoMoreSlotsThanAlbums)
{
    EXPECT_EQ(buildPositions(W, H, 2500, 130, 7, false).size(), 7u);
    const auto one = buildPositions(W, H, 2500, 130, 1, false);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], (SlotPosition{130, 130}));
    EXPECT_TRUE(buildPositions(W, H, 2500, 130, 0, false).empty());
}

TEST(CoverGridLayout, RebuildKeepsSlotZeroAndTestsForRoomOnlyAfterEachNewSlot)
{
    // Narrower than two column pitches: one slot per row at the first build...
    const int narrow = 2500 + 2 * 130 + 2000;
    const auto first = buildPositions(narrow, H, 2500, 130, 10, false);
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first[1], (SlotPosition{130, 130 + 3130}));
    // ...but after a rebuild slot 1 still goes to the right of slot 0 on the top row.
    const auto rebuilt = buildPositions(narrow, H, 2500, 130, 10, true);
    ASSERT_GE(rebuilt.size(), 1u);
    EXPECT_EQ(rebuilt[0], (SlotPosition{2500 + 3 * 130, 130}));
    // A full-width rebuild makes the same page as a first build, without slot 0.
    auto fresh = buildPositions(W, H, 2500, 130, 1000, false);
    fresh.erase(fresh.begin());
    EXPECT_EQ(buildPositions(W, H, 2500, 130, 1000, true), fresh);
}

TEST(CoverGridLayout, LowAreaGivesOneRow)
{
    const int low = 130 + 2 * (2500 + 130 + 500) - 1;
    EXPECT_EQ(buildPositions(W, low, 2500, 130, 100, false).size(), 5u);
}

TEST(CoverGridLayout, HandEditedSizesAreClampedAndTheBuildEnds)
{
    // Size 0 would otherwise never run out of room on a row.
    const auto tiny = buildPositions(W, H, 0, 0, 100000, false);
    EXPECT_LT(tiny.size(), 500u);
    EXPECT_EQ(buildPositions(W, H, 32767, 32767, 100, false).size(), 1u);
    for (const auto& p : buildPositions(W, H, -500, -40, 100, false)) {
        EXPECT_GE(p.left, 0);
        EXPECT_GE(p.top, 0);
    }
}

TEST(CoverGridLayout, SlotControlsSitAroundTheCover)
{
    const auto inset = covergrid::slotRects({130, 130}, 2500, false);
    EXPECT_EQ(inset.cover, QRect(130, 130, 2500, 2500));
    EXPECT_EQ(inset.shadow, QRect(190, 190, 2500, 2500));
    EXPECT_EQ(inset.name, QRect(130, 2730, 2500, 420));
    EXPECT_EQ(inset.genre, QRect(380, 2230, 2000, 255));
    EXPECT_EQ(covergrid::slotRects({130, 130}, 2500, true).genre, QRect(130, 2230, 2500, 255));
}

} // namespace
