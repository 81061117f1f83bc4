/*
 * Draws the control's face as a fixed square with a light disc and a dark centre hole.
 */
#include "cdinfo/control/control_face.h"

#include "platform/screen/screen.h"

#include <QPainter>

namespace tolvane {
namespace {

constexpr int FaceTwips = 512;

} // namespace

ControlFace::ControlFace(QWidget* parent)
    : QWidget(parent)
{
    // Both sides come from the same twip value, so the face is always square.
    setFixedSize(screen::toPixels(FaceTwips), screen::toPixels(FaceTwips));
}

void ControlFace::paintEvent(QPaintEvent*)
{
    // A disc with its centre hole on the control's own colour.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(0x20, 0x40, 0x80));
    const QRectF disc = QRectF(rect()).adjusted(3, 3, -3, -3);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(QColor(0xD0, 0xD8, 0xE8));
    painter.drawEllipse(disc);
    painter.setBrush(QColor(0x20, 0x40, 0x80));
    // The hole's radii are an eighth of the disc's width and height, so its diameter is a quarter
    // of the disc's.
    painter.drawEllipse(disc.center(), disc.width() / 8, disc.height() / 8);
}

} // namespace tolvane
