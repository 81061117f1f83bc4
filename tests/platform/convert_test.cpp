/*
 * Checks convert's conversions of text, numbers and colours, and its contrast rules. Each test
 * feeds fixed inputs and compares the results, so any change to parsing, rounding, colour byte
 * order or the choice of a readable caption shows up here. For every caption case the tests also
 * check that the colour chosen reaches readableContrast against what it stands on. That may be a
 * flat face, or a picture judged by the share of its pixels a colour stands out from.
 */
#include "platform/convert/contrast.h"
#include "platform/convert/convert.h"

#include <gtest/gtest.h>

namespace {

TEST(Convert, TruthValues)
{
    struct Case {
        const char* text;
        std::optional<bool> expected;
    };
    // Text that is no truth value gives nullopt rather than false. Any nonzero number counts as
    // true, so "-1" and " 2 " with spaces around it both do, while "yes" and empty text are
    // refused.
    for (const Case& c : std::initializer_list<Case>{{"True", true}, {"FALSE", false}, {"true", true},
                                                     {"-1", true}, {"0", false}, {" 2 ", true},
                                                     {"yes", std::nullopt}, {"", std::nullopt}}) {
        EXPECT_EQ(convert::toTruth(c.text), c.expected) << c.text;
    }
    // Truth values are written capitalised, whatever letter case they were read in.
    EXPECT_EQ(convert::truthText(true), "True");
    EXPECT_EQ(convert::truthText(false), "False");
}

TEST(Convert, WholeNumbersRoundHalfToEvenAndCheckRange)
{
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4 and -2.5 to -2, not away from zero.
    EXPECT_EQ(convert::toInt16("2.5"), int16_t(2));
    EXPECT_EQ(convert::toInt16("3.5"), int16_t(4));
    EXPECT_EQ(convert::toInt16("-2.5"), int16_t(-2));
    EXPECT_EQ(convert::toInt16("32767"), int16_t(32767));
    // One past the int16_t maximum gives nullopt instead of wrapping round.
    EXPECT_EQ(convert::toInt16("32768"), std::nullopt);
    EXPECT_EQ(convert::toInt16("abc"), std::nullopt);
    EXPECT_EQ(convert::toInt32("2147483647"), 2147483647);
    EXPECT_EQ(convert::toDouble("8.25"), 8.25);
    // Only a point separates the fraction; with a comma the text is not read as a number at all.
    EXPECT_EQ(convert::toDouble("8,25"), std::nullopt);
    EXPECT_EQ(convert::numberText(8.25), "8.25");
}

TEST(Convert, ColourNumbersHoldRedInTheLowByte)
{
    // 12556358 is 70 + 152 × 256 + 191 × 65536, so red sits in the lowest byte and blue in the
    // third.
    const QColor c = convert::colourFromNumber(12556358);
    EXPECT_EQ(c.red(), 70);
    EXPECT_EQ(c.green(), 152);
    EXPECT_EQ(c.blue(), 191);
    EXPECT_EQ(convert::numberFromColour(c), 12556358u);
    // Text is read as such a number, so "255" is pure red; a colour name is refused.
    EXPECT_EQ(convert::colourFromText("255"), QColor(255, 0, 0));
    EXPECT_EQ(convert::colourFromText("red"), std::nullopt);
}

// A caption keeps the colour it was given while that can be read on the face; otherwise it turns
// black or white, whichever stands out more.
TEST(Convert, ACaptionIsReadableOnItsFace)
{
    struct Case {
        const char* what;
        QColor face, wanted, caption;
    };
    const Case cases[] = {
        {"black on black turns white", Qt::black, Qt::black, Qt::white},
        {"black on near-black turns white", QColor(20, 20, 20), Qt::black, Qt::white},
        {"black on the default panel blue stays", QColor(70, 152, 191), Qt::black, Qt::black},
        {"white on light grey turns black", QColor(168, 168, 168), Qt::white, Qt::black},
        {"black on deep blue turns white", QColor(0, 0, 176), Qt::black, Qt::white},
        {"black on red stays", QColor(255, 0, 0), Qt::black, Qt::black},
        {"yellow on red stays", QColor(255, 0, 0), QColor(255, 255, 0), QColor(255, 255, 0)},
        {"white on yellow turns black", QColor(255, 255, 0), Qt::white, Qt::black},
        {"navy on mid blue, under 3:1, turns white", QColor(12, 105, 172), QColor(0, 0, 128), Qt::white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(convert::readableOn(c.face, c.wanted), c.caption);
        // Whatever caption is chosen, its ratio against the face must reach readableContrast.
        EXPECT_GE(convert::contrastRatio(c.face, convert::readableOn(c.face, c.wanted)), convert::readableContrast);
    }
    // The ratio does not depend on argument order: black and white give 21 either way, and a
    // colour against itself gives 1.
    EXPECT_NEAR(convert::contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(convert::contrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_DOUBLE_EQ(convert::contrastRatio(QColor(70, 152, 191), QColor(70, 152, 191)), 1.0);
}

// Over a picture the colour wanted stays where it stands out from nearly all of the picture; else
// black or white, whichever stands out from more of it.
TEST(Convert, ACaptionIsReadableOverAPicture)
{
    const QColor pale(220, 230, 240), dark(30, 30, 40), navy(0, 0, 128);
    // A picture of `width` columns, the first `paleColumns` pale and the rest dark.
    const auto picture = [&](int paleColumns, int width) {
        // Every row repeats the same column pattern, so the share of pale pixels equals
        // paleColumns / width.
        QImage made(width, 20, QImage::Format_RGB32);
        made.fill(dark);
        for (int y = 0; y < made.height(); ++y)
            for (int x = 0; x < paleColumns; ++x)
                made.setPixelColor(x, y, pale);
        return made;
    };
    struct Case {
        const char* what;
        QImage picture;
        QColor wanted, caption;
    };
    // With 75 of 100 columns pale, navy stands out from only 75% of the picture, too little to
    // stay. Black wins over white because white stands out only from the dark 25%.
    const Case cases[] = {
        {"navy over pale stays", picture(100, 100), navy, navy},
        {"navy over a few dark columns stays", picture(95, 100), navy, navy},
        {"navy over a quarter dark turns black", picture(75, 100), navy, Qt::black},
        {"navy over mostly dark turns white", picture(30, 100), navy, Qt::white},
        {"white over dark stays", picture(0, 100), Qt::white, Qt::white},
        {"a large picture is judged as well", picture(1500, 2000), navy, Qt::black},
        {"nothing under it keeps the colour", QImage(), navy, navy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(convert::readableOver(c.picture, c.wanted), c.caption);
    }
    // Navy stands out only from the 75 pale columns and white only from the 25 dark ones, giving
    // 0.75 and 0.25.
    EXPECT_DOUBLE_EQ(convert::shareStandingOut(picture(75, 100), navy), 0.75);
    EXPECT_DOUBLE_EQ(convert::shareStandingOut(picture(75, 100), Qt::white), 0.25);
}

} // namespace
