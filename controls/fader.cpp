/*
 * Keeps the fader's properties and a composed image of it: every assignment except Max's redraws,
 * and Style's runs the layout rule first. A redraw paints the groove, clamps Value and copies the
 * button onto the image, which paintEvent only shows. Presses and left drags set Value from the
 * pointer, redraw, then raise Scrolling.
 */
#include "controls/fader.h"

#include "controls/whole_numbers.h"
#include "platform/screen/screen.h"

#include <QMouseEvent>
#include <QPainter>

using namespace controls;

namespace {
// The groove's thickness: 335 twips, which the screen makes 22 whole pixels.
constexpr int thickness = screen::toPixels(335);
} // namespace

Fader::Fader(QWidget* parent)
    : QWidget(parent)
{
    // The image always covers the whole widget, so Qt need not clear the background before
    // painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Each assignment runs its own rule, so the redraws in between see a tick spacing of 0.
    setMax(100);
    setOrientationStyle(0);
    setHalfMark(false);
    setHalfMarkColor(255);
    setBackColor(0xC0C0C0);
    setTickMarks(true);
    setTickMarkCnt(5);
    setButSz(0);
}

double Fader::OneIncrement() const
{
    return oneIncrement(layout, vertical(), largeButton(), Max);
}

void Fader::DrawPicAtValue(int16_t& v)
{
    // The upper bound comes first, then the lower: with a Max of -5, v goes to -5 and then to 0.
    if (v > Max)
        v = nearestWhole<int16_t>(Max);
    if (v < 0)
        v = 0;
    if (canvas.isNull())
        return;
    const QImage& button = !largeButton() ? DraggerSource : vertical() ? buttons.DSV : buttons.DSH;
    QPainter(&canvas).drawImage(buttonPlace(vertical(), largeButton(), v, Max, OneIncrement()), button);
    update();
}

void Fader::setBackColor(quint32 colour)
{
    BackColor = colour;
    Redraw();
}

void Fader::setButSz(int size)
{
    ButSz = size;
    Redraw();
}

void Fader::setHalfMark(bool show)
{
    HalfMark = show;
    Redraw();
}

void Fader::setHalfMarkColor(quint32 colour)
{
    HalfMarkColor = colour;
    Redraw();
}

void Fader::setMax(int max)
{
    Max = max;
}

void Fader::setTickMarks(bool show)
{
    TickMarks = show;
    Redraw();
}

void Fader::setOrientationStyle(int style)
{
    Style = style;
    if (vertical())
        DraggerSource = largeButton() ? buttons.DSV : buttons.DraggerSourceV;
    else
        DraggerSource = largeButton() ? buttons.DSH : buttons.DraggerSourceH;
    UserControl_Resize();
}

void Fader::setTickMarkCnt(int16_t spacing)
{
    TickMarkCnt = spacing;
    Redraw();
}

void Fader::setValue(int value)
{
    // For example, setValue(500) with Max 100 stores 500, and the redraw below brings it to 100.
    Value = nearestWhole<int16_t>(value);
    Redraw();
}

void Fader::readProperties(const PropertyBag& bag)
{
    // Max comes before Value, so Value's redraw clamps against the stored Max. With Max 200 and
    // Value 150, the other order would cut Value to 100, the Max held since construction.
    setMax(bag.readWhole("Max", 100));
    setValue(bag.readWhole("Value", 0));
    setOrientationStyle(bag.readWhole("Style", 0));
    setHalfMark(bag.readTruth("HalfMark", false));
    setHalfMarkColor(quint32(bag.readWhole("HalfMarkColor", 255)));
    setBackColor(quint32(bag.readWhole("BackColor", 0xC0C0C0)));
    setTickMarks(bag.readTruth("TickMarks", true));
    setTickMarkCnt(nearestWhole<int16_t>(bag.readWhole("TickMarkCnt", 5)));
    setButSz(bag.readWhole("ButSz", 0));
}

void Fader::UserControl_Resize()
{
    // The travel is taken from the size before the resize below, which changes only the thickness
    // across it.
    layOut(layout, vertical(), largeButton(), size());
    if (vertical())
        resize(thickness, height());
    else
        resize(width(), thickness);
    Redraw();
}

void Fader::Redraw()
{
    if (canvas.size() != size())
        canvas = QImage(size(), QImage::Format_RGB32);
    drawGroove(canvas, vertical(), vertical() ? layout.VertLength : layout.HorzLength,
               {BackColor, TickMarks, TickMarkCnt, HalfMark, HalfMarkColor});
    // Value itself is passed, so the clamp changes the stored value.
    DrawPicAtValue(Value);
    update();
}

void Fader::followPointer(QPointF pointer)
{
    Value = valueFromPointer(vertical(), largeButton(), pointer, Max, OneIncrement());
    Redraw();
    emit Scrolling();
}

void Fader::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, canvas);
}

void Fader::resizeEvent(QResizeEvent*)
{
    UserControl_Resize();
}

void Fader::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        followPointer(event->position());
}

void Fader::mouseMoveEvent(QMouseEvent* event)
{
    // Follows only while the left button alone is held; with another button down as well, moves
    // are ignored.
    if (event->buttons() == Qt::LeftButton)
        followPointer(event->position());
}
