/*
 * Keeps run-time menu items in a vector indexed by item number, with index 0 left to the design's
 * item: loadItem fills one slot, unloadRunTimeItems deletes from the back down to one item, and
 * onItemChosen maps a triggered action back to its index.
 */
#include "platform/forms/menu_array.h"

#include <algorithm>

namespace forms {

void unloadRunTimeItems(std::vector<QAction*>& items)
{
    while (items.size() > 1) {
        delete items.back();
        items.pop_back();
    }
}

QAction* loadItem(QMenu* menu, std::vector<QAction*>& items, size_t index, const QString& caption, const char* name)
{
    if (items.size() <= index)
        items.resize(index + 1, nullptr);
    QString shown = caption;
    // Doubling "&" stops it from marking a shortcut letter, so "Rock & Roll" shows as typed, while
    // the data keeps the single "&".
    QAction* action = menu->addAction(shown.replace(QLatin1Char('&'), QLatin1String("&&")));
    action->setObjectName(QString::fromLatin1(name));
    action->setData(caption);
    items[index] = action;
    return action;
}

QString itemCaption(const std::vector<QAction*>& items, int index)
{
    if (index < 0 || size_t(index) >= items.size() || !items[size_t(index)])
        return QString();
    // Design items carry their caption as their text only.
    const QAction* item = items[size_t(index)];
    return item->data().isValid() ? item->data().toString() : item->text();
}

void onItemChosen(QMenu* menu, const std::vector<QAction*>& items, QObject* context,
                  std::function<void(int index)> handler)
{
    // A menu also announces the items of its submenus, so the array decides whose item it was.
    QObject::connect(menu, &QMenu::triggered, context, [&items, context, handler = std::move(handler)](QAction* chosen) {
        const auto found = std::find(items.begin(), items.end(), chosen);
        if (!chosen || found == items.end())
            return;
        const int index = int(found - items.begin());
        // Queued on context, so the handler runs after the menu's triggered signal has returned,
        // and does not run if context is destroyed first.
        QMetaObject::invokeMethod(context, [handler, index] { handler(index); }, Qt::QueuedConnection);
    });
}

} // namespace forms
