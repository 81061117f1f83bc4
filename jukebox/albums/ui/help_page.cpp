#include "jukebox/albums/ui/help_page.h"

#include "platform/shell/shell.h"

#include <QCloseEvent>
#include <QPalette>
#include <QUrl>

HelpPage::HelpPage(const QString& caption, const char* browserName)
    : forms::Form(nullptr, Qt::Window)
    , browser(new QTextBrowser(this))
{
    setWindowTitle(caption);
    browser->setObjectName(QString::fromLatin1(browserName));
    // Links between the help pages stay in the window; nothing leaves for the outside.
    browser->setOpenExternalLinks(false);
    // The window takes the theme's colours; the page keeps its own, or a web browser's black on
    // white where it names none. Colours set here are not inherited from the window.
    QPalette page = browser->palette();
    page.setColor(QPalette::Base, Qt::white);
    page.setColor(QPalette::Text, Qt::black);
    browser->setPalette(page);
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
