#include "platform/convert/convert.h"

#include <gtest/gtest.h>

namespace {

TEST(Convert, TruthValues)
{
    struct Case {
        const char* text;
        std::optional<bool> expected;
    };
    for (const Case& c : std::initializer_list<Case>{{"True", true}, {"FALSE", false}, {"true", true},
                                                     {"-1", true}, {"0", false}, {" 2 ", true},
                                                     {"yes", std::nullopt}, {"", std::nullopt}}) {
        EXPECT_EQ(convert::toTruth(c.text), c.expected) << c.text;
    }
    EXPECT_EQ(convert::truthText(true), "True");
    EXPECT_EQ(convert::truthText(false), "False");
}

TEST(Convert, WholeNumbersRoundHalfToEvenAndCheckRange)
{
    EXPECT_EQ(convert::toInt16("2.5"), int16_t(2));
    EXPECT_EQ(convert::toInt16("3.5"), int16_t(4));
    EXPECT_EQ(convert::toInt16("-2.5"), int16_t(-2));
    EXPECT_EQ(convert::toInt16("32767"), int16_t(32767));
    EXPECT_EQ(convert::toInt16("32768"), std::nullopt);
    EXPECT_EQ(convert::toInt16("abc"), std::nullopt);
    EXPECT_EQ(convert::toInt32("2147483647"), 2147483647);
    EXPECT_EQ(convert::toDouble("8.25"), 8.25);
    EXPECT_EQ(convert::toDouble("8,25"), std::nullopt);
    EXPECT_EQ(convert::numberText(8.25), "8.25");
}

TEST(Convert, ColourNumbersHoldRedInTheLowByte)
{
    const QColor c = convert::colourFromNumber(12556358);
    EXPECT_EQ(c.red(), 70);
    EXPECT_EQ(c.green(), 152);
    EXPECT_EQ(c.blue(), 191);
    EXPECT_EQ(convert::numberFromColour(c), 12556358u);
    EXPECT_EQ(convert::colourFromText("255"), QColor(255, 0, 0));
    EXPECT_EQ(convert::colourFromText("red"), std::nullopt);
}

} // namespace
