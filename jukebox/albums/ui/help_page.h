#pragma once
// A window that shows one of the program's local help pages (in the program folder's files
// folder). The page is loaded when the window loads; closing the window unloads it, so the
// next opening loads the page again.

#include "platform/forms/forms.h"

#include <QString>
#include <QTextBrowser>

class HelpPage : public forms::Form {
    Q_OBJECT
public:
    HelpPage(const QString& caption, const char* browserName);

protected:
    // Shows the page at the program folder followed by `address` ("/files/..."); a missing
    // page leaves the browser empty and the window opens all the same.
    void navigate(const QString& address);
    void closeEvent(QCloseEvent* event) override;

    QTextBrowser* const browser;
};
