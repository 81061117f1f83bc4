/*
 * The main help window: the browser is inset 600 twips over a full-window picture and raised above
 * it. Loading takes the main screen's album-frame colour and Image13 picture as its background.
 */
#include "jukebox/albums/ui/help.h"

#include "jukebox/core/ui/form1.h"
#include "platform/forms/twips.h"

using forms::setTwips;

Help::Help()
    : HelpPage(QStringLiteral("Help"), "wb2")
    , wb2(browser)
    , Image1(new forms::Image(this))
{
    setObjectName(QStringLiteral("Help"));
    Image1->setObjectName(QStringLiteral("Image1"));
    setTwips(this, 0, 0, 12000, 9000);
    setTwips(Image1, 0, 0, 12000, 9000);
    setTwips(wb2, 600, 600, 10800, 7800);
    wb2->raise();
    Form_Load();
}

void Help::Form_Load()
{
    navigate(QStringLiteral("/files/brisela.htm"));
    const Form1& main = forms::instance<Form1>();
    forms::setBackColor(this, forms::backColor(main.albumframe));
    Image1->setPicture(main.Image13->picture());
}
