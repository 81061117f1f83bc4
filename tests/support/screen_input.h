#pragma once
// Real input for screen tests: QTest's pointer and key events sent to a shown window at the
// widgets' places, and the popup menus those events open.

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QWidget>

namespace screen_input {

// Shows the window and waits until it takes input.
inline bool show(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowExposed(&window) && QTest::qWaitForWindowActive(&window);
}

inline void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseMove(widget);
    QTest::mouseClick(widget, button);
}

// A press and release on a row of a list, in its viewport, where the pointer would be.
inline void clickRow(QListWidget* list, int row, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseMove(list->viewport(), at);
    QTest::mouseClick(list->viewport(), button, {}, at);
}

// A press and release on a list below its last row.
inline void clickBelowRows(QListWidget* list, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint at(list->viewport()->width() / 2, list->viewport()->height() - 2);
    QTest::mouseClick(list->viewport(), button, {}, at);
}

// The popup menu shown now, or nullptr.
inline QMenu* shownMenu()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Clicks an item of the popup menu shown now, as a user would. False when that menu is not the
// one shown; a disabled item is clicked all the same and does nothing.
inline bool choose(QMenu* menu, QAction* item)
{
    if (!menu || shownMenu() != menu)
        return false;
    const QPoint at = menu->actionGeometry(item).center();
    QTest::mouseMove(menu, at);
    QTest::mouseClick(menu, Qt::LeftButton, {}, at);
    if (shownMenu() == menu)
        menu->close(); // a disabled item leaves the menu open
    return true;
}

} // namespace screen_input
