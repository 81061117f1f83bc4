#pragma once

#include "platform/dialogs/dialogs.h"

#include <QObject>
#include <memory>

namespace dialogs {

// Real, modal Qt dialogs.
class QtDialogs : public Dialogs {
public:
    int msgbox(const QString& text, int buttons, const QString& title) override;
    QString inputbox(const QString& prompt, const QString& title, const QString& defaultText) override;
    std::optional<uint32_t> colour(uint32_t initial) override;
    std::optional<FontChoice> font(const FontChoice& initial) override;
    QString folder(const QString& title, const QString& startFolder) override;
    QString openFile(const QString& title, const QString& startFolder, const QString& filter) override;

    // Closes every open modal dialog, and from now on every one as soon as it shows, as if closed
    // without a button: for a program told to end, with nobody at the screen to answer.
    void closeAll();

private:
    std::unique_ptr<QObject> closer;
};

} // namespace dialogs
