#pragma once

#include "platform/dialogs/dialogs.h"

namespace dialogs {

// Real, modal Qt dialogs.
class QtDialogs : public Dialogs {
public:
    int msgbox(const QString& text, int buttons, const QString& title) override;
    QString inputbox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString browseforfolder(const QString& title) override;
    QString openFile(const QString& title, const QString& startFolder, const QString& filter) override;
};

} // namespace dialogs
