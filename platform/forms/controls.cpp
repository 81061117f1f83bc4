#include "platform/forms/controls.h"

#include "platform/convert/contrast.h"
#include "platform/convert/pointer_codes.h"
#include "platform/files/regular_file.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QImageReader>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace forms {

namespace {

// The controls that fill their face with the Button or Base colour rather than the Window one.
bool drawsOwnFace(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget)
           || qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QLineEdit*>(widget)
           || qobject_cast<const QAbstractSpinBox*>(widget);
}

// The text colour a screen gave a control, kept apart from the colour it is drawn in.
constexpr const char* givenTextColour = "givenTextColour";

// Whether a picture shown beside the widget, and under it, lies beneath its middle.
bool standsOnPicture(const QWidget* widget)
{
    const QWidget* panel = widget->parentWidget();
    if (!panel)
        return false;
    for (const QObject* sibling : panel->children()) {
        if (sibling == widget)
            return false; // the siblings after it are drawn over it
        const auto* image = qobject_cast<const Image*>(sibling);
        if (image && !image->isHidden() && !image->picture().isNull()
            && image->geometry().contains(widget->geometry().center()))
            return true;
    }
    return false;
}

} // namespace

Label::Label(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
}

void Label::setBorder(bool single)
{
    hasBorder = single;
    setFrameShape(single ? QFrame::Box : QFrame::NoFrame);
}

void Label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // Any change of the colour it stands on, its own or its panel's, is judged again; the
    // judgement settles at once, as the colour it sets is the one it reads back.
    if (event->type() == QEvent::PaletteChange)
        keepTextReadable();
}

void Label::keepTextReadable()
{
    const QVariant given = property(givenTextColour);
    if (!given.isValid())
        return;
    // A picture has no one colour to judge by: the text over it is the theme's to match, unless
    // the caption paints its own colour over the picture.
    const QColor readable = !autoFillBackground() && standsOnPicture(this)
                                ? given.value<QColor>()
                                : convert::readableOn(palette().color(QPalette::Window), given.value<QColor>());
    if (palette().color(QPalette::WindowText) == readable)
        return;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, readable);
    setPalette(p);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    pressed = true;
    const QPoint p = event->position().toPoint();
    emit mouseDown(convert::buttonCode(event->button()), convert::shiftCode(event->modifiers()), p.x(), p.y());
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = pressed;
    pressed = false;
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Label::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    // A control's move is its own: passed on, it would reach the container's hover handler too.
    event->accept();
    emit mouseMoved();
}

CommandButton::CommandButton(QWidget* parent)
    : QPushButton(parent)
{
}

void CommandButton::mousePressEvent(QMouseEvent* event)
{
    QPushButton::mousePressEvent(event);
    event->accept(); // a press of another button is this button's too, not its panel's
    const QPoint p = event->position().toPoint();
    // Last: the handler may run a long while, and the button has shown its press by then.
    emit mouseDown(convert::buttonCode(event->button()), convert::shiftCode(event->modifiers()), p.x(), p.y());
}

Image::Image(QWidget* parent)
    : Label(parent)
{
    setScaledContents(true);
}

bool Image::loadPicture(const QString& path)
{
    QFile file;
    if (files::openForReading(file, path))
        return false;
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    setPicture(QPixmap::fromImage(image));
    return true;
}

void Image::setPicture(const QPixmap& picture)
{
    current = picture;
    setPixmap(picture);
    judgeCaptionsOver();
}

void Image::judgeCaptionsOver()
{
    if (!parentWidget())
        return;
    const QObjectList& siblings = parentWidget()->children();
    for (auto it = std::find(siblings.cbegin(), siblings.cend(), this) + 1; it < siblings.cend(); ++it)
        if (auto* label = qobject_cast<Label*>(*it); label && geometry().contains(label->geometry().center()))
            label->keepTextReadable();
}

void Image::paintEvent(QPaintEvent* event)
{
    if (isEnabled() || current.isNull()) {
        Label::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(contentsRect(), current);
}

void Image::clearPicture()
{
    current = QPixmap();
    clear();
    judgeCaptionsOver();
}

Shape::Shape(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
}

void Shape::setBackColor(const QColor& colour)
{
    forms::setBackColor(this, colour);
}

void setBackColor(QWidget* widget, const QColor& colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    // A screen's or a panel's colour is its own: the buttons and boxes on it keep their face, or a
    // dark theme would leave their dark text on a dark face.
    if (drawsOwnFace(widget)) {
        p.setColor(QPalette::Base, colour);
        p.setColor(QPalette::Button, colour);
    }
    // A button given a face of its own keeps a caption that can be read on it: the style's, where
    // it can; a disabled button keeps the style's greyed caption.
    if (qobject_cast<const QAbstractButton*>(widget)) {
        const QPalette standard = QApplication::palette(widget);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            p.setColor(group, widget->foregroundRole(),
                       convert::readableOn(colour, standard.color(group, widget->foregroundRole())));
    }
    widget->setAutoFillBackground(true); // first: a caption judges its text by what it paints
    widget->setPalette(p);
}

QColor backColor(const QWidget* widget)
{
    return widget->palette().color(QPalette::Window);
}

void setForeColor(QWidget* widget, const QColor& colour)
{
    widget->setProperty(givenTextColour, colour);
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::ButtonText, colour);
    widget->setPalette(p);
}

QColor foreColor(const QWidget* widget)
{
    const QVariant given = widget->property(givenTextColour);
    return given.isValid() ? given.value<QColor>() : widget->palette().color(QPalette::WindowText);
}

} // namespace forms
