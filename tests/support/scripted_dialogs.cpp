/*
 * Stands in for the program's dialogs. Every call first appends a Shown record, so `shown` lists
 * the dialogs in the order they were asked for, and then takes its answer from the front of that
 * kind's queue. Each answer is used once. An empty queue gives the fallback: the default button,
 * the default text, or a cancelled picker. Pickers also append to `startedFrom`, so its entries
 * line up with the picker records in `shown` but not with the message and input records.
 */
#include "tests/support/scripted_dialogs.h"

namespace {

// Works out which button a real box would have focused. The low three bits pick the button set and
// the DefaultButton2 bit moves the default to the second button. For example, OKCancel with
// DefaultButton2 answers Cancel. An unknown set answers OK.
int defaultButton(int buttons)
{
    const bool second = buttons & dialogs::DefaultButton2;
    switch (buttons & 7) {
    case dialogs::OKCancel:
        return second ? dialogs::Cancel : dialogs::OK;
    case dialogs::AbortRetryIgnore:
        return second ? dialogs::Retry : dialogs::Abort;
    case dialogs::YesNoCancel:
    case dialogs::YesNo:
        return second ? dialogs::No : dialogs::Yes;
    case dialogs::RetryCancel:
        return second ? dialogs::Cancel : dialogs::Retry;
    default:
        return dialogs::OK;
    }
}

} // namespace

int ScriptedDialogs::msgbox(const QString& text, int buttons, const QString& title)
{
    // The record is made before the answer is chosen, so a box is logged even when no answer was
    // queued for it.
    shown.push_back({QStringLiteral("msgbox"), text, title, buttons});
    if (answers.empty())
        return defaultButton(buttons);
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

// Pops the front of a queue, or answers a value-initialised T when it is empty. That is nullopt
// for the optional queues and the empty text for the QString ones, both of which read as
// cancelled.
template <typename T>
T next(std::deque<T>& queue)
{
    if (queue.empty())
        return T();
    T answer = queue.front();
    queue.pop_front();
    return answer;
}

} // namespace

std::optional<uint32_t> ScriptedDialogs::colour(uint32_t initial)
{
    shown.push_back({QStringLiteral("colour"), QString(), QString(), 0});
    startedFrom << QString::number(initial);
    return next(colours);
}

std::optional<dialogs::FontChoice> ScriptedDialogs::font(const dialogs::FontChoice& initial)
{
    shown.push_back({QStringLiteral("font"), QString(), QString(), 0});
    // Written as name, size and an optional " bold", so a bold Sans at 10 reads "Sans 10 bold".
    startedFrom << QStringLiteral("%1 %2%3").arg(initial.name).arg(initial.size).arg(initial.bold ? " bold" : "");
    return next(fonts);
}

QString ScriptedDialogs::folder(const QString& title, const QString& startFolder)
{
    shown.push_back({QStringLiteral("folder"), QString(), title, 0});
    startedFrom << startFolder;
    return next(folders);
}

QString ScriptedDialogs::openFile(const QString& title, const QString& startFolder, const QString& filter)
{
    // The filter is kept in the record's text field, so texts() shows it for file pickers.
    shown.push_back({QStringLiteral("openFile"), filter, title, 0});
    startedFrom << startFolder;
    return next(files);
}

QStringList ScriptedDialogs::texts() const
{
    QStringList list;
    for (const auto& s : shown)
        list << s.text;
    return list;
}
