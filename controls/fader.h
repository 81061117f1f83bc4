#pragma once
// The program's own volume control: a sunken groove with tick marks, an optional coloured
// half mark and a slot, with a button at the place of Value on a scale from 0 to Max. A left
// press, or a move with the left button held, moves Value to the pointer and raises Scrolling.
//
// Value is brought into 0..Max by every redraw, and only by a redraw: assigning Max alone
// leaves a larger Value as it is until the next one.

#include "controls/fader_drawing.h"
#include "controls/fader_skin.h"
#include "controls/property_bag.h"

#include <QImage>
#include <QWidget>
#include <cstdint>

class Fader : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("HalfMark", "Show half tick mark or not.")
    Q_CLASSINFO("HalfMarkColor", "Color of the half mark tick")
    Q_CLASSINFO("Max", "Scale maximum you want eg. 100")
    Q_CLASSINFO("TickMarks", "Show tick marks or not.")
    Q_CLASSINFO("Style", "Vertical or Horizontal")
    Q_CLASSINFO("TickMarkCnt",
                "The spacing between the marks. The larger the number , the farther apart they are.")
    Q_CLASSINFO("Value", "The current cursor position value.")
public:
    explicit Fader(QWidget* parent = nullptr);

    // Pixels per unit of the scale.
    double OneIncrement() const;
    // Brings v into 0..Max in place and copies the button onto the image at its place.
    void DrawPicAtValue(int16_t& v);

    // Colour numbers, red in the low byte.
    quint32 backColor() const { return BackColor; }
    void setBackColor(quint32 colour);
    // 0 small button, anything else large. The travel follows at the next layout.
    int butSz() const { return ButSz; }
    void setButSz(int size);
    bool halfMark() const { return HalfMark; }
    void setHalfMark(bool show);
    quint32 halfMarkColor() const { return HalfMarkColor; }
    void setHalfMarkColor(quint32 colour);
    // The scale's upper end (the lower end is 0). Stored only: no redraw.
    int max() const { return Max; }
    void setMax(int max);
    bool tickMarks() const { return TickMarks; }
    void setTickMarks(bool show);
    // The `Style` property: 0 vertical, anything else horizontal (the slider's opposite).
    // Assigning it picks the button and runs the layout rule.
    int orientationStyle() const { return Style; }
    void setOrientationStyle(int style);
    // The distance between tick marks in pixels; none are drawn unless it is positive.
    int16_t tickMarkCnt() const { return TickMarkCnt; }
    void setTickMarkCnt(int16_t spacing);
    // Held as a 16-bit number (assignments beyond that range saturate), then brought into
    // 0..Max by the redraw.
    int value() const { return Value; }
    void setValue(int value);

    // Loads a stored design: all nine entries, each through its assignment, missing ones at
    // their defaults. Style comes before ButSz, so the travel stays the small button's until
    // the next layout.
    void readProperties(const PropertyBag& bag);

    // The composed picture, as it is shown.
    const QImage& image() const { return canvas; }

signals:
    // Raised after the redraw, so Value is within 0..Max when a handler reads it.
    void Scrolling();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool vertical() const { return Style == 0; }
    bool largeButton() const { return ButSz != 0; }
    // The layout rule: the travel for the current size and button, and a fixed thickness.
    void UserControl_Resize();
    void Redraw();
    void followPointer(QPointF pointer);

    FaderButtons buttons = FaderButtons::standard();
    // The small button of the orientation chosen by the latest Style assignment.
    QImage DraggerSource;
    QImage canvas;
    controls::FaderLayout layout;

    quint32 BackColor = 0;
    int ButSz = 0;
    bool HalfMark = false;
    quint32 HalfMarkColor = 0;
    int Max = 0;
    bool TickMarks = false;
    int Style = 0;
    int16_t TickMarkCnt = 0;
    int16_t Value = 0;
};
