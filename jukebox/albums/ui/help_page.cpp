#include "jukebox/albums/ui/help_page.h"

#include "platform/shell/shell.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPalette>
#include <QUrl>

namespace {

// The window takes the theme's colours; the browser keeps the program's plain ones, as a web
// browser does, and shows the page in its own colours, or black on white where it names none.
// Every colour is set on the browser, so that none is inherited from the window.
QPalette pageColours(const QWidget* browser)
{
    QPalette colours = QApplication::palette(browser);
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            colours.setBrush(group, QPalette::ColorRole(role), colours.brush(group, QPalette::ColorRole(role)));
    return colours;
}

} // namespace

HelpPage::HelpPage(const QString& caption, const char* browserName)
    : forms::Form(nullptr, Qt::Window)
    , browser(new QTextBrowser(this))
{
    setWindowTitle(caption);
    browser->setObjectName(QString::fromLatin1(browserName));
    // Links between the help pages stay in the window; nothing leaves for the outside.
    browser->setOpenExternalLinks(false);
    browser->setPalette(pageColours(browser));
}

void HelpPage::navigate(const QString& address)
{
    browser->setSource(QUrl::fromLocalFile(shell::programFolder() + address));
}

void HelpPage::closeEvent(QCloseEvent* event)
{
    event->accept();
    unload();
}
