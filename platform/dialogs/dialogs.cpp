#include "platform/dialogs/dialogs.h"

#include "platform/textfile/textfile.h"

#include <QDebug>

namespace dialogs {
namespace {

// Before a program installs its boxes nothing can be shown: the text goes to the log and the
// box counts as dismissed (a picker as cancelled), so no caller takes silence for a yes.
class UnshownDialogs : public Dialogs {
public:
    int msgbox(const QString& text, int buttons, const QString& title) override
    {
        qWarning().noquote() << "Unshown message box" << title << ":" << text;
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

Dialogs*& installed()
{
    static Dialogs* service = nullptr;
    return service;
}

} // namespace

Dialogs& current()
{
    static UnshownDialogs unshown;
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
    msgbox(QStringLiteral("Brisela cannot use %1: its name is not valid UTF-8 text or holds a control character, so "
                          "Brisela could not store it. Nothing was changed; rename it or choose another.")
               .arg(name));
    return false;
}

} // namespace dialogs
