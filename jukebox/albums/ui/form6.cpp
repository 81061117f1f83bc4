/*
 * The scan-help window: a help page filling a 9000 by 7500 twip window, loading the files index
 * page as it is built.
 */
#include "jukebox/albums/ui/form6.h"

#include "platform/forms/twips.h"

Form6::Form6()
    : HelpPage(QStringLiteral("Scanning for Songs"), "WebBrowser1")
    , WebBrowser1(browser)
{
    setObjectName(QStringLiteral("Form6"));
    forms::setTwips(this, 0, 0, 9000, 7500);
    forms::setTwips(WebBrowser1, 0, 0, 9000, 7500);
    Form_Load();
}

void Form6::Form_Load()
{
    navigate(QStringLiteral("/files/index.html"));
}
