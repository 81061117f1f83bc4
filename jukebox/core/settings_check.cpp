/*
 * Checks at start whether the settings file is unreadable, and if so tells the user which file it
 * is and what is wrong.
 */
#include "jukebox/core/settings_check.h"

#include "jukebox/core/module1.h"
#include "platform/dialogs/dialogs.h"
#include "platform/profile/profile.h"

namespace settingscheck {

bool usableAtStart()
{
    const QString path = Module1::settingsPath();
    const std::optional<QString> problem = profile::problem(path);
    // No problem means the file is readable or absent.
    if (!problem)
        return true;
    dialogs::msgbox(QStringLiteral("Brisela cannot read its settings file %1: %2. Brisela starts with the default "
                                   "settings and leaves the file as it is.")
                        .arg(path, *problem),
                    dialogs::OKOnly, QStringLiteral("Brisela"));
    // Returned after the message has been dismissed.
    return false;
}

} // namespace settingscheck
