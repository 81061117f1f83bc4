/*
 * Keeps a whole number in Min..Max and its composed picture in canvas. Redraw recolours the filled
 * strip, places the handle and composes the bar, and paintEvent only copies canvas to the screen.
 * After a drag step the handle stays where the pointer put it, in sngHandlePos. It returns to the
 * value when a key, a resize, or a value, range, colour or Style assignment clears BolFromPointer.
 */
#include "controls/slider.h"

#include "platform/convert/pointer_codes.h"
#include "controls/slider_drawing.h"
#include "controls/whole_numbers.h"
#include "platform/screen/screen.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

using namespace controls;

Slider::Slider(QWidget* parent)
    : QWidget(parent)
{
    // Moves without a button must arrive too: a double-click acts where the pointer last was.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Redraw();
}

BarLayout Slider::bar() const
{
    // Vertically the length is the height, and the first cap is the bottom one, matching Min at
    // the bottom.
    if (vertical())
        return {true, double(height()), double(skin.PicDown.height()), double(skin.PicUp.height()),
                double(skin.PicHandle2.height())};
    return {false, double(width()), double(skin.PicLeft.width()), double(skin.PicRight.width()),
            double(skin.PicHandle.width())};
}

void Slider::setOrientationStyle(int style)
{
    Style = style;
    // The widget is squared on its short side first, and the resize rule then lengthens it to at
    // least 11 + 14 + 2 x 19 = 63 pixels.
    if (vertical())
        resize(width(), width());
    else
        resize(height(), height());
    UserControl_Resize();
    BolFromPointer = false;
    Redraw();
}

void Slider::setBackColor(quint32 colour)
{
    BackColor = colour;
    // The empty strips are recoloured before finishAssignment's redraw stretches them.
    PaintBackBand();
    finishAssignment();
}

void Slider::setForeColor(quint32 colour)
{
    ForeColor = colour;
    foreParts = componentsOf(colour);
    finishAssignment();
}

void Slider::setForeColor2(quint32 colour)
{
    ForeColor2 = colour;
    foreParts2 = componentsOf(colour);
    finishAssignment();
}

void Slider::setValue(int value)
{
    Value = value;
    if (Value < Min)
        Value = Min;
    if (Value > Max)
        Value = Max;
    finishAssignment();
}

void Slider::setMax(int max)
{
    Max = max;
    // Min < Max held beforehand, so Min + 1 cannot overflow: with Min -100, setMax(-200) gives Max
    // -99.
    if (Max <= Min)
        Max = Min + 1;
    if (Value > Max)
        Value = Max;
    finishAssignment();
}

void Slider::setMin(int min)
{
    Min = min;
    if (Min >= Max)
        Min = Max - 1;
    if (Value < Min)
        Value = Min;
    finishAssignment();
}

void Slider::finishAssignment()
{
    BolFromPointer = false;
    Redraw();
    emit Change();
}

void Slider::readProperties(const PropertyBag& bag)
{
    // On a new slider, whose range is still -100..100, a stored Value 150 with Max 200 is cut to
    // 100 and stays there. The six value, range and colour assignments each raise Change.
    setValue(bag.readWhole("Value", 50));
    setMax(bag.readWhole("Max", 100));
    setMin(bag.readWhole("Min", -100));
    setBackColor(quint32(bag.readWhole("BackColor", 0)));
    setForeColor(quint32(bag.readWhole("ForeColor", defaultForeColor)));
    setForeColor2(quint32(bag.readWhole("ForeColor2", defaultForeColor2)));
    setDragEnabled(bag.readTruth("Enabled", true));
    setSnap(bag.readTruth("Snap", false));
    setOrientationStyle(bag.readWhole("Style", 0));
    BolFromPointer = false;
    Redraw();
}

