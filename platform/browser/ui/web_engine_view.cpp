#include "platform/browser/ui/web_engine_view.h"

#include "platform/browser/ui/engine_pages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QOpenGLContext>
#include <memory>
#include <unistd.h>

QT_BEGIN_NAMESPACE
// Qt's setter of the application-wide OpenGL context, declared as the engine itself declares it.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace browser {
namespace {

QOpenGLContext* sharedContext = nullptr;

// The engine hands its pages to the window through an application-wide OpenGL context. Linked
// into the program, it makes that context itself while the application object is built (what
// Qt::AA_ShareOpenGLContexts asks of Qt, an attribute Qt takes only before that object); loaded
// later, it finds none and crashes with its first page. The program's screens paint without
// OpenGL, so no context of theirs misses the sharing when it is made now, just before the engine's
// library is loaded: the web view's own context shares with it. Without OpenGL (offscreen) the
// context stays invalid and the engine draws without it, as it does when linked.
void shareOpenGLContexts()
{
    if (QOpenGLContext::globalShareContext())
        return;
    sharedContext = new QOpenGLContext;
    sharedContext->create();
    qt_gl_set_global_share_context(sharedContext);
    qAddPostRoutine([] {
        qt_gl_set_global_share_context(nullptr);
        delete sharedContext;
        sharedContext = nullptr;
    });
}

class WebEngineView : public BrowserView {
public:
    WebEngineView(QWidget* parent, MakeEnginePagesFunction make)
        : BrowserView(parent)
        , pages(make(this, [this](bool ok) { emit loadFinished(ok); }))
    {
        fillWith(pages->widget());
    }
    // The engine may still report a load while its view goes: not to a view half gone.
    ~WebEngineView() override { delete pages->widget(); }

    void navigate(const QUrl& address) override { pages->load(address); }
    bool goBack() override { return pages->goBack(); }

private:
    EnginePages* pages;
};

// Loaded once, on first use, and kept for the life of the process: the engine cannot be unloaded.
class EngineLibrary {
public:
    explicit EngineLibrary(const QString& path) : library(path) {}

    MakeEnginePagesFunction entryPoint()
    {
        if (!tried) {
            tried = true;
            shareOpenGLContexts();
            library.setLoadHints(QLibrary::PreventUnloadHint);
            make = reinterpret_cast<MakeEnginePagesFunction>(library.resolve(MakeEnginePagesName));
            if (!make)
                engineRefused(QStringLiteral("The web engine cannot be loaded (%1): web pages open in the desktop's "
                                             "browser instead.")
                                  .arg(library.errorString()));
        }
        return make;
    }

private:
    QLibrary library;
    bool tried = false;
    MakeEnginePagesFunction make = nullptr;
};

bool sandboxTurnedOff()
{
    return qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
        || qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QLatin1String("--no-sandbox"));
}

} // namespace

QString webEngineLibraryBesideProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/libbrisela_webengine.so");
}

bool installWebEngineViews(const QString& library)
{
    if (geteuid() == 0 && !sandboxTurnedOff()) {
        engineRefused(QStringLiteral("The web engine cannot run as root with its sandbox on: web pages open in the "
                                     "desktop's browser instead (QTWEBENGINE_DISABLE_SANDBOX=1 turns the sandbox off)."));
        return false;
    }
    if (!QFileInfo(library).isFile()) {
        engineRefused(QStringLiteral("The web engine is not installed (%1): web pages open in the desktop's browser "
                                     "instead.").arg(library));
        return false;
    }
    auto engine = std::make_shared<EngineLibrary>(library);
    install([engine](QWidget* parent) -> BrowserView* {
        const MakeEnginePagesFunction make = engine->entryPoint();
        return make ? new WebEngineView(parent, make) : nullptr;
    });
    return true;
}

} // namespace browser
