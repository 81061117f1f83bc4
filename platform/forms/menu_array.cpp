#include "platform/forms/menu_array.h"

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
    QAction* action = menu->addAction(shown.replace(QLatin1Char('&'), QLatin1String("&&")));
    action->setObjectName(QString::fromLatin1(name));
    action->setData(caption);
    items[index] = action;
    return action;
}

} // namespace forms