void Slider::UserControl_Resize()
{
    if (vertical()) {
        // With the standard skin this is 14 + 11 + 2 x 19 = 63, which leaves a travel of 63 - 44 =
        // 19, one handle.
        const int shortest = skin.PicUp.height() + skin.PicDown.height() + 2 * skin.PicHandle2.height();
        if (shortest > height())
            resize(width(), shortest);
        resize(skin.PicDown.width(), height());
    } else {
        const int shortest = skin.PicLeft.width() + skin.PicRight.width() + 2 * skin.PicHandle.width();
        if (shortest > width())
            resize(shortest, height());
        resize(width(), skin.PicLeft.height());
    }
    BolFromPointer = false;
    Redraw();
}

void Slider::Redraw()
{
    // Keeps the divisions by Max - Min in the position and colour arithmetic away from zero.
    if (Max == Min)
        return;
    const BarLayout layout = bar();
    // The drag position is rounded half to even; otherwise the handle is worked out from Value.
    const int pos = handleFollowsPointer() ? nearestWhole<int>(sngHandlePos)
                                           : handlePosFromValue(layout, Value, Min, Max);
    if (canvas.size() != size())
        canvas = QImage(size(), QImage::Format_RGB32);
    PaintFillBand();
    composeBar(canvas, skin, layout, pos);
    update();
}

void Slider::PaintFillBand()
{
    const quint32 colour = handleFollowsPointer()
        ? bandColourFromHandle(foreParts, foreParts2, bar(), sngHandlePos)
        : bandColourFromValue(foreParts, foreParts2, Value, Min, Max);
    paintStripBand(vertical() ? skin.PicFullFill2 : skin.PicFullFill, colour);
}

void Slider::PaintBackBand()
{
    paintStripBand(skin.PicEmptyFill, BackColor);
    paintStripBand(skin.PicEmptyFill2, BackColor);
}

void Slider::dragTo(float& x, float& y)
{
    // along refers to the caller's x or y, so the clamped pointer is written back into it, and
    // from there into sngLastX or sngLastY.
    float& along = vertical() ? y : x;
    const DragStep step = dragStep(bar(), along, Min, Max);
    along = step.pointer;
    sngHandlePos = step.handlePos;
    BolFromPointer = true;
    Value = step.value;
    Redraw();
    emit Scroll();
    emit Change();
}

bool Slider::event(QEvent* event)
{
    // Tab is a key like any other here, not a move to the next control.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Tab and Backtab reach keyPressEvent, which leaves the value unchanged but still redraws
        // and raises Change and Scroll.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void Slider::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, canvas);
}

void Slider::resizeEvent(QResizeEvent*)
{
    UserControl_Resize();
}

void Slider::mouseMoveEvent(QMouseEvent* event)
{
    float x = float(event->position().x()), y = float(event->position().y());
    // buttons() must be exactly the left button, so holding the left button together with another
    // one does not drag.
    if (event->buttons() == Qt::LeftButton && Enabled)
        dragTo(x, y);
    sngLastX = x;
    sngLastY = y;
}

void Slider::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Set even when dragging is off, so the closing release raises no Click.
    releaseEndsDoubleClick = true;
    if (Enabled)
        dragTo(sngLastX, sngLastY);
    emit DblClick(Value);
}

void Slider::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = event->position() * screen::twipsPerPixel;
    // Raised for every button, before the left-button checks.
    emit MouseUp(convert::buttonCode(event->button()), convert::shiftCode(event->modifiers()), float(at.x()), float(at.y()));
    if (event->button() != Qt::LeftButton)
        return;
    if (releaseEndsDoubleClick)
        releaseEndsDoubleClick = false;
    else if (rect().contains(event->position().toPoint()))
        emit Click();
}

void Slider::keyPressEvent(QKeyEvent* event)
{
    // Widened so that Value + 1 at the int maximum cannot overflow before the clamp.
    qint64 value = Value;
    if (event->key() == Qt::Key_Left)
        value -= 1;
    else if (event->key() == Qt::Key_Right)
        value += 1;
    // Every other key ends here too: the value stays, yet the picture is redrawn and Change and
    // Scroll are raised.
    Value = int(std::clamp<qint64>(value, Min, Max));
    BolFromPointer = false;
    Redraw();
    emit Change();
    emit Scroll();
}
