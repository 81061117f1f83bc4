#pragma once
// Building a screen's design: controls and menu items made with their design names, which
// the handlers and the tests find them by.

#include "platform/forms/twips.h"

#include <QAction>
#include <QMenu>
#include <QRect>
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

// The same, at its design place in twips.
template <typename T>
T* placed(QWidget* parent, const char* name, const QRect& twips)
{
    auto* w = child<T>(parent, name);
    setTwips(w, twips);
    return w;
}

// A control that shows a text (a label, a button), at its design place in twips.
template <typename T>
T* placedWithText(QWidget* parent, const char* name, const QString& text, const QRect& twips)
{
    T* w = placed<T>(parent, name, twips);
    w->setText(text);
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
