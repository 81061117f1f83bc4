// The main screen's ways into the settings screen: its Options menu item, and the size and gap
// boxes that show every automatic fit of the cover size.
#include "jukebox/core/ui/form1.h"

#include "jukebox/core/autothumbsize.h"
#include "jukebox/settings/ui/options.h"

void Form1::wireSettings()
{
    connect(mnuopt, &QAction::triggered, this, &Form1::mnuopt_Click);
    // A fit loads the settings screen, unseen when it is not open, and fills its boxes.
    autothumb::showFitsWith([](const autothumb::Fit& fit) {
        Options& options = forms::instance<Options>();
        options.Text1->setText(QString::number(fit.size));
        options.Text2->setText(QString::number(fit.gap));
    });
}

void Form1::mnuopt_Click()
{
    forms::showModeless<Options>();
}
