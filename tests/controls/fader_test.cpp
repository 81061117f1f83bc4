#include "controls/fader.h"
#include "tests/controls/control_probes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The main screen's volume fader as stored in its design, 1830 by 330 twips.
const QVariantMap mainScreenDesign{{"style", 1}, {"halfmark", true}, {"backcolor", 0}, {"tickmarkcnt", 10}};

// A fader on a shown screen, loaded from a stored design and sized by its host, with the
// value noted at every Scrolling.
struct Rig {
    explicit Rig(const QVariantMap& design, QSize size)
    {
        host.resize(800, 800);
        host.show();
        fader->show();
        QObject::connect(fader, &Fader::Scrolling, fader, [this] { scrolled.push_back(fader->value()); });
        fader->readProperties(design);
        fader->setGeometry(QRect(QPoint(10, 10), size));
    }

    bool vertical() const { return fader->orientationStyle() == 0; }
    // Where the given button picture shows: columns along row 1, or rows along column 1.
    std::vector<int> placesOf(const QImage& button) const
    {
        return vertical() ? probe::rowsShowing(fader->image(), button, 1)
                          : probe::columnsShowing(fader->image(), button, 1);
    }
    QRgb at(int x, int y) const { return fader->image().pixel(x, y); }

    QWidget host;
    Fader* fader = new Fader(&host);
    FaderButtons buttons = FaderButtons::standard();
    std::vector<int> scrolled;
};

const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), darkGrey = qRgb(64, 64, 64),
           lightGrey = qRgb(192, 192, 192), red = qRgb(255, 0, 0);

TEST(Fader, TheMainScreensFaderPlacesItsButtonAlongTheScale)
{
    Rig rig(mainScreenDesign, {122, 22});
    EXPECT_EQ(rig.fader->size(), QSize(122, 22));
    EXPECT_DOUBLE_EQ(rig.fader->OneIncrement(), 111 / 100.0);
    EXPECT_EQ(rig.placesOf(rig.buttons.DraggerSourceH), std::vector<int>{1});
    rig.fader->setValue(100);
    EXPECT_EQ(rig.placesOf(rig.buttons.DraggerSourceH), std::vector<int>{112}); // columns 112 to 120
    EXPECT_EQ(rig.scrolled, std::vector<int>{}); // assignments never scroll
}

TEST(Fader, ALeftPressOrDragMovesTheValueToThePointer)
{
    struct Case {
        QVariantMap design;
        QSize size;
        double pointer;
        int value;
    };
    const QVariantMap largeHorizontal{{"style", 1}, {"butsz", 1}}, largeVertical{{"butsz", 1}};
    const std::vector<Case> cases = {
        // Horizontal, small button, 122 wide: one step is 1.11 pixels.
        {mainScreenDesign, {122, 22}, 5, 0},
        {mainScreenDesign, {122, 22}, 0, 0},
        {mainScreenDesign, {122, 22}, 60, 50},
        {mainScreenDesign, {122, 22}, 116, 100},
        {mainScreenDesign, {122, 22}, 121, 100},
        // Vertical, small button, 100 high: Max at the top.
        {{}, {22, 100}, 5, 100},
        {{}, {22, 100}, 94, 0},
        {{}, {22, 100}, 49.5, 50},
        // Large buttons, laid out again by the host's sizing after loading.
        {largeHorizontal, {122, 22}, 15, 0},
        {largeHorizontal, {122, 22}, 60, 50},
        {largeHorizontal, {122, 22}, 105, 100},
        {largeVertical, {22, 100}, 15, 100},
        {largeVertical, {22, 100}, 63, 0},
    };
    for (const Case& c : cases) {
        for (bool drag : {false, true}) {
            Rig rig(c.design, c.size);
            rig.fader->setValue(30);
            const QPointF at = rig.vertical() ? QPointF(10, c.pointer) : QPointF(c.pointer, 10);
            if (drag)
                probe::move(*rig.fader, at, Qt::LeftButton);
            else
                probe::press(*rig.fader, at);
            EXPECT_EQ(rig.fader->value(), c.value) << c.pointer << (drag ? " drag" : " press");
            // One Scrolling, after the redraw: the handler reads the final value.
            EXPECT_EQ(rig.scrolled, std::vector<int>{c.value}) << c.pointer;
        }
    }
}

