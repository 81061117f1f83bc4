#pragma once
// The web browser control a screen embeds: it shows a page by its address and goes back through
// the pages it showed. The program installs the web engine behind it; without that (a test that
// does not need it, or an engine that cannot run) the plain view shows the program's own local
// pages and hands web addresses to the desktop's browser, saying so when there is none.

#include <QUrl>
#include <QWidget>
#include <functional>

namespace browser {

class BrowserView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Starts loading the address; the view stays usable while the page arrives.
    virtual void navigate(const QUrl& address) = 0;
    // Goes back one page; false when there is no earlier page.
    virtual bool goBack() = 0;

signals:
    // A page the view was asked for arrived (true) or could not be loaded (false).
    void loadFinished(bool ok);

protected:
    // The widget that shows the pages fills the view.
    void fillWith(QWidget* pages);
};

using Factory = std::function<BrowserView*(QWidget* parent)>;

// A view inside the parent, made by the factory installed last, or the plain view where there is
// none or it cannot make one (answers nullptr).
BrowserView* create(QWidget* parent);
// Installs the factory; an empty one brings back the plain view. A factory forgets a refusal.
void install(Factory factory);

// The engine that should stand behind the views cannot run: the plain view stays, and the
// reason (a sentence for the user) goes to the log and waits to be told on screen.
void engineRefused(const QString& reason);
// The reason of the last refusal the first time it is asked for, so a screen with a view tells
// it once a session; the empty text afterwards and when nothing was refused.
QString untoldEngineRefusal();

} // namespace browser
