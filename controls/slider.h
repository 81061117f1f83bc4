#pragma once
// The program's own drawn slider, used as the seek bar and as progress bars: a bar with two
// end caps, a filled and an empty part and a handle, lying horizontally or vertically, that
// holds a whole number between Min and Max.
//
// Every property assignment redraws and raises its events before it returns, and a handler
// runs inside the path that raised its event: connect to the events directly, never queued.

#include "controls/property_bag.h"
#include "controls/slider_geometry.h"
#include "controls/slider_skin.h"

#include <QImage>
#include <QWidget>

class Slider : public QWidget {
    Q_OBJECT
public:
    explicit Slider(QWidget* parent = nullptr);

    static constexpr quint32 defaultForeColor = 200 + 200 * 256; // red 200, green 200
    static constexpr quint32 defaultForeColor2 = 200;            // red 200

    // The `Style` property: 0 horizontal, anything else vertical. Assigning it (even the same
    // style again) gives the long side the short side's length, then the resize rule runs.
    int orientationStyle() const { return Style; }
    void setOrientationStyle(int style);

    // The `Enabled` property: whether dragging and double-clicking move the value. It is not
    // the widget's enabled state: with it off, clicks, releases and keys still arrive, and keys
    // still move the value. Stored only; nothing is redrawn or raised.
    bool dragEnabled() const { return Enabled; }
    void setDragEnabled(bool enabled) { Enabled = enabled; }

    // True: the handle always stands at the value, also while dragging. Takes effect at the
    // next redraw.
    bool snap() const { return Snap; }
    void setSnap(bool snap) { Snap = snap; }

    // Colour numbers, red in the low byte: the empty part's band, and the filled part's blend
    // from ForeColor at Min to ForeColor2 at Max.
    quint32 backColor() const { return BackColor; }
    void setBackColor(quint32 colour);
    quint32 foreColor() const { return ForeColor; }
    void setForeColor(quint32 colour);
    quint32 foreColor2() const { return ForeColor2; }
    void setForeColor2(quint32 colour);

    // Min < Max and Min <= Value <= Max hold after every assignment: out-of-range values are
    // adjusted, never refused. Each assignment raises Change, even when nothing changed.
    int value() const { return Value; }
    void setValue(int value);
    int max() const { return Max; }
    void setMax(int max);
    int min() const { return Min; }
    void setMin(int min);

    // Loads a stored design: all nine entries, each through its assignment, missing ones at
    // their defaults. Value comes first, so it is held to the range in force before Max and
    // Min arrive.
    void readProperties(const PropertyBag& bag);

    // The composed picture, as it is shown.
    const QImage& image() const { return canvas; }

signals:
    // Raised after the redraw of the path that raises them (see the input handlers).
    void DblClick(int tValue);
    void Scroll();
    void Change();
    void Click();
    // The released button and shift keys as numbered in platform/convert/pointer_codes.h; the pointer
    // position in twips.
    void MouseUp(short Button, short Shift, float X, float Y);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool vertical() const { return Style != 0; }
    controls::BarLayout bar() const;
    bool handleFollowsPointer() const { return !Snap && BolFromPointer; }
    // The resize rule: a fixed thickness and a length that keeps the handle's travel at least
    // one handle long.
    void UserControl_Resize();
    void Redraw();
    void PaintFillBand();
    void PaintBackBand();
    // Redraws from the value and raises Change: the end of every assignment but Style's.
    void finishAssignment();
    // Moves the value to the pointer; the pointer along the bar is held within reach.
    void dragTo(float& x, float& y);

    SliderSkin skin = SliderSkin::standard();
    QImage canvas;

    int Style = 0;
    bool Enabled = true;
    bool Snap = false;
    quint32 BackColor = 0;
    quint32 ForeColor = defaultForeColor;
    quint32 ForeColor2 = defaultForeColor2;
    int Value = 50;
    int Max = 100;
    int Min = -100;

    // The latest pointer position, in pixels: where a double-click moves the value to.
    float sngLastX = 0, sngLastY = 0;
    // Where the pointer put the handle, counted as handlePosFromValue counts.
    float sngHandlePos = 0;
    // True after a drag step or a double-click that moved the value.
    bool BolFromPointer = false;
    // ForeColor's and ForeColor2's bytes; they stay 0 until those colours are assigned.
    controls::ColourComponents foreParts, foreParts2;
    // The release that ends a double-click is no click of its own.
    bool releaseEndsDoubleClick = false;
};
