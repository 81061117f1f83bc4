/*
 * Drives the slider through setters, stored designs and hand-made pointer and key events, then
 * checks its value, range, raised events and drawn image. Each Rig is a shown slider in an 800 by
 * 800 host with all five events noted as text along with the value at that moment. It loads the
 * design, sets the geometry and clears the events raised so far. The handle is found by searching
 * the image for the standard skin's handle picture, so the drawing is checked against the value.
 */
#include "controls/slider.h"
#include "tests/controls/control_probes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Events = std::vector<std::string>;

// A slider on a shown screen, loaded from a stored design and sized as its host sizes it,
// with every event it raises written down together with the value at that moment.
struct Rig {
    // The default design gives a 0..100 range, and the design is loaded before the geometry is
    // set.
    explicit Rig(const QVariantMap& design = {{"value", 0}, {"min", 0}}, QSize size = {200, 20})
    {
        host.resize(800, 800);
        host.show();
        slider->show();
        Slider* s = slider;
        QObject::connect(s, &Slider::Scroll, s, [this, s] { note("Scroll", s->value()); });
        QObject::connect(s, &Slider::Change, s, [this, s] { note("Change", s->value()); });
        QObject::connect(s, &Slider::Click, s, [this, s] { note("Click", s->value()); });
        // DblClick hands over its own value, which is noted instead of value().
        QObject::connect(s, &Slider::DblClick, s, [this](int tValue) { note("DblClick", tValue); });
        // Coordinates arrive in twips, 15 to the pixel in these tests, and are noted as whole
        // numbers.
        QObject::connect(s, &Slider::MouseUp, s, [this](short button, short shift, float x, float y) {
            events.push_back("MouseUp " + std::to_string(button) + " " + std::to_string(shift) + " "
                             + std::to_string(int(x)) + " " + std::to_string(int(y)));
        });
        slider->readProperties(design);
        slider->setGeometry(QRect(QPoint(10, 10), size));
        // Loading and sizing raise events of their own; clearing them leaves only what the test
        // itself does.
        events.clear();
    }

    void note(const char* name, int value) { events.push_back(std::string(name) + " " + std::to_string(value)); }

    // The handle's left edge (horizontal) or top edge (vertical); -1 unless it shows exactly once.
    int handle() const
    {
        // A horizontal handle is sought with its top on row 4 and a vertical one with its left
        // edge on column 4, each with its style's own picture.
        const std::vector<int> found = slider->orientationStyle() == 0
            ? probe::columnsShowing(slider->image(), skin.PicHandle, 4)
            : probe::rowsShowing(slider->image(), skin.PicHandle2, 4);
        // No match and several matches both give -1, which no expected position equals.
        return found.size() == 1 ? found.front() : -1;
    }

    QRgb at(int x, int y) const { return slider->image().pixel(x, y); }

    QWidget host;
    Slider* slider = new Slider(&host);
    // Reference pictures from the standard skin, compared pixel by pixel with the slider's image.
    SliderSkin skin = SliderSkin::standard();
    Events events;
};

const QRgb black = qRgb(0, 0, 0);

