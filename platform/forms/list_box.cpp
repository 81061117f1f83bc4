/*
 * A QListWidget whose press handler passes only left presses to the base class, so only they
 * select a row, then emits mouseDown with the converted button and shift codes for every press.
 */
#include "platform/forms/list_box.h"

#include "platform/convert/pointer_codes.h"

#include <QMouseEvent>

namespace forms {

ListBox::ListBox(QWidget* parent)
    : QListWidget(parent)
{
}

QString ListBox::Text() const
{
    const QListWidgetItem* item = currentItem();
    return item ? item->text() : QString();
}

int ListBox::rowAt(int x, int y) const
{
    const QModelIndex index = indexAt(QPoint(x, y));
    return index.isValid() ? index.row() : -1;
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QListWidget::mousePressEvent(event);
    else
        event->accept();
    const QPoint p = event->position().toPoint();
    emit mouseDown(convert::buttonCode(event->button()), convert::shiftCode(event->modifiers()), p.x(), p.y());
}

} // namespace forms