TEST(Fader, OtherButtonsChangeNothingButALeftPressAlwaysScrolls)
{
    Rig rig(mainScreenDesign, {122, 22});
    rig.fader->setValue(40);
    for (Qt::MouseButtons held : {Qt::MouseButtons(Qt::NoButton), Qt::MouseButtons(Qt::RightButton),
                                  Qt::LeftButton | Qt::RightButton})
        probe::move(*rig.fader, {100, 10}, held);
    probe::press(*rig.fader, {100, 10}, Qt::RightButton);
    EXPECT_EQ(rig.fader->value(), 40);
    EXPECT_EQ(rig.scrolled, std::vector<int>{});

    // A press where the button already stands still redraws and scrolls.
    probe::press(*rig.fader, {5 + 40 * 1.11, 10});
    EXPECT_EQ(rig.scrolled, std::vector<int>{40});
}

TEST(Fader, ButtonPlacesForEachStyleAndSize)
{
    struct Case {
        QVariantMap design;
        QSize size;
        int value;
        const QImage FaderButtons::*button;
        int place;
    };
    const QVariantMap largeHorizontal{{"style", 1}, {"butsz", 1}}, largeVertical{{"butsz", 1}};
    const std::vector<Case> cases = {
        {{}, {22, 100}, 100, &FaderButtons::DraggerSourceV, 1},
        {{}, {22, 100}, 0, &FaderButtons::DraggerSourceV, 90},
        {mainScreenDesign, {122, 22}, 0, &FaderButtons::DraggerSourceH, 1},
        {mainScreenDesign, {122, 22}, 100, &FaderButtons::DraggerSourceH, 112},
        {largeHorizontal, {122, 22}, 0, &FaderButtons::DSH, 0},
        {largeHorizontal, {122, 22}, 100, &FaderButtons::DSH, 90},
        {largeVertical, {22, 100}, 100, &FaderButtons::DSV, 0},
        {largeVertical, {22, 100}, 0, &FaderButtons::DSV, 48},
    };
    for (const Case& c : cases) {
        Rig rig(c.design, c.size);
        rig.fader->setValue(c.value);
        EXPECT_EQ(rig.placesOf(rig.buttons.*c.button), std::vector<int>{c.place}) << c.value;
    }
}

TEST(Fader, VerticalFaderOfAHundredPixels)
{
    Rig rig({}, {22, 100});
    EXPECT_DOUBLE_EQ(rig.fader->OneIncrement(), 89 / 100.0);
    rig.fader->setValue(100); // the button covers rows 1 to 9
    for (int y = 10; y <= 98; ++y) {
        const bool tick = y >= 14 && y <= 94 && (y - 4) % 5 == 0;
        EXPECT_EQ(rig.at(6, y) == black, tick) << y;
    }
}

TEST(Fader, GrooveOutlineSlotAndMarks)
{
    struct Probe {
        int x, y;
        QRgb colour;
    };
    // Horizontal, 122 wide, tick marks every 10, half mark in red, the button at the left end.
    Rig horizontal({{"style", 1}, {"tickmarkcnt", 10}, {"halfmark", true}}, {122, 22});
    const std::vector<Probe> horizontalProbes = {
        {50, 0, darkGrey}, {0, 15, darkGrey}, {121, 15, white}, {50, 21, white},             // outline
        {50, 9, darkGrey}, {50, 10, black}, {50, 11, black}, {50, 12, white},               // slot
        {60, 3, red}, {61, 3, red}, {60, 8, red}, {61, 18, red}, {59, 3, lightGrey}, {62, 3, lightGrey}, // half mark
        {60, 10, black},                                                                    // the slot covers it
        {54, 7, black}, {54, 16, black}, {54, 5, lightGrey}, {55, 7, lightGrey}, {114, 7, black}, // ticks
    };
    for (const Probe& p : horizontalProbes)
        EXPECT_EQ(horizontal.at(p.x, p.y), p.colour) << "horizontal " << p.x << "," << p.y;
    for (int x = 10; x <= 120; ++x) {
        const bool tick = x >= 14 && x <= 114 && (x - 4) % 10 == 0;
        EXPECT_EQ(horizontal.at(x, 7) == black, tick) << x;
    }

    // Vertical, 100 high: the groove's last row is 99, the half mark at 49.5.
    Rig vertical({{"halfmark", true}, {"halfmarkcolor", 255}}, {22, 100});
    vertical.fader->setValue(100);
    const std::vector<Probe> verticalProbes = {
        {10, 0, darkGrey}, {0, 50, darkGrey}, {21, 60, white}, {10, 99, white}, // outline
        {9, 60, darkGrey}, {12, 60, white}, {10, 12, black},                     // slot
        {3, 49, red}, {3, 50, red}, {20, 49, red}, {3, 48, lightGrey}, {3, 51, lightGrey},
        {6, 54, black}, {16, 54, black}, {6, 55, lightGrey},
    };
    for (const Probe& p : verticalProbes)
        EXPECT_EQ(vertical.at(p.x, p.y), p.colour) << "vertical " << p.x << "," << p.y;
    // The slot's middle line slants from column 10 towards column 11; where it steps over
    // is the platform's line drawing.
    for (int y = 12; y <= 90; ++y)
        EXPECT_TRUE(vertical.at(10, y) == black || vertical.at(11, y) == black) << y;
}