TEST(Slider, AssignmentsHoldTheRangeAndRaiseOneChangeEvenWhenNothingChanges)
{
    struct Case {
        const char* name;
        std::function<void(Slider&)> assign;
        int value, min, max;
        Events events;
    };
    // On a fresh 0..100 rig, values clamp to the range and Max and Min stay at least one apart. A
    // Max below the value pulls the value down. Every colour assignment raises Change even when
    // nothing moves, and Enabled, Snap and Style raise none.
    const std::vector<Case> cases = {
        {"value above Max", [](Slider& s) { s.setValue(150); }, 100, 0, 100, {"Change 100"}},
        {"value below Min", [](Slider& s) { s.setValue(-5); }, 0, 0, 100, {"Change 0"}},
        {"the same value again", [](Slider& s) { s.setValue(0); }, 0, 0, 100, {"Change 0"}},
        {"Max onto Min", [](Slider& s) { s.setMax(0); }, 0, 0, 1, {"Change 0"}},
        {"Max below Value", [](Slider& s) {
             s.setValue(80);
             s.setMax(50);
         }, 50, 0, 50, {"Change 80", "Change 50"}},
        {"Min onto Max", [](Slider& s) { s.setMin(100); }, 99, 99, 100, {"Change 99"}},
        {"Min above Value", [](Slider& s) { s.setMin(30); }, 30, 30, 100, {"Change 30"}},
        {"BackColor", [](Slider& s) { s.setBackColor(255); }, 0, 0, 100, {"Change 0"}},
        {"ForeColor", [](Slider& s) { s.setForeColor(255); }, 0, 0, 100, {"Change 0"}},
        {"ForeColor2", [](Slider& s) { s.setForeColor2(255); }, 0, 0, 100, {"Change 0"}},
        {"Enabled", [](Slider& s) { s.setDragEnabled(false); }, 0, 0, 100, {}},
        {"Snap", [](Slider& s) { s.setSnap(true); }, 0, 0, 100, {}},
        {"Style", [](Slider& s) { s.setOrientationStyle(1); }, 0, 0, 100, {}},
    };
    for (const Case& c : cases) {
        Rig rig;
        c.assign(*rig.slider);
        EXPECT_EQ(rig.slider->value(), c.value) << c.name;
        EXPECT_EQ(rig.slider->min(), c.min) << c.name;
        EXPECT_EQ(rig.slider->max(), c.max) << c.name;
        EXPECT_EQ(rig.events, c.events) << c.name;
    }
}

TEST(Slider, LoadingAssignsEveryEntryInStoredOrder)
{
    // Value arrives while the range is still -100..100, before the stored Max.
    Rig big({{"value", 500}, {"MAX", 1000}});
    // 500 was held to the default Max of 100 before Max 1000 took effect, and "MAX" is found
    // despite its case. Min keeps its default of -100 because the design names none.
    EXPECT_EQ(big.slider->value(), 100);
    EXPECT_EQ(big.slider->max(), 1000);
    EXPECT_EQ(big.slider->min(), -100);

    // The string "False" reads as false, and the colour that is left out keeps its default.
    Rig rig({{"style", 1}, {"enabled", "False"}, {"snap", true}, {"forecolor", 255}}, {20, 200});
    EXPECT_EQ(rig.slider->orientationStyle(), 1);
    EXPECT_FALSE(rig.slider->dragEnabled());
    EXPECT_TRUE(rig.slider->snap());
    EXPECT_EQ(rig.slider->foreColor(), 255u);
    EXPECT_EQ(rig.slider->foreColor2(), Slider::defaultForeColor2);
    EXPECT_EQ(rig.slider->size(), QSize(20, 200));

    // The hosts' design: six assignments that redraw, each raising Change.
    QWidget host;
    host.show();
    Slider slider(&host);
    int changes = 0;
    // Connected before loading, unlike the rig, so the Change events raised by loading are
    // counted.
    QObject::connect(&slider, &Slider::Change, &slider, [&] { ++changes; });
    slider.readProperties(QVariantMap{{"value", 0}, {"min", 0}});
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(slider.value(), 0);
    EXPECT_EQ(slider.min(), 0);
    EXPECT_EQ(slider.max(), 100);
}

