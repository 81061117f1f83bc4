/*
 * Routes every box and picker to one replaceable service, and turns names or typed text that
 * cannot be stored into a message and a false. A single pointer, reached through installed(),
 * holds the service that install() sets; current() hands that service out, or a logging fallback
 * while the pointer is null. The storability checks and tellNotSaved report through the free
 * msgbox, so they reach whichever service is current.
 */
#include "platform/dialogs/dialogs.h"

#include "platform/textfile/textfile.h"

#include <QDebug>
#include <QFileInfo>

namespace dialogs {
namespace {

// Before a program installs its boxes nothing can be shown: the text goes to the log and the
// box counts as dismissed (a picker as cancelled), so no caller takes silence for a yes.
class UnshownDialogs : public Dialogs {
public:
    int msgbox(const QString& text, int buttons, const QString& title) override
    {
        qWarning().noquote() << "Unshown message box" << title << ":" << text;
        // The low three bits hold the button set, and icons and DefaultButton2 sit above them. For
        // example, YesNo | Question | DefaultButton2 is 292, and 292 & 7 is 4, which is YesNo, so
        // the answer is No.
        switch (buttons & 7) {
        case OKOnly:
            return OK;
        case AbortRetryIgnore:
            return Abort;
        case YesNo:
            return No;
        default:
            return Cancel;
        }
    }
    QString inputbox(const QString& prompt, const QString& title, const QString&) override
    {
        qWarning().noquote() << "Unshown input box" << title << ":" << prompt;
        return {};
    }
    std::optional<uint32_t> colour(uint32_t) override
    {
        qWarning().noquote() << "Unshown colour dialog";
        return std::nullopt;
    }
    std::optional<FontChoice> font(const FontChoice&) override
    {
        qWarning().noquote() << "Unshown font dialog";
        return std::nullopt;
    }
    QString folder(const QString& title, const QString&) override
    {
        qWarning().noquote() << "Unshown folder picker" << title;
        return {};
    }
    QString openFile(const QString& title, const QString&, const QString&) override
    {
        qWarning().noquote() << "Unshown file picker" << title;
        return {};
    }
};

// A function-local static exists before its first use, whatever order other statics start in. The
// reference lets install() write the same pointer that current() reads.
Dialogs*& installed()
{
    static Dialogs* service = nullptr;
    return service;
}

} // namespace

Dialogs& current()
{
    static UnshownDialogs unshown;
    // A null pointer, whether never installed or removed by install(nullptr), falls back to the
    // logging service.
    return installed() ? *installed() : unshown;
}

void install(Dialogs* service)
{
    installed() = service;
}

bool storableOrTold(const QString& name)
{
    if (textfile::isStorableText(name))
        return true;
    // The message goes through the current service, so with none installed it only reaches the log
    // and the caller still gets false.
    msgbox(QStringLiteral("Brisela cannot use %1: its name is not valid UTF-8 text or holds a control character, so "
                          "Brisela could not store it. Nothing was changed; rename it or choose another.")
               .arg(name));
    return false;
}

bool storableInBoxOrTold(const QString& caption, const QString& typed, const QString& store)
{
    const std::optional<textfile::TextFault> fault = textfile::textFault(typed);
    // textFault answers nullopt only for text that can be kept.
    if (!fault)
        return true;
    QString what;
    switch (*fault) {
    case textfile::TextFault::LineBreak:
        what = QStringLiteral("a line break");
        break;
    case textfile::TextFault::ControlCharacter:
        what = QStringLiteral("a control character");
        break;
    case textfile::TextFault::NotText:
        what = QStringLiteral("a character that is not valid text");
        break;
    }
    msgbox(QStringLiteral("The box \"%1\" holds %2, which %3 cannot keep. Nothing was saved; take it out of the "
                          "box and try again.")
               .arg(caption, what, store));
    return false;
}

void tellNotSaved(const QString& what, const QString& path, const QString& reason)
{
    // A reason such as "Permission denied" becomes " (Permission denied)"; an empty reason adds
    // nothing.
    const QString why = reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason);
    // The existence check runs after the failed write, so it tells whether an earlier file is
    // still there to be kept whole.
    const QString left = QFileInfo::exists(path) ? QStringLiteral("The file keeps what it held before.")
                                                 : QStringLiteral("No file was made.");
    msgbox(QStringLiteral("%1 could not be saved: %2 could not be written%3. %4").arg(what, path, why, left));
}

} // namespace dialogs
