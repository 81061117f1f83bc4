// The web engine's views made from the engine's own library, which is loaded with the first view
// and not before (this test links no part of the engine, as the program does not): the view then
// shows pages through the engine and goes back through them. A library that is missing or cannot
// be loaded leaves the plain view.
#include "platform/browser/ui/web_engine_view.h"
#include "tests/support/event_loop.h"
#include "tests/support/temp_environment.h"

#include <QSignalSpy>
#include <QTextBrowser>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QColor red(200, 30, 40);

bool engineLoaded()
{
    void* handle = dlopen("libQt6WebEngineCore.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

QWidget* engineViewIn(QWidget* view)
{
    for (QWidget* child : view->findChildren<QWidget*>())
        if (child->inherits("QWebEngineView"))
            return child;
    return nullptr;
}

QString pageWithSquare(const QString& path, const char* colour)
{
    return writeFile(path, QByteArray("<!DOCTYPE html><html><body style=\"margin:0\"><div style=\"position:absolute;"
                                      "left:10px;top:10px;width:64px;height:64px;background:")
                               + colour + "\"></div></body></html>");
}

struct WebEngineViews : testing::Test {
    void TearDown() override { browser::install({}); }
    TempEnvironment env;
};

TEST_F(WebEngineViews, LoadTheEngineWithTheFirstViewWhichShowsPagesAndGoesBack)
{
    const QString first = pageWithSquare(env.root() + "/first.html", "rgb(200,30,40)");
    const QString second = pageWithSquare(env.root() + "/second.html", "rgb(30,160,60)");
    ASSERT_FALSE(engineLoaded());
    ASSERT_TRUE(browser::installWebEngineViews(QStringLiteral(BRISELA_WEBENGINE_LIBRARY)))
        << "run as root with QTWEBENGINE_DISABLE_SANDBOX=1";
    EXPECT_FALSE(engineLoaded());

    QWidget window;
    window.resize(320, 240);
    std::unique_ptr<browser::BrowserView> view(browser::create(&window));
    view->resize(320, 240);
    window.show();
    EXPECT_TRUE(engineLoaded());
    QWidget* engine = engineViewIn(view.get());
    ASSERT_NE(engine, nullptr);
    QSignalSpy loads(view.get(), &browser::BrowserView::loadFinished);

    EXPECT_FALSE(view->goBack());
    view->navigate(QUrl::fromLocalFile(first));
    ASSERT_TRUE(waitFor([&] { return loads.size() == 1; }, 15000));
    EXPECT_TRUE(loads.last().first().toBool());
    // The first frame lags the end of the load.
    EXPECT_TRUE(waitFor([&] { return engine->grab().toImage().pixelColor(42, 42) == red; }, 5000));
    view->navigate(QUrl::fromLocalFile(second));
    ASSERT_TRUE(waitFor([&] { return loads.size() == 2; }, 15000));
    EXPECT_TRUE(view->goBack());
    ASSERT_TRUE(waitFor([&] { return loads.size() == 3; }, 15000));
    EXPECT_TRUE(loads.last().first().toBool());
    EXPECT_TRUE(waitFor([&] { return engine->grab().toImage().pixelColor(42, 42) == red; }, 5000));
}

TEST_F(WebEngineViews, AMissingOrBrokenLibraryLeavesThePlainView)
{
    const QString missing = env.root() + "/nowhere/libbrisela_webengine.so";
    EXPECT_FALSE(browser::installWebEngineViews(missing));
    EXPECT_TRUE(browser::untoldEngineRefusal().contains(missing)) << "the editor tells why it has no web view";
    const QString broken = writeFile(env.root() + "/libbrisela_webengine.so", "no library");
    EXPECT_TRUE(browser::installWebEngineViews(broken));
    QWidget window;
    for (int view = 0; view < 2; ++view) {
        SCOPED_TRACE(view);
        std::unique_ptr<browser::BrowserView> plain(browser::create(&window));
        EXPECT_NE(plain->findChild<QTextBrowser*>(), nullptr);
        // Found out with the first view, and kept to be told once like the refusals above.
        const QString refusal = browser::untoldEngineRefusal();
        if (view == 0) {
            EXPECT_TRUE(refusal.startsWith("The web engine cannot be loaded")) << refusal.toStdString();
            EXPECT_TRUE(refusal.contains(broken)) << refusal.toStdString();
        } else {
            EXPECT_EQ(refusal, "");
        }
    }
}

} // namespace
