// The browser view without the web engine: the program's own local pages shown and gone back
// through, web addresses handed to the desktop's browser; and the engine left out where it
// would end the program, with the reason kept to be told once.
#include "platform/browser/ui/browser_view.h"
#include "platform/browser/ui/web_engine_view.h"
#include "tests/support/desktop_recorder.h"
#include "tests/support/temp_environment.h"

#include <QSignalSpy>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

TEST(PlainBrowserView, ShowsLocalPagesGoesBackAndHandsWebPagesToTheDesktop)
{
    TempEnvironment env;
    const QString first = writeFile(env.root() + "/first.htm", "<html><body><p>First page</p></body></html>");
    const QString second = writeFile(env.root() + "/second.htm", "<html><body><p>Second page</p></body></html>");
    QWidget window;
    std::unique_ptr<browser::BrowserView> view(browser::create(&window));
    QSignalSpy loads(view.get(), &browser::BrowserView::loadFinished);
    auto* pages = view->findChild<QTextBrowser*>();
    ASSERT_NE(pages, nullptr);

    EXPECT_FALSE(view->goBack());
    view->navigate(QUrl::fromLocalFile(first));
    view->navigate(QUrl::fromLocalFile(second));
    EXPECT_EQ(pages->toPlainText(), "Second page");
    EXPECT_TRUE(view->goBack());
    EXPECT_EQ(pages->toPlainText(), "First page");
    EXPECT_FALSE(view->goBack());

    DesktopRecorder desktop(QStringLiteral("http"));
    const QUrl search(QStringLiteral("http://127.0.0.1:9/images?q=a,b"));
    view->navigate(search);
    EXPECT_EQ(desktop.urls, QList<QUrl>{search});
    EXPECT_EQ(pages->toPlainText(), "First page");
    EXPECT_EQ(loads.size(), 3);
    for (const auto& load : loads)
        EXPECT_TRUE(load.first().toBool());
    EXPECT_TRUE(env.dialogs.texts().isEmpty());
}

// Without a browser on the desktop the web page is not shown, and the user is told so.
TEST(PlainBrowserView, SaysWhenTheDesktopHasNoBrowserForAWebPage)
{
    TempEnvironment env;
    DesktopWithoutLauncher desktop;
    QWidget window;
    std::unique_ptr<browser::BrowserView> view(browser::create(&window));
    QSignalSpy loads(view.get(), &browser::BrowserView::loadFinished);
    view->navigate(QUrl(QStringLiteral("http://127.0.0.1:9/images?q=a,b")));
    ASSERT_EQ(loads.size(), 1);
    EXPECT_FALSE(loads.first().first().toBool());
    EXPECT_EQ(env.dialogs.texts(),
              QStringList{"The desktop's browser could not be started to show http://127.0.0.1:9/images?q=a,b"});
}

TEST(WebEngineViews, AreNotInstalledForRootWithTheSandboxOn)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root is refused by the engine";
    TempEnvironment env;
    env.setEnv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    const QByteArray sandboxSwitch = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    const bool hadSwitch = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    EXPECT_FALSE(browser::installWebEngineViews());
    QWidget window;
    std::unique_ptr<browser::BrowserView> view(browser::create(&window));
    EXPECT_NE(view->findChild<QTextBrowser*>(), nullptr);
    // The refusal waits to be told on screen, once.
    EXPECT_TRUE(browser::untoldEngineRefusal().contains("cannot run as root with its sandbox on"));
    EXPECT_EQ(browser::untoldEngineRefusal(), "");
    if (hadSwitch)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", sandboxSwitch);
}

} // namespace
