// The web engine's library: Chromium through Qt WebEngine, loaded by the program when its first
// web view is made (see web_engine_view.h).
#include "platform/browser/ui/engine_pages.h"

#include <QWebEngineHistory>
#include <QWebEngineView>

namespace {

// Lives as a child of its view, so it goes when the view does.
class WebEnginePages final : public QObject, public browser::EnginePages {
public:
    WebEnginePages(QWebEngineView* view, std::function<void(bool)> loaded)
        : QObject(view)
        , view(view)
    {
        connect(view, &QWebEngineView::loadFinished, this, std::move(loaded));
    }

    QWidget* widget() override { return view; }

    void load(const QUrl& address) override { view->load(address); }

    bool goBack() override
    {
        if (!view->history()->canGoBack())
            return false;
        view->back();
        return true;
    }

private:
    QWebEngineView* view;
};

} // namespace

extern "C" Q_DECL_EXPORT browser::EnginePages* briselaMakeEnginePages(QWidget* parent,
                                                                     std::function<void(bool ok)> loaded)
{
    return new WebEnginePages(new QWebEngineView(parent), std::move(loaded));
}
