#include "jukebox/albums/ui/help_page.h"

#include "platform/shell/shell.h"

#include <QCloseEvent>
#include <QUrl>

HelpPage::HelpPage(const QString& caption, const char* browserName)
    : forms::Form(nullptr, Qt::Window)
    , browser(new QTextBrowser(this))
{
    setWindowTitle(caption);
    browser->setObjectName(QString::fromLatin1(browserName));
    // Links between the help pages stay in the window; nothing leaves for the outside.
    browser->setOpenExternalLinks(false);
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
