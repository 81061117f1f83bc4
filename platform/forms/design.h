#pragma once
// Building a screen's design: each control made inside its container under its design name.

#include "platform/forms/twips.h"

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

} // namespace forms
