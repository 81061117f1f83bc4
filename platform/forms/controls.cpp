#include "platform/forms/controls.h"

#include "platform/convert/contrast.h"
#include "platform/convert/pointer_codes.h"
#include "platform/files/regular_file.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImageReader>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>
#include <optional>

namespace forms {

namespace {

// A check box or an option button stands on its back colour: only its box is a face, which keeps
// the style's colours, so its mark shows on every theme.
bool standsOnBackColour(const QWidget* widget)
{
    return qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget);
}

// The controls that fill their face with the Button or Base colour rather than the Window one.
bool drawsOwnFace(const QWidget* widget)
{
    if (standsOnBackColour(widget))
        return false;
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget)
           || qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QLineEdit*>(widget)
           || qobject_cast<const QAbstractSpinBox*>(widget);
}

// The text colour a screen gave a control, kept apart from the colour it is drawn in.
constexpr const char* givenTextColour = "givenTextColour";

// The part of the picture that lies under the widget, as drawn: the topmost picture shown beside
// it, and under its middle, stretched over that image's contents. None where no picture lies.
std::optional<QImage> pictureUnder(const QWidget* widget)
{
    const QWidget* panel = widget->parentWidget();
    if (!panel)
        return std::nullopt;
    const Image* under = nullptr;
    for (const QObject* sibling : panel->children()) {
        if (sibling == widget)
            break; // the siblings after it are drawn over it
        const auto* image = qobject_cast<const Image*>(sibling);
        if (image && !image->isHidden() && !image->picture().isNull()
            && image->geometry().contains(widget->geometry().center()))
            under = image;
    }
    if (!under)
        return std::nullopt;
    const QRect drawnAt = under->contentsRect().translated(under->pos());
    const QRect covered = widget->geometry() & drawnAt;
    if (covered.isEmpty())
        return std::nullopt;
    // The picture as drawn, so that a caption costs the same over a large picture file as over a small one.
    const QPixmap picture = under->drawnPicture();
    const double across = double(picture.width()) / drawnAt.width();
    const double down = double(picture.height()) / drawnAt.height();
    const QRectF source((covered.left() - drawnAt.left()) * across, (covered.top() - drawnAt.top()) * down,
                        covered.width() * across, covered.height() * down);
    return picture.copy(source.toAlignedRect() & picture.rect()).toImage();
}

// The text colour of a caption given none: its panel's, which it would show.
QColor panelTextColour(const QWidget* widget)
{
    const QWidget* panel = widget->parentWidget();
    return panel ? panel->palette().color(QPalette::WindowText)
                 : QApplication::palette(widget).color(QPalette::WindowText);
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

void Label::showGivenColour()
{
    givenColourShown = true;
    const QVariant given = property(givenTextColour);
    if (given.isValid())
        setForeColor(this, given.value<QColor>());
}

bool Label::event(QEvent* event)
{
    // Moved or resized, a caption may stand on another colour or another part of a picture. A new
    // geometry sends both events, and the caption is judged once for it.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && geometry() != judgedAt) {
        judgedAt = geometry();
        keepTextReadable();
    }
    return QLabel::event(event);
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
    if (givenColourShown || qobject_cast<const Image*>(this))
        return; // a picture has no caption to read
    const QVariant given = property(givenTextColour);
    const QColor wanted = given.isValid() ? given.value<QColor>() : panelTextColour(this);
    // A caption that paints its own colour stands on it, even over a picture.
    const std::optional<QImage> picture = autoFillBackground() ? std::nullopt : pictureUnder(this);
    const QColor readable = picture ? convert::readableOver(*picture, wanted)
                                    : convert::readableOn(palette().color(QPalette::Window), wanted);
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
    shown.setPicture(picture);
    update();
    judgeCaptionsOver();
}

QPixmap Image::drawnPicture() const
{
    return shown.at(contentsRect().size() * devicePixelRatio());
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
    if (picture().isNull()) {
        Label::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.drawPixmap(contentsRect(), drawnPicture());
}

void Image::clearPicture()
{
    shown.setPicture(QPixmap());
    update();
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
    } else if (standsOnBackColour(widget)) {
        p.setColor(widget->backgroundRole(), colour); // what it fills behind its box and caption
    }
    // A button given a face of its own keeps a caption that can be read on it: the style's, where
    // it can; a disabled button keeps the style's greyed caption. A check box's caption is drawn
    // in the text colour of what it stands on.
    if (qobject_cast<const QAbstractButton*>(widget)) {
        const QPalette standard = QApplication::palette(widget);
        const QPalette::ColorRole caption = standsOnBackColour(widget) ? QPalette::WindowText : widget->foregroundRole();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            p.setColor(group, caption, convert::readableOn(colour, standard.color(group, caption)));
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
