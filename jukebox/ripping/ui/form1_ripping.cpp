// The main screen's way to the ripping screen: Options > Rip CD to Brisela.
#include "jukebox/core/ui/form1.h"

#include "jukebox/ripping/ui/quarip.h"
#include "platform/dialogs/dialogs.h"

void Form1::wireRipping()
{
    connect(mnurip, &QAction::triggered, this, &Form1::mnurip_Click);
}

void Form1::mnurip_Click()
{
    // Only one ripping screen is kept. A loaded one is brought to the front rather than a second
    // one being made.
    for (forms::Form* screen : forms::loadedForms()) {
        if (auto* loaded = dynamic_cast<Quarip*>(screen)) {
            forms::showInFront(*loaded);
            return;
        }
    }
    QString reason;
    std::optional<Quarip::HostedControls> controls = Quarip::hostControls(&reason);
    // When either control cannot be created, no screen is built, and the reason names the control
    // that failed.
    if (!controls) {
        dialogs::msgbox(QStringLiteral("The ripping screen cannot be opened: the control %1 could not be created.")
                            .arg(reason),
                        dialogs::Critical);
        return;
    }
    // The screen is built only once both controls exist, and it takes them by move.
    auto* screen = new Quarip(*this, std::move(*controls));
    forms::showInFront(*screen);
}
