#pragma once
// The simple controls the screens are made of: pictures, captions and shapes that
// report clicks, presses and hovers the way the screens' handlers expect them.

#include "platform/forms/shown_picture.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace forms {

// Mouse buttons by the numbers the handlers compare against (platform/convert/pointer_codes.h).
enum MouseButton : int { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

// A caption: plain text only, so names from disk never render as markup. The text colour a screen
// gives it, else its panel's, is drawn where it stands out by 3:1 from what the caption stands on
// (its own back colour, else the picture under it, else its panel's colour); otherwise black or
// white, whichever stands out more. Over a picture it must stand out from nearly all of the
// picture's part under the caption.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    void setBorder(bool single);
    bool border() const { return hasBorder; }
    // A sample of a chosen text colour shows the colour as given, readable or not.
    void showGivenColour();

signals:
    void clicked();
    void mouseDown(int button, int shift, int x, int y);
    void mouseMoved();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    friend class Image; // a picture shown or taken away under a caption changes what it stands on
    void keepTextReadable();

    bool hasBorder = false;
    bool pressed = false;
    bool givenColourShown = false;
    QRect judgedAt; // the geometry a move or resize was last judged at
};

// A picture stretched to fill the control.
class Image : public Label {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr);
    // Loads a picture file, recognised by its content; false (picture unchanged) when it cannot be read.
    bool loadPicture(const QString& path);
    void setPicture(const QPixmap& picture);
    void clearPicture();
    QPixmap picture() const { return shown.picture(); }
    // The picture at the size it is drawn in the contents, in device pixels.
    QPixmap drawnPicture() const;

protected:
    // A disabled picture only stops taking the pointer; it keeps its colours.
    void paintEvent(QPaintEvent* event) override;

private:
    void judgeCaptionsOver();

    mutable ShownPicture shown; // its scaled copy is made when first drawn or judged
};

// A push button that also reports each press of any mouse button, for handlers that tell the
// left button from the right one (a click still comes from the left button only).
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);

signals:
    void mouseDown(int button, int shift, int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A filled rectangle without border.
class Shape : public QFrame {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);
    void setBackColor(const QColor& colour);
};

// Solid background colour for a screen, panel, control or label. A screen's or a panel's colour
// stays off the buttons and boxes on it; a button given a colour keeps a caption readable on it.
void setBackColor(QWidget* widget, const QColor& colour);
QColor backColor(const QWidget* widget);
// Text colour; foreColor answers the colour given, though a caption may be drawn in another to
// stay readable.
void setForeColor(QWidget* widget, const QColor& colour);
QColor foreColor(const QWidget* widget);

} // namespace forms