TEST(Fader, TickMarksNeedAPositiveSpacingAndTheSwitch)
{
    struct Case {
        QVariantMap design;
        std::vector<int> ticks;
    };
    const std::vector<Case> cases = {
        {{{"style", 1}, {"tickmarks", false}}, {}},
        {{{"style", 1}, {"tickmarkcnt", 0}}, {}},
        {{{"style", 1}, {"tickmarkcnt", -3}}, {}},
        // Wider than the groove: only the first mark, at the start.
        {{{"style", 1}, {"tickmarkcnt", 200}}, {4}},
        {{{"style", 1}, {"tickmarkcnt", 50}}, {4, 54, 104}},
    };
    for (const Case& c : cases) {
        Rig rig(c.design, {122, 22});
        rig.fader->setValue(100); // the button stands at the right end, columns 112 to 120
        std::vector<int> ticks;
        for (int x = 1; x < 112; ++x)
            if (rig.at(x, 7) == black)
                ticks.push_back(x);
        EXPECT_EQ(ticks, c.ticks) << c.design.value("tickmarkcnt").toInt();
    }

    // The last mark may stand three pixels short of the groove's end: 122 wide, every 5.
    Rig rig({{"style", 1}}, {122, 22});
    EXPECT_EQ(rig.at(119, 7), black);
    EXPECT_EQ(rig.at(118, 7), lightGrey);
}

TEST(Fader, ValueIsBroughtIntoRangeByTheRedrawOnly)
{
    Rig rig(mainScreenDesign, {122, 22});
    rig.fader->setValue(150);
    EXPECT_EQ(rig.fader->value(), 100);
    rig.fader->setValue(-5);
    EXPECT_EQ(rig.fader->value(), 0);
    rig.fader->setValue(40000); // beyond the 16-bit store: held at its end, then at Max
    EXPECT_EQ(rig.fader->value(), 100);

    rig.fader->setValue(80);
    rig.fader->setMax(50);
    EXPECT_EQ(rig.fader->value(), 80);
    rig.fader->setHalfMark(false);
    EXPECT_EQ(rig.fader->value(), 50);

    int16_t v = 70;
    rig.fader->DrawPicAtValue(v);
    EXPECT_EQ(v, 50);
}

TEST(Fader, AButtonSizeChangeIsCompletedByTheNextLayout)
{
    Rig rig(mainScreenDesign, {122, 22});
    rig.fader->setValue(40);
    rig.fader->setButSz(1);
    // Placed as a large button, but on the small button's travel: (107 - 2) / 100 a step.
    EXPECT_EQ(rig.placesOf(rig.buttons.DSH), std::vector<int>{42});
    rig.fader->setOrientationStyle(1);
    EXPECT_EQ(rig.placesOf(rig.buttons.DSH), std::vector<int>{36}); // (92 - 2) / 100 a step

    // Back to small without a new Style: the working picture is still the large one, placed
    // by the small button's rule on the large button's travel, (92 + 4) / 100 a step.
    rig.fader->setButSz(0);
    EXPECT_EQ(rig.placesOf(rig.buttons.DSH), std::vector<int>{39});
}

TEST(Fader, ResizingKeepsTheThickness)
{
    Rig vertical({}, {22, 100});
    vertical.fader->resize(100, 200);
    EXPECT_EQ(vertical.fader->size(), QSize(22, 200));
    Rig horizontal(mainScreenDesign, {122, 22});
    horizontal.fader->resize(200, 100);
    EXPECT_EQ(horizontal.fader->size(), QSize(200, 22));
    horizontal.fader->setOrientationStyle(0);
    EXPECT_EQ(horizontal.fader->size(), QSize(22, 22));
}

TEST(Fader, CreationSetsTheDefaults)
{
    Fader fader; // the redraws between TickMarks and TickMarkCnt see a spacing of 0
    EXPECT_EQ(fader.max(), 100);
    EXPECT_EQ(fader.value(), 0);
    EXPECT_EQ(fader.orientationStyle(), 0);
    EXPECT_EQ(fader.tickMarkCnt(), 5);
    EXPECT_TRUE(fader.tickMarks());
    EXPECT_FALSE(fader.halfMark());
    EXPECT_EQ(fader.halfMarkColor(), 255u);
    EXPECT_EQ(fader.backColor(), 0xC0C0C0u);
    EXPECT_EQ(fader.butSz(), 0);
    EXPECT_EQ(fader.width(), 22);
}

} // namespace