TEST(Slider, DraggingWithTheLeftButtonFollowsThePointer)
{
    struct Case {
        double pointer;
        int value;
        int handle;
    };
    // 200 pixels wide, 0..100: the value comes from the raw pointer, the handle from the
    // pointer held within 19.5..176.5.
    for (const Case& c : std::vector<Case>{{19, 0, 10}, {97, 50, 88}, {175, 100, 166}, {300, 100, 167},
                                           {5, 0, 10}, {60, 26, 50}, {-40, 0, 10}}) {
        Rig rig;
        // Pointer 60 gives (60 − 19) × 100 / 156 ≈ 26.3, so the value is 26. The handle edge goes
        // to 60 − 9.5 = 50.5, which rounds to even, 50. Pointer 300 is held at 176.5, which gives
        // 167.
        probe::move(*rig.slider, {c.pointer, 10}, Qt::LeftButton);
        EXPECT_EQ(rig.slider->value(), c.value) << c.pointer;
        EXPECT_EQ(rig.handle(), c.handle) << c.pointer;
        // A drag raises Scroll before Change, and both already carry the new value.
        EXPECT_EQ(rig.events, (Events{"Scroll " + std::to_string(c.value), "Change " + std::to_string(c.value)}))
            << c.pointer;
    }

    // Vertical, 200 pixels high: Max at the top, Min from 25 pixels above the bottom edge.
    for (const Case& c : std::vector<Case>{{10, 100, 14}, {19, 100, 14}, {97, 50, 92}, {175, 0, 170}, {199, 0, 171}}) {
        Rig rig({{"value", 0}, {"min", 0}, {"style", 1}}, {20, 200});
        // Vertically the value is (175 − pointer) × 100 / 156, so 97 gives 50. The handle's top
        // edge sits 5 above the held pointer, and 199 gives 171, its lowest place.
        probe::move(*rig.slider, {10, c.pointer}, Qt::LeftButton);
        EXPECT_EQ(rig.slider->value(), c.value) << "vertical " << c.pointer;
        EXPECT_EQ(rig.handle(), c.handle) << "vertical " << c.pointer;
        EXPECT_EQ(rig.events.size(), 2u);
    }
}

TEST(Slider, DragValuesRoundHalvesToEven)
{
    // A 200-pixel track (244 wide); the pointer at 119 lies halfway: t = 1.5 and 0.5.
    for (const auto& [max, value] : std::vector<std::pair<int, int>>{{3, 2}, {1, 0}, {5, 2}}) {
        Rig rig({{"value", 0}, {"min", 0}, {"max", max}}, {244, 20});
        // With Max 5 the halfway point is 2.5, which also rounds to even, giving 2.
        probe::move(*rig.slider, {119, 10}, Qt::LeftButton);
        EXPECT_EQ(rig.slider->value(), value) << "Max " << max;
    }
}

TEST(Slider, OnlyTheLeftButtonAloneDrags)
{
    for (Qt::MouseButtons held : {Qt::MouseButtons(Qt::NoButton), Qt::MouseButtons(Qt::RightButton),
                                  Qt::LeftButton | Qt::RightButton, Qt::LeftButton | Qt::MiddleButton}) {
        Rig rig;
        // Left together with another button counts as no drag, the same as no button at all.
        probe::move(*rig.slider, {150, 10}, held);
        EXPECT_EQ(rig.slider->value(), 0) << held.toInt();
        EXPECT_EQ(rig.events, Events{}) << held.toInt();
    }
}

TEST(Slider, ATapWithoutMovingOnlyRaisesMouseUpThenClick)
{
    Rig rig;
    probe::press(*rig.slider, {97, 10});
    probe::release(*rig.slider, {97, 10});
    EXPECT_EQ(rig.slider->value(), 0);
    // A tap in place moves nothing. 97 and 10 pixels arrive as 1455 and 150 twips, button 1 is the
    // left button, and Click follows MouseUp.
    EXPECT_EQ(rig.events, (Events{"MouseUp 1 0 1455 150", "Click 0"}));

    // Released outside the control it is no click.
    rig.events.clear();
    probe::press(*rig.slider, {97, 10});
    probe::release(*rig.slider, {97, 40});
    // 40 pixels down lies outside the 20-pixel-high control, so MouseUp comes without a Click.
    EXPECT_EQ(rig.events, (Events{"MouseUp 1 0 1455 600"}));
}

