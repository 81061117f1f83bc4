/*
 * Maps between scale values and pixels: layOut fixes the travel and groove length from the size,
 * oneIncrement turns the travel into pixels per unit, and buttonPlace and valueFromPointer use
 * that unit in both directions. drawGroove paints the whole image.
 */
#include "controls/fader_drawing.h"

#include "controls/whole_numbers.h"
#include "platform/convert/convert.h"

#include <QPainter>

namespace controls {

void layOut(FaderLayout& layout, bool vertical, bool largeButton, QSize size)
{
    if (vertical) {
        // For example, a vertical control 200 high with the small button gets a travel of 190 and
        // a last row of 199.
        layout.VertTravel = size.height() - (largeButton ? 30 : 10);
        layout.VertLength = size.height() - 1;
    } else {
        layout.HorzTravel = size.width() - (largeButton ? 30 : 15);
        layout.HorzLength = size.width() - 1;
    }
}

double oneIncrement(const FaderLayout& layout, bool vertical, bool largeButton, int max)
{
    if (max <= 0)
        return 0;
    // With that layout and Max 100 this gives (190 - 1) / 100 = 1.89; a horizontal one 200 wide
    // gives (185 + 4) / 100, the same.
    if (vertical)
        return (layout.VertTravel - (largeButton ? 22 : 1)) / double(max);
    return (layout.HorzTravel + (largeButton ? -2 : 4)) / double(max);
}

QPoint buttonPlace(bool vertical, bool largeButton, int v, int max, double increment)
{
    if (vertical) {
        // v = 0 with 1.89 gives y = 189, plus 1 for the small button, so its 9 rows end at 198.
        const int y = nearestWhole<int>((double(max) - v) * increment);
        return {1, largeButton ? y : y + 1};
    }
    return {largeButton ? nearestWhole<int>(v * increment) : nearestWhole<int>(v * increment + 1), 1};
}

int16_t valueFromPointer(bool vertical, bool largeButton, QPointF pointer, int max, double increment)
{
    // With no unit width there is no division, and the value is 0.
    if (increment == 0)
        return 0;
    const double offset = largeButton ? 15 : 5;
    // The offset is subtracted before dividing: vertically, y = 194 with the small button gives
    // (194 - 5) / 1.89 = 100, and so the value 0.
    const float t = float(((vertical ? pointer.y() : pointer.x()) - offset) / increment);
    // Horizontally max - (max - t), which is t: the scale grows to the right.
    return nearestWhole<int16_t>(vertical ? max - double(t) : max - (max - double(t)));
}

namespace {

const QColor darkGrey(64, 64, 64), white(255, 255, 255), black(0, 0, 0);

void line(QPainter& painter, const QColor& colour, QPointF from, QPointF to, int width = 1)
{
    QPen pen(colour, width);
    if (width > 1)
        pen.setCapStyle(Qt::FlatCap); // a wide line keeps to its end points
    painter.setPen(pen);
    painter.drawLine(from, to);
}

void verticalGroove(QPainter& p, int L, const GrooveMarks& marks)
{
    line(p, darkGrey, {0, 0}, {20, 0});
    line(p, darkGrey, {0, 0}, {0, L - 1.0});
    line(p, white, {21, 0}, {21, double(L)});
    line(p, white, {0, double(L)}, {21, double(L)});
    // Ticks run from row 3 to L - 3, each drawn one row lower: L = 199 and a spacing of 5 give 39
    // marks, the first at row 4.
    if (marks.tickMarks && marks.tickSpacing > 0)
        for (int i = 3; i <= L - 3; i += marks.tickSpacing)
            line(p, black, {5, i + 1.0}, {16, i + 1.0});
    if (marks.halfMark)
        line(p, convert::colourFromNumber(marks.halfMarkColor), {1, L / 2.0}, {22, L / 2.0}, 2);
    line(p, darkGrey, {9, 2}, {12, 2});
    line(p, darkGrey, {9, 2}, {9, L - 3.0});
    line(p, white, {12, 3}, {12, L - 3.0});
    line(p, black, {10, 3}, {11, L - 3.0}); // one slanting line
}

void horizontalGroove(QPainter& p, int M, const GrooveMarks& marks)
{
    line(p, darkGrey, {0, 0}, {double(M), 0});
    line(p, darkGrey, {0, 0}, {0, 21});
    line(p, white, {double(M), 0}, {double(M), 21});
    line(p, white, {0, 21}, {double(M), 21});
    if (marks.tickMarks && marks.tickSpacing > 0)
        for (int i = 3; i <= M - 3; i += marks.tickSpacing)
            line(p, black, {i + 1.0, 6}, {i + 1.0, 16});
    if (marks.halfMark)
        line(p, convert::colourFromNumber(marks.halfMarkColor), {M / 2.0, 1}, {M / 2.0, 22}, 2);
    line(p, black, {4, 10}, {M - 4.0, 10});
    line(p, black, {4, 11}, {M - 4.0, 11});
    line(p, darkGrey, {4, 9}, {M - 4.0, 9});
    line(p, white, {4, 12}, {M - 4.0, 12});
}

} // namespace

void drawGroove(QImage& canvas, bool vertical, int length, const GrooveMarks& marks)
{
    canvas.fill(convert::colourFromNumber(marks.background));
    // The painter is only opened on an image with pixels; a redraw at an empty size makes a null
    // one.
    if (canvas.isNull())
        return;
    QPainter painter(&canvas);
    if (vertical)
        verticalGroove(painter, length, marks);
    else
        horizontalGroove(painter, length, marks);
}

} // namespace controls
