#include "platform/browser/ui/web_engine_view.h"

#include <QWebEngineHistory>
#include <QWebEngineView>
#include <unistd.h>

namespace browser {
namespace {

class WebEngineView : public BrowserView {
public:
    explicit WebEngineView(QWidget* parent)
        : BrowserView(parent)
        , engine(new QWebEngineView(this))
    {
        fillWith(engine);
        connect(engine, &QWebEngineView::loadFinished, this, &BrowserView::loadFinished);
    }

    void navigate(const QUrl& address) override { engine->load(address); }

    bool goBack() override
    {
        if (!engine->history()->canGoBack())
            return false;
        engine->back();
        return true;
    }

private:
    QWebEngineView* engine;
};

bool sandboxTurnedOff()
{
    return qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
        || qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QLatin1String("--no-sandbox"));
}

} // namespace

bool installWebEngineViews()
{
    if (geteuid() == 0 && !sandboxTurnedOff()) {
        engineRefused(QStringLiteral("The web engine cannot run as root with its sandbox on: web pages open in the "
                                     "desktop's browser instead (QTWEBENGINE_DISABLE_SANDBOX=1 turns the sandbox off)."));
        return false;
    }
    install([](QWidget* parent) -> BrowserView* { return new WebEngineView(parent); });
    return true;
}

} // namespace browser