TEST(Slider, MouseUpCarriesTheReleasedButtonShiftKeysAndTwips)
{
    Rig rig;
    probe::press(*rig.slider, {10.5, 5}, Qt::RightButton);
    probe::release(*rig.slider, {10.5, 5}, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
    // Button 2 is the right button, Shift with Control gives 3, and 5 pixels are 75 twips.
    EXPECT_EQ(rig.events, (Events{"MouseUp 2 3 157 75"})); // no click for the right button
}

TEST(Slider, ADoubleTapMovesTheValueToWhereThePointerLastMoved)
{
    Rig rig;
    probe::move(*rig.slider, {97, 10}); // no button: arrives only because the slider tracks the pointer
    probe::doubleClick(*rig.slider, {97, 10});
    EXPECT_EQ(rig.slider->value(), 50);
    EXPECT_EQ(rig.handle(), 88);
    // The first press and release leave the value at 0. Only the DblClick event moves it, raising
    // Scroll and Change before DblClick itself.
    EXPECT_EQ(rig.events,
              (Events{"MouseUp 1 0 1455 150", "Click 0", "Scroll 50", "Change 50", "DblClick 50", "MouseUp 1 0 1455 150"}));

    // Before any move the last position is the corner: Min horizontally, Max vertically.
    Rig horizontal({{"value", 50}, {"min", 0}});
    // The corner is pointer 0, before the 19-pixel start of the travel, so the value goes to Min.
    probe::doubleClick(*horizontal.slider, {97, 10});
    EXPECT_EQ(horizontal.slider->value(), 0);
    Rig vertical({{"value", 50}, {"min", 0}, {"style", 1}}, {20, 200});
    probe::doubleClick(*vertical.slider, {10, 97});
    // Vertically the corner is the top, which gives Max and puts the handle at 14.
    EXPECT_EQ(vertical.slider->value(), 100);
    EXPECT_EQ(vertical.handle(), 14);
}

TEST(Slider, WithDraggingOffClicksReleasesAndKeysStillArrive)
{
    Rig rig({{"value", 50}, {"min", 0}, {"enabled", false}});
    probe::press(*rig.slider, {150, 10});
    probe::move(*rig.slider, {150, 10}, Qt::LeftButton);
    probe::release(*rig.slider, {150, 10});
    EXPECT_EQ(rig.slider->value(), 50);
    // With dragging off, the held move does nothing, but MouseUp and Click still come; 150 pixels
    // are 2250 twips.
    EXPECT_EQ(rig.events, (Events{"MouseUp 1 0 2250 150", "Click 50"}));

    rig.events.clear();
    probe::doubleClick(*rig.slider, {150, 10});
    EXPECT_EQ(rig.slider->value(), 50);
    // The double tap raises DblClick with the unchanged value and raises no Scroll or Change.
    EXPECT_EQ(rig.events, (Events{"MouseUp 1 0 2250 150", "Click 50", "DblClick 50", "MouseUp 1 0 2250 150"}));

    rig.events.clear();
    probe::key(*rig.slider, Qt::Key_Left);
    EXPECT_EQ(rig.slider->value(), 49);
    // Keys still step the value, and they raise Change before Scroll, the reverse order of a drag.
    EXPECT_EQ(rig.events, (Events{"Change 49", "Scroll 49"}));
}

TEST(Slider, EveryKeyRedrawsAndRaisesChangeThenScroll)
{
    struct Case {
        int key;
        int start;
        int value;
    };
    for (int style : {0, 1}) {
        // In both styles Left steps down and Right steps up by one within 0..100. Up, Down, Tab,
        // Backtab and A keep the value, yet each still raises both events.
        for (const Case& c : std::vector<Case>{{Qt::Key_Left, 0, 0},
                                               {Qt::Key_Right, 0, 1},
                                               {Qt::Key_Left, 40, 39},
                                               {Qt::Key_Right, 100, 100},
                                               {Qt::Key_Up, 40, 40},
                                               {Qt::Key_Down, 40, 40},
                                               {Qt::Key_Tab, 40, 40},
                                               {Qt::Key_Backtab, 40, 40},
                                               {Qt::Key_A, 40, 40}}) {
            Rig rig({{"value", c.start}, {"min", 0}, {"style", style}}, style ? QSize(20, 200) : QSize(200, 20));
            probe::key(*rig.slider, c.key);
            const std::string v = std::to_string(c.value);
            EXPECT_EQ(rig.events, (Events{"Change " + v, "Scroll " + v})) << "style " << style << " key " << c.key;
            EXPECT_EQ(rig.slider->value(), c.value);
        }
    }
}

TEST(Slider, EventHandlersSeeTheRedrawnImageAndMayAssignInsideThem)
{
    Rig rig;
    std::vector<int> handleSeen;
    // Both handlers find the handle at 88 during the drag and at 166 after setValue(100), so the
    // image is redrawn before either event is raised.
    QObject::connect(rig.slider, &Slider::Scroll, rig.slider, [&] { handleSeen.push_back(rig.handle()); });
    QObject::connect(rig.slider, &Slider::Change, rig.slider, [&] { handleSeen.push_back(rig.handle()); });
    probe::move(*rig.slider, {97, 10}, Qt::LeftButton);
    rig.slider->setValue(100);
    EXPECT_EQ(handleSeen, (std::vector<int>{88, 88, 166}));

    // A handler's assignment runs with its own redraw and Change before the raising path goes on.
    Rig nested;
    bool assigned = false;
    QObject::connect(nested.slider, &Slider::Change, nested.slider, [&] {
        // The exchange lets only the first Change assign. The nested setValue raises Change again,
        // and since even an unchanged value raises Change, it would otherwise recurse without end.
        if (!std::exchange(assigned, true))
            nested.slider->setValue(10);
    });
    probe::move(*nested.slider, {97, 10}, Qt::LeftButton);
    EXPECT_EQ(nested.slider->value(), 10);
    EXPECT_EQ(nested.handle(), 26); // drawn for 10 by the nested assignment, not for 50
    // The rig's note was connected first, so it records Change 50 before the nested assignment
    // adds Change 10. A value of 10 draws the handle at 26.
    EXPECT_EQ(nested.events, (Events{"Scroll 50", "Change 50", "Change 10"}));
}

TEST(Slider, HorizontalBarIsComposedAroundTheHandle)
{
    struct Case {
        int value;
        int handle;
    };
    // From 0 to 100 the handle edge travels from 10 to 166, two pixels apart at 49, 50 and 51.
    // Every value keeps the right cap at column 186.
    for (const Case& c : std::vector<Case>{{0, 10}, {49, 86}, {50, 88}, {51, 90}, {100, 166}}) {
        Rig rig({{"value", c.value}, {"min", 0}});
        EXPECT_EQ(rig.handle(), c.handle) << c.value;
        EXPECT_TRUE(probe::shows(rig.slider->image(), rig.skin.PicRight, {186, 0})) << c.value;
        // The handle covers the left cap's last column at 0.
        EXPECT_TRUE(probe::shows(rig.slider->image(), rig.skin.PicLeft.copy(0, 0, 10, 20), {0, 0})) << c.value;
        // The empty part right of the handle: the skin's edges around the band in BackColor.
        const int empty = c.handle + 19;
        EXPECT_EQ(rig.at(empty, 9), black) << c.value;
        EXPECT_EQ(rig.at(empty, 5), rig.skin.PicEmptyFill.pixel(0, 5)) << c.value;
        EXPECT_EQ(rig.at(empty, 13), rig.skin.PicEmptyFill.pixel(0, 13)) << c.value;
    }

    // The defaults (-100..100, 50) on a fresh slider: the handle at 128, and a black band
    // because ForeColor and ForeColor2 have not been assigned yet.
    QWidget host;
    host.show();
    Slider fresh(&host);
    fresh.show();
    fresh.resize(200, 20);
    EXPECT_EQ(probe::columnsShowing(fresh.image(), SliderSkin::standard().PicHandle, 4), std::vector<int>{128});
    EXPECT_EQ(fresh.image().pixel(60, 9), black);
    // Until BackColor is assigned the empty part keeps the skin's own band.
    EXPECT_EQ(fresh.image().pixel(160, 9), SliderSkin::standard().PicEmptyFill.pixel(0, 9));
}

TEST(Slider, VerticalBarIsComposedAroundTheHandle)
{
    Rig low({{"value", 0}, {"min", 0}, {"style", 1}}, {20, 200});
    // At Min the handle stands lowest, at 170, with the bottom cap whole from row 189 and the top
    // cap at row 0.
    EXPECT_EQ(low.handle(), 170);
    EXPECT_TRUE(probe::shows(low.slider->image(), low.skin.PicDown, {0, 189}));
    EXPECT_TRUE(probe::shows(low.slider->image(), low.skin.PicUp, {0, 0}));
    EXPECT_EQ(low.at(9, 100), black); // empty above the handle

    Rig high({{"value", 100}, {"min", 0}, {"style", 1}}, {20, 200});
    EXPECT_EQ(high.handle(), 14); // just below the 14-pixel top cap
    EXPECT_TRUE(probe::shows(high.slider->image(), high.skin.PicUp, {0, 0}));
    EXPECT_EQ(high.at(9, 100), qRgb(200, 0, 0)); // filled below it, in ForeColor2
}

TEST(Slider, FilledPartShowsTheBlendOfTheForeColours)
{
    struct Case {
        quint32 foreColor, foreColor2;
        int value;
        QRgb band;
    };
    const quint32 yellow = Slider::defaultForeColor, red = Slider::defaultForeColor2;
    for (const Case& c : std::vector<Case>{{yellow, red, 25, qRgb(200, 150, 0)},
                                           {yellow, red, 100, qRgb(200, 0, 0)},
                                           {201 << 8, 0, 50, qRgb(0, 100, 0)},   // 100.5 goes to 100
                                           {203 << 8, 0, 50, qRgb(0, 102, 0)},   // 101.5 goes to 102
                                           {0x80C8C800u, 0x80C8C800u, 50, qRgb(0, 200, 200)}}) { // fourth byte ignored
        for (int style : {0, 1}) {
            // Colours go in as signed 32-bit numbers, so 0x80C8C800 is passed as a negative value.
            const QVariantMap design{{"value", c.value}, {"min", 0}, {"style", style},
                                     {"forecolor", qint64(qint32(c.foreColor))}, {"forecolor2", qint64(qint32(c.foreColor2))}};
            Rig rig(design, style ? QSize(20, 200) : QSize(200, 20));
            // Just past the Min-end cap, across the whole strip: band rows 6..12 between its edges.
            for (int across = 5; across <= 13; ++across) {
                // Rows 5 and 13, or columns 5 and 13 when vertical, must show the fill picture's
                // edge pixels. The band lies between them, with green 200 − 200 × 25 / 100 = 150
                // at a value of 25.
                const QRgb shown = style ? rig.at(across, 187) : rig.at(11, across);
                const QRgb expected = across == 5 || across == 13
                    ? (style ? rig.skin.PicFullFill2.pixel(across, 0) : rig.skin.PicFullFill.pixel(0, across))
                    : c.band;
                EXPECT_EQ(shown, expected) << "value " << c.value << " style " << style << " across " << across;
            }
        }
    }
}

TEST(Slider, BackColorRecoloursTheEmptyBandOfBothStyles)
{
    Rig rig;
    rig.slider->setBackColor(0x0000FF); // red in the low byte
    for (int row = 6; row <= 12; ++row)
        EXPECT_EQ(rig.at(150, row), qRgb(255, 0, 0)) << row;
    EXPECT_EQ(rig.at(150, 5), rig.skin.PicEmptyFill.pixel(0, 5));

    // The style change and the resize keep the assigned BackColor, so the vertical empty band at
    // row 20 is red too.
    rig.slider->setOrientationStyle(1);
    rig.slider->resize(20, 200);
    for (int column = 6; column <= 12; ++column)
        EXPECT_EQ(rig.at(column, 20), qRgb(255, 0, 0)) << column;
}

TEST(Slider, ResizeRuleFixesTheThicknessAndMinimumLength)
{
    struct Case {
        int style;
        QSize from;
        std::function<void(Slider&)> act;
        QSize to;
    };
    // Horizontal keeps a height of 20 and a width of at least 63; vertical keeps a width of 20 and
    // a height of at least 63. Switching style swaps the sides, so 273 by 20 becomes 20 by 273.
    const std::vector<Case> cases = {
        {0, {273, 20}, [](Slider& s) { s.resize(40, 50); }, {63, 20}},
        {0, {273, 20}, [](Slider& s) { s.resize(300, 5); }, {300, 20}},
        {1, {20, 200}, [](Slider& s) { s.resize(50, 40); }, {20, 63}},
        {1, {20, 200}, [](Slider& s) { s.resize(5, 300); }, {20, 300}},
        // The same style again puts the short side onto the long side, then the rule lengthens it.
        {0, {273, 20}, [](Slider& s) { s.setOrientationStyle(0); }, {63, 20}},
        {1, {20, 150}, [](Slider& s) { s.setOrientationStyle(1); }, {20, 63}},
        {0, {273, 20}, [](Slider& s) { s.setOrientationStyle(1); }, {20, 273}},
    };
    for (const Case& c : cases) {
        Rig rig({{"value", 0}, {"min", 0}, {"style", c.style}}, c.from);
        c.act(*rig.slider);
        EXPECT_EQ(rig.slider->size(), c.to) << c.style << " from " << c.from.width() << "x" << c.from.height();
        // The image is rebuilt at the new size as well.
        EXPECT_EQ(rig.slider->image().size(), c.to);
    }
}

TEST(Slider, WithoutSnapTheHandleAndBandFollowThePointerUntilTheNextAssignment)
{
    const QVariantMap design{{"value", 0}, {"min", 0}};
    Rig free(design);
    probe::move(*free.slider, {60, 10}, Qt::LeftButton);
    // Without Snap the handle stays where the pointer put it until the next assignment or key.
    EXPECT_EQ(free.slider->value(), 26);
    EXPECT_EQ(free.handle(), 50);                  // where the pointer put it: 50.5, to even
    // Green 200 × (1 − 50.5 / 175) ≈ 142.3 rounds to 142.
    EXPECT_EQ(free.at(11, 9), qRgb(200, 142, 0));  // weighed by 50.5 / 175
    free.slider->setValue(26);
    EXPECT_EQ(free.handle(), 52);
    // Drawn from the value now: green 200 − 200 × 26 / 100 = 148.
    EXPECT_EQ(free.at(11, 9), qRgb(200, 148, 0));

    Rig snapping({{"value", 0}, {"min", 0}, {"snap", true}});
    probe::move(*snapping.slider, {60, 10}, Qt::LeftButton);
    EXPECT_EQ(snapping.slider->value(), 26);
    // With Snap the drag draws at once what an assignment of 26 would draw.
    EXPECT_EQ(snapping.handle(), 52);
    EXPECT_EQ(snapping.at(11, 9), qRgb(200, 148, 0));

    // A key, too, puts the handle back at the value.
    probe::move(*free.slider, {60, 10}, Qt::LeftButton);
    // Shift leaves the value alone, yet its redraw still puts the handle back at 52.
    probe::key(*free.slider, Qt::Key_Shift);
    EXPECT_EQ(free.handle(), 52);
}

TEST(Slider, BandComponentsStayWithinRangeWhenTheHandleWeighsPastTheTop)
{
    // Vertically the pointer's weight reaches 186 / 175 at the top end.
    Rig rig({{"value", 0}, {"min", 0}, {"style", 1}, {"forecolor", 100}, {"forecolor2", 255}}, {20, 200});
    probe::move(*rig.slider, {10, 10}, Qt::LeftButton);
    EXPECT_EQ(rig.slider->value(), 100);
    EXPECT_EQ(rig.handle(), 14);
    // Red 100 + 155 × 186 / 175 ≈ 264.7 is clamped to 255, and green and blue stay 0.
    EXPECT_EQ(rig.at(9, 100), qRgb(255, 0, 0));
}

} // namespace
