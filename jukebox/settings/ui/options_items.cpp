// The settings screen's items that act at once, and its help items.
#include "jukebox/settings/ui/options.h"

#include "jukebox/albums/ui/help.h"
#include "jukebox/core/module1.h"
#include "jukebox/core/ui/form1.h"
#include "jukebox/settings/options_settings.h"
#include "platform/convert/convert.h"
#include "platform/dialogs/dialogs.h"

void Options::mnulock_Click()
{
    // Applied to the main screen at once; saver also stores this mark under the lock setting.
    mainScreen().locklist = mnulock->isChecked();
}

void Options::muplarnd_Click()
{
    // The main screen keeps this choice as text in its Text2, made from the mark by
    // convert::truthText.
    mainScreen().Text2.setText(convert::truthText(muplarnd->isChecked()));
}

void Options::mnuKB_Click()
{
    // Written at once, not by saver, so a failed write is reported here.
    if (!Module1::writesetting(settingkeys::VirtualKB, convert::truthText(mnuKB->isChecked())))
        dialogs::tellNotSaved(QStringLiteral("The keyboard setting"), Module1::settingsPath());
}

void Options::mnunf_Click()
{
    // The box opens on the current count. clampedAnswer holds an answer to 5..100, so 150 becomes
    // 100.
    Form1& screen = mainScreen();
    const QString answer = dialogs::inputbox(
        QStringLiteral("Enter a number between 5 and 100 for the numbert of Favourite albums Brisela will display "
                       "(default = 10)"),
        dialogs::defaultTitle, screen.VarFav);
    // A cancelled box or an answer that is no number changes nothing.
    const auto count = optionssettings::clampedAnswer(answer, 5, 100);
    if (!count)
        return;
    // The main screen takes the count before the write, so it holds for this session even when the
    // write fails.
    screen.VarFav = *count;
    if (!Module1::writesetting(settingkeys::FavouriteCount, *count))
        dialogs::tellNotSaved(QStringLiteral("The number of favourite albums"), Module1::settingsPath());
}

void Options::mnuopenhelp_Click()
{
    forms::showModeless<Help>();
}

void Options::mnuabout_Click()
{
    dialogs::msgbox(QStringLiteral("Version 1.9.6f - Windows ") + Module1::winversion(), dialogs::OKOnly,
                    QStringLiteral("Brisela Jukebox"));
}
