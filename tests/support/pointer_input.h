#pragma once
// A user's pointer on shown screens: taps and right presses on controls, rows of lists, and the
// items of the popup menu shown now, reached through its submenus by their captions. Everything
// goes through real mouse events; the work a click queues is delivered before these return.
// For tests of screens only (they link Qt6::Test).

#include "tests/support/event_loop.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QStringList>
#include <QTest>

// The text a menu item shows, with "&&" read as the "&" it stands for.
inline QString shownCaption(const QAction* action)
{
    QString text = action->text();
    return text.replace(QLatin1String("&&"), QLatin1String("&"));
}

// A point of the widget that the pointer reaches, in the widget's coordinates: its centre, or else
// the first point that no other control covers (a strip with covers lying over it, a picture
// behind buttons). The centre when nothing of it is reached.
inline QPoint reachablePoint(QWidget* widget)
{
    QWidget* window = widget->window();
    const auto reached = [&](QPoint at) { return window->childAt(widget->mapTo(window, at)) == widget; };
    if (reached(widget->rect().center()))
        return widget->rect().center();
    for (int y = 0; y < widget->height(); ++y)
        for (int x = 0; x < widget->width(); ++x)
            if (reached({x, y}))
                return {x, y};
    return widget->rect().center();
}

inline void clickWidget(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint at = {})
{
    if (at.isNull())
        at = widget->rect().center();
    QTest::mouseMove(widget, at);
    QTest::mouseClick(widget, button, {}, at);
    drainPostedEvents();
}

// Clicks the row showing `text`; false when the list shows no such row.
inline bool clickRow(QListWidget* list, const QString& text, Qt::MouseButton button = Qt::LeftButton)
{
    const QList<QListWidgetItem*> rows = list->findItems(text, Qt::MatchExactly);
    if (rows.isEmpty())
        return false;
    list->scrollToItem(rows.first());
    clickWidget(list->viewport(), button, list->visualItemRect(rows.first()).center());
    return true;
}

// Chooses an item of the popup menu shown now: each caption but the last opens a submenu, the
// last is clicked. Answers what went wrong, or the empty text.
inline QString choosePopupItem(const QStringList& captions)
{
    for (int depth = 0; depth < captions.size(); ++depth) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return QStringLiteral("no menu is shown for \"%1\"").arg(captions[depth]);
        QAction* found = nullptr;
        QStringList offered;
        for (QAction* action : menu->actions()) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            offered << shownCaption(action);
            if (shownCaption(action) == captions[depth])
                found = action;
        }
        if (!found)
            return QStringLiteral("\"%1\" is not offered; the menu shows: %2").arg(captions[depth], offered.join(" | "));
        if (!found->isEnabled())
            return QStringLiteral("\"%1\" is disabled").arg(captions[depth]);
        // The click may rebuild the menu, the chosen item included.
        QMenu* submenu = found->menu();
        const QPoint at = menu->actionGeometry(found).center();
        QTest::mouseMove(menu, at);
        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
        drainPostedEvents();
        if (submenu && QApplication::activePopupWidget() != submenu)
            return QStringLiteral("submenu \"%1\" did not open").arg(captions[depth]);
    }
    return QString();
}

// The captions of the popup menu shown now, in order, visible items only.
inline QStringList shownPopupCaptions()
{
    QStringList captions;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        for (QAction* action : menu->actions())
            if (action->isVisible() && !action->isSeparator())
                captions << shownCaption(action);
    return captions;
}

// Closes every popup menu shown now, as a press of Escape does.
inline void closePopups()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}
