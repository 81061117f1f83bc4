#include "jukebox/albums/ui/kb.h"

#include "jukebox/albums/ui/search.h"
#include "platform/forms/twips.h"

#include <QCloseEvent>

KB::KB()
{
    setObjectName(QStringLiteral("KB"));
    setWindowTitle(QStringLiteral("Form7"));
    // A touch keyboard leaves the keyboard focus in the box it types into, when it comes up and
    // when it is tapped.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    ozKeyboard1 = new ozKeyboard(this);
    ozKeyboard1->setObjectName(QStringLiteral("ozKeyboard1"));
    forms::setTwips(ozKeyboard1, 60, 30, 10995, 3705);
    forms::setTwips(this, 0, 0, 60 + 10995 + 60, 30 + 3705 + 30);
    connect(ozKeyboard1, &ozKeyboard::Keyboard, this, &KB::ozKeyboard1_Keyboard);
}

void KB::ozKeyboard1_Keyboard(QString& KeyPressed)
{
    Search& search = forms::instance<Search>();
    const QString text = search.Text3->text();
    if (KeyPressed == QLatin1String("BS")) {
        if (!text.isEmpty())
            search.Text3->setText(text.chopped(1));
    } else if (KeyPressed == QLatin1String("CR")) {
        if (text.isEmpty())
            return;
        // Find closes this window itself before it searches; the window goes once the key's
        // click has returned to the event loop.
        search.Command1->click();
        search.Text3->clear();
        unload();
    } else {
        search.Text3->setText(text + KeyPressed);
    }
}

void KB::closeEvent(QCloseEvent* event)
{
    event->accept();
    unload();
}
