#pragma once
// A control's about box: a small fixed box centred on the screen, without an entry in the task bar,
// with the product's lines, its web address as a blue underlined label that does nothing when
// clicked, and an OK button that closes it. Shown modally.

#include <QString>
#include <QStringList>

namespace dialogs {

struct AboutBox {
    QString title;
    QStringList lines;
    QString webAddress;
};

void aboutbox(const AboutBox& content);

} // namespace dialogs
