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
        QString kind; // "msgbox", "inputbox", "colour", "font", "folder" or "openFile"
        QString text;
        QString title;
        int buttons = 0;
    };

    int msgbox(const QString& text, int buttons, const QString& title) override;
    QString inputbox(const QString& prompt, const QString& title, const QString& defaultText) override;
    std::optional<uint32_t> colour(uint32_t initial) override;
    std::optional<dialogs::FontChoice> font(const dialogs::FontChoice& initial) override;
    QString folder(const QString& title, const QString& startFolder) override;
    QString openFile(const QString& title, const QString& startFolder, const QString& filter) override;

    // Queued answers; without one a message box answers its default button (the first, or the
    // second with dialogs::DefaultButton2), an input box its default and a picker is cancelled
    // (nullopt or the empty text cancels as well).
    std::deque<int> answers;
    std::deque<QString> inputs;
    std::deque<std::optional<uint32_t>> colours;
    std::deque<std::optional<dialogs::FontChoice>> fonts;
    std::deque<QString> folders;
    std::deque<QString> files;
    std::vector<Shown> shown;
    // What each picker started from: the colour number, the font's name, the start folder.
    QStringList startedFrom;

    QStringList texts() const;
};
