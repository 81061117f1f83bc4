#pragma once
// Choosing menu items as a user does: a click on the item's place in the shown popup, which opens
// a submenu or triggers the item.

#include "tests/support/event_loop.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

// Clicks `action` in the popup that shows it; false when no shown popup holds it.
inline bool clickMenuItem(QAction* action)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(w);
        if (!menu || !menu->isVisible() || !menu->actions().contains(action))
            continue;
        const QPoint at = menu->actionGeometry(action).center();
        QTest::mouseMove(menu, at);
        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
        drainPostedEvents();
        return true;
    }
    return false;
}
