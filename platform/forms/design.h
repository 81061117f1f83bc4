#pragma once
// Building a screen's design: controls and menu items made with their design names, which
// the handlers and the tests find them by.

#include <QAction>
#include <QMenu>
#include <QString>
#include <QWidget>

namespace forms {

template <typename T>
T* child(QWidget* parent, const char* name)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

inline QAction* item(QMenu* menu, const char* name, const QString& caption, bool checkable = false)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(checkable);
    return a;
}

} // namespace forms
