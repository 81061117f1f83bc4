#pragma once
// Dialogs that record what was asked and answer from a script instead of waiting for a person.

#include "platform/dialogs/dialogs.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

class ScriptedDialogs : public dialogs::Dialogs {
public:
    struct Shown {
        QString kind; // "msgbox", "inputbox", "browseforfolder" or "openFile" (its text is the filter)
        QString text;
        QString title;
        int buttons = 0;
    };

    int msgbox(const QString& text, int buttons, const QString& title) override;
    QString inputbox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString browseforfolder(const QString& title) override;
    QString openFile(const QString& title, const QString& startFolder, const QString& filter) override;

    // Queued answers; without one a message box answers its first button and an input box its default.
    std::deque<int> answers;
    std::deque<QString> inputs;
    // Folders the picker answers, in turn; without one it is cancelled.
    std::deque<QString> folders;
    // Files the file picker answers, in turn; without one it is cancelled.
    std::deque<QString> files;
    std::vector<Shown> shown;

    QStringList texts() const;
};
