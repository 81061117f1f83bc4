/*
 * Checks the shared drawing arithmetic: band colours blended between two packed colours by value
 * or by handle weight, the colour byte readers, drag and handle positions on int-wide ranges, a
 * left quarter turn of an image, and property bag lookups. Colours pack red in the low byte, then
 * green, then blue.
 */
#include "controls/property_bag.h"
#include "controls/skin_painting.h"
#include "controls/slider_geometry.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace controls;

TEST(ControlDrawing, BlendTakesEachColourByteAndRoundsHalvesToEven)
{
    struct Case {
        quint32 first, second;
        int value;
        quint32 band;
    };
    // Yellow is red 200 plus green 200, so at 25 green goes 200 − 200 × 25 / 100 = 150 and red
    // stays at 200.
    const quint32 yellow = 200 + 200 * 256, red = 200;
    for (const Case& c : std::vector<Case>{{yellow, red, 0, yellow},
                                           {yellow, red, 25, 200 + 150 * 256},
                                           {yellow, red, 100, red},
                                           {201 * 256, 0, 50, 100 * 256},
                                           {203 * 256, 0, 50, 102 * 256},
                                           {0xFFC8C8C8u, 0xFFC8C8C8u, 50, 0xC8C8C8u}}) {
        EXPECT_EQ(bandColourFromValue(componentsOf(c.first), componentsOf(c.second), c.value, 0, 100), c.band)
            << c.first << " " << c.value;
    }
    EXPECT_EQ(RedOf(0x80C8C8FFu), 255);
    EXPECT_EQ(BlueOf(0x80C8C8FFu), 200);

    // The handle can weigh past either end: components stay within 0..255.
    const BarLayout bar{true, 200, 11, 14, 19};
    const ColourComponents dim{100, 255, 0}, bright{255, 100, 0};
    // Past either end the weight leaves the 0..1 span, and the component is clamped to 255 instead
    // of going beyond it.
    EXPECT_EQ(bandColourFromHandle(dim, bright, bar, 186), 255u + 90u * 256);  // red 264.7
    EXPECT_EQ(bandColourFromHandle(dim, bright, bar, -20), 82u + 255u * 256);  // green 272.7
}

TEST(ControlDrawing, FarOutRangesSaturateInsteadOfOverflowing)
{
    const BarLayout bar{false, 200, 11, 14, 19};
    // INT_MAX − INT_MIN overflows int, yet the ends saturate, and pointer 97, midway along
    // 19..175, gives 0.
    EXPECT_EQ(dragStep(bar, 175, INT_MIN, INT_MAX).value, INT_MAX);
    EXPECT_EQ(dragStep(bar, 19, INT_MIN, INT_MAX).value, INT_MIN);
    EXPECT_EQ(dragStep(bar, 97, INT_MIN, INT_MAX).value, 0);
    EXPECT_EQ(handlePosFromValue(bar, INT_MAX, INT_MIN, INT_MAX), 166);
    EXPECT_EQ(handlePosFromValue(bar, INT_MIN, INT_MIN, INT_MAX), 10);
}

// A 3×2 picture turns into 2×3, and its right column becomes the top row.
TEST(ControlDrawing, QuarterTurnPutsTheRightEndOnTop)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.setPixel(2, 0, qRgb(255, 0, 0)); // top right
    picture.setPixel(0, 1, qRgb(0, 255, 0)); // bottom left
    const QImage turned = quarterTurnLeft(picture);
    ASSERT_EQ(turned.size(), QSize(2, 3));
    EXPECT_EQ(turned.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(turned.pixel(1, 2), qRgb(0, 255, 0));
}

TEST(ControlDrawing, PropertyBagMatchesNamesWithoutCaseAndFallsBackToDefaults)
{
    // Names match in any case, "True" reads as true, "2.5" gives 2, and an unreadable or absent
    // entry gives the default.
    const PropertyBag bag(QVariantMap{{"value", 7}, {"HalfMark", "True"}, {"Min", "2.5"}, {"Max", "lots"}});
    EXPECT_EQ(bag.readWhole("Value", 50), 7);
    EXPECT_EQ(bag.readWhole("VALUE", 50), 7);
    EXPECT_TRUE(bag.readTruth("halfmark", false));
    EXPECT_EQ(bag.readWhole("Min", -100), 2); // halves to even
    EXPECT_EQ(bag.readWhole("Max", 100), 100);
    EXPECT_EQ(bag.readWhole("Style", 0), 0);
    EXPECT_TRUE(bag.readTruth("Enabled", true));
}

} // namespace
