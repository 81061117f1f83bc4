#pragma once
// Choosing menu items as a user does: a click on the menu bar's title or on a popup's item at
// its place, through the shown popups. For screens with a menu bar and popup menus alike.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

// The action of the shown popup whose text is `text`, or null.
inline QAction* shownItem(const QString& text)
{
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!popup)
        return nullptr;
    for (QAction* action : popup->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Clicks the item `text` of the shown popup; a submenu's item opens that submenu.
inline void clickShownItem(const QString& text)
{
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(popup) << "no popup is shown to choose " << text.toStdString();
    QAction* action = shownItem(text);
    ASSERT_TRUE(action) << "the popup has no item " << text.toStdString();
    const QPoint at = popup->actionGeometry(action).center();
    QTest::mouseMove(popup, at);
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, at);
    if (action->menu()) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == action->menu(); }, 2000))
            << "submenu " << text.toStdString() << " did not open";
    }
}

// Opens the menu bar's menu `path[0]`, then clicks through the items of path, one popup each.
inline void chooseMenu(QMenuBar* bar, const QStringList& path)
{
    ASSERT_FALSE(path.isEmpty());
    QAction* title = nullptr;
    for (QAction* action : bar->actions())
        if (action->text() == path.front())
            title = action;
    ASSERT_TRUE(title) << "the menu bar has no menu " << path.front().toStdString();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(title).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == title->menu(); }, 2000))
        << "menu " << path.front().toStdString() << " did not open";
    for (const QString& text : path.mid(1)) {
        clickShownItem(text);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}
