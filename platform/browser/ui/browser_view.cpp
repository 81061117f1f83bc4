/*
 * Makes browser views from the installed factory, or else from the plain rich-text view. It also
 * keeps the engine's last refusal until a screen asks for it once.
 */
#include "platform/browser/ui/browser_view.h"

#include "platform/shell/shell.h"

#include <QDebug>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <utility>

namespace browser {
namespace {

// Shows local pages as rich text; a web page it cannot show goes to the desktop's browser.
class PlainView : public BrowserView {
public:
    explicit PlainView(QWidget* parent)
        : BrowserView(parent)
        , pages(new QTextBrowser(this))
    {
        fillWith(pages);
        pages->setOpenLinks(false);
        connect(pages, &QTextBrowser::anchorClicked, this, &PlainView::navigate);
    }

    void navigate(const QUrl& address) override
    {
        // A non-local address goes to the desktop's browser, and loadFinished reports whether that
        // could be started.
        if (!address.isLocalFile()) {
            emit loadFinished(shell::openAddressWithDesktopOrSay(
                address, QStringLiteral("The desktop's browser could not be started to show %1")));
            return;
        }
        pages->setSource(address);
        // A page that could not be read leaves an empty document, and that is reported as a failed
        // load.
        emit loadFinished(!pages->document()->isEmpty());
    }

    bool goBack() override
    {
        if (!pages->isBackwardAvailable())
            return false;
        pages->backward();
        return true;
    }

private:
    QTextBrowser* pages;
};

Factory& installed()
{
    // A function-local static, so the factory exists before any static view could need it.
    static Factory factory;
    return factory;
}

QString& untoldRefusal()
{
    static QString reason;
    return reason;
}

} // namespace

void BrowserView::fillWith(QWidget* pages)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages);
}

BrowserView* create(QWidget* parent)
{
    // A factory that answers nullptr falls through to the plain view.
    if (installed())
        if (BrowserView* view = installed()(parent))
            return view;
    return new PlainView(parent);
}

void install(Factory factory)
{
    if (factory)
        untoldRefusal().clear();
    installed() = std::move(factory);
}

void engineRefused(const QString& reason)
{
    qWarning().noquote() << reason;
    untoldRefusal() = reason;
}

QString untoldEngineRefusal()
{
    // The reason is cleared as it is returned, so only the first caller sees it.
    return std::exchange(untoldRefusal(), QString());
}

} // namespace browser
