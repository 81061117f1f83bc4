#pragma once
// Building a screen's design: each control made inside its container under its design name.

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

} // namespace forms
