#include "tests/support/scripted_dialogs.h"

namespace {

int firstButton(int buttons)
{
    switch (buttons & 7) {
    case dialogs::AbortRetryIgnore:
        return dialogs::Abort;
    case dialogs::YesNoCancel:
    case dialogs::YesNo:
        return dialogs::Yes;
    case dialogs::RetryCancel:
        return dialogs::Retry;
    default:
        return dialogs::OK;
    }
}

} // namespace

int ScriptedDialogs::msgbox(const QString& text, int buttons, const QString& title)
{
    shown.push_back({QStringLiteral("msgbox"), text, title, buttons});
    if (answers.empty())
        return firstButton(buttons);
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

QString ScriptedDialogs::inputbox(const QString& prompt, const QString& title, const QString& defaultText)
{
    shown.push_back({QStringLiteral("inputbox"), prompt, title, 0});
    if (inputs.empty())
        return defaultText;
    const QString answer = inputs.front();
    inputs.pop_front();
    return answer;
}

namespace {

QString next(std::deque<QString>& answers)
{
    if (answers.empty())
        return {};
    const QString answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace

QString ScriptedDialogs::browseforfolder(const QString& title)
{
    shown.push_back({QStringLiteral("browseforfolder"), title, QString(), 0});
    return next(folders);
}

QString ScriptedDialogs::openFile(const QString& title, const QString&, const QString& filter)
{
    shown.push_back({QStringLiteral("openFile"), filter, title, 0});
    return next(files);
}

QStringList ScriptedDialogs::texts() const
{
    QStringList list;
    for (const auto& s : shown)
        list << s.text;
    return list;
}
