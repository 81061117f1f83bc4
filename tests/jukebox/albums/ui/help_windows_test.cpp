/*
 * Checks the help windows opened from the main window's button bar, the settings screen's menu and
 * the scan screen. The fixture starts the main window shown, with one album and Background Colour
 * set to 255. TearDown unloads every form and flushes deferred deletes, so each test's Help is
 * built afresh. Help shows files/brisela.htm and Form6 shows files/index.html from the program
 * folder, and both windows still open when their page is missing. One test also checks that a page
 * keeps its own colours under a dark theme, while the window keeps the theme's.
 */
#include "jukebox/albums/ui/form6.h"
#include "jukebox/albums/ui/help.h"
#include "jukebox/core/ui/form1.h"
#include "jukebox/settings/ui/options.h"
#include "tests/jukebox/core/ui/album_shelf.h"
#include "tests/support/contrast.h"
#include "tests/support/event_loop.h"
#include "tests/support/menu_clicks.h"

#include <QFile>
#include <QTest>
#include <QUrl>
#include <vector>
#include <gtest/gtest.h>

namespace {

struct HelpWindows : ::testing::Test {
    AlbumShelf shelf;
    Form1* form = nullptr;

    void SetUp() override
    {
        // With this setting, the Help window's back colour is expected to be QColor(255, 0, 0).
        shelf.setting("Display", "Background Colour", "255");
        shelf.addAlbum("Album", colourOf(1));
        form = &shelf.start();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    void TearDown() override
    {
        forms::unloadall(form);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString page() const { return shelf.env.program() + "/files/brisela.htm"; }

    // The help button on the button bar: its down picture shows under the pointer and takes the click.
    Help& pressHelpButton()
    {
        // The pointer enters from the bar at two pixels from its top, then rests on Image11. This
        // makes the down picture Image12 visible, and Image12 takes the click.
        QTest::mouseMove(form->Image19, QPoint(form->Image19->width() / 2, 2)); // the pointer comes from the bar
        QTest::mouseMove(form->Image11, form->Image11->rect().center());
        EXPECT_TRUE(form->Image12->isVisible());
        QTest::mouseClick(form->Image12, Qt::LeftButton, Qt::NoModifier, form->Image12->rect().center());
        EXPECT_TRUE(forms::isLoaded<Help>());
        return forms::instance<Help>();
    }
};

TEST_F(HelpWindows, TheHelpButtonOpensTheHelpPageOverTheWallpaper)
{
    Help& help = pressHelpButton();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.windowTitle(), "Help");
    EXPECT_EQ(help.parentWidget(), nullptr);
    EXPECT_EQ(help.wb2->source(), QUrl::fromLocalFile(page()));
    EXPECT_TRUE(help.wb2->toPlainText().contains("Brisela shows your albums as a wall of covers"));
    EXPECT_EQ(forms::backColor(&help), QColor(255, 0, 0));
    ASSERT_FALSE(form->Image13->picture().isNull());
    // Help shows the same picture as the main window's Image13.
    EXPECT_EQ(help.Image1->picture().toImage(), form->Image13->picture().toImage());
}

TEST_F(HelpWindows, AMissingPageStillOpensTheWindow)
{
    ASSERT_TRUE(QFile::remove(page()));
    Help& help = pressHelpButton();
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(help.wb2->toPlainText().isEmpty());
    EXPECT_EQ(forms::backColor(&help), QColor(255, 0, 0));
    EXPECT_FALSE(help.Image1->picture().isNull());
}

TEST_F(HelpWindows, APageIsLoadedAgainOnlyAfterTheWindowWasClosed)
{
    writeFile(page(), "<p>first</p>");
    Help& first = pressHelpButton();
    writeFile(page(), "<p>second</p>");
    Help& again = pressHelpButton();
    // A second press while the window is loaded returns the same instance without reading the file
    // again. Only after a close and a deferred-delete flush does a new Help read the page again.
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.wb2->toPlainText(), "first");

    again.close();
    EXPECT_FALSE(forms::isLoaded<Help>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(pressHelpButton().wb2->toPlainText(), "second");
}

// A page is shown as a web browser shows it, whatever the theme around it: in its own colours, or
// black on white where it names none.
TEST_F(HelpWindows, APageKeepsItsOwnColoursUnderADarkTheme)
{
    forms::showModeless<Options>();
    Options& options = forms::instance<Options>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
    // Cool Black is applied with Okay. The black album frame confirms the theme took effect before
    // the pages are checked.
    chooseMenu(options.menuBar, {"Theme", "Cool Black"});
    QTest::mouseClick(options.Command1, Qt::LeftButton, Qt::NoModifier, options.Command1->rect().center()); // Okay
    ASSERT_EQ(forms::backColor(form->albumframe), QColor(Qt::black));

    struct Case {
        const char* what;
        QByteArray body; // the page's body tag
        QColor back, text;
    };
    const std::vector<Case> cases{
        {"no colours of its own", "<body>", Qt::white, Qt::black},
        {"a back colour by attribute", "<body bgcolor=\"#000080\" style=\"color: #ffff00\">", QColor(0, 0, 128),
         QColor(255, 255, 0)},
        {"colours by a style", "<body style=\"background-color: #ffe0e0; color: #006000\">", QColor(255, 224, 224),
         QColor(0, 96, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(page(), "<html>" + c.body + "<h1>Brisela Jukebox</h1><p>Words on the page.</p></body></html>");
        Help& help = pressHelpButton();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
        EXPECT_EQ(forms::backColor(&help), QColor(Qt::black)); // the window itself keeps the theme
        // The browser's frame and scroll bar keep the program's plain colours.
        EXPECT_EQ(help.wb2->palette().color(QPalette::Button), QApplication::palette(help.wb2).color(QPalette::Button));
        const QImage shot = help.wb2->viewport()->grab().toImage();
        EXPECT_EQ(shot.pixelColor(2, 2), c.back);
        // Counts the pixels whose contrast with the expected text colour is below 1.1, that is,
        // nearly the same colour. At least 50 such pixels show the text drawn in the page's own
        // colour. pixelsStandingOut then checks that enough content stands out from the page's
        // background.
        int inTextColour = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                inTextColour += contrastRatio(shot.pixelColor(x, y), c.text) < 1.1;
        EXPECT_GE(inTextColour, 50);
        EXPECT_GE(pixelsStandingOut(shot, c.back), 100);
        help.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HelpWindows, TheSettingsScreenOpensHelpToo)
{
    forms::showModeless<Options>();
    Options& options = forms::instance<Options>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
    chooseMenu(options.menuBar, {"Help", "Open Helpfiles"});
    ASSERT_TRUE(forms::isLoaded<Help>());
    EXPECT_TRUE(forms::instance<Help>().isVisible());
}

TEST_F(HelpWindows, TheScanHelpShowsItsPagePresentOrMissing)
{
    const QString scanPage = shelf.env.program() + "/files/index.html";
    // Form6 loads index.html from the program's files folder. With that page removed, a new Form6
    // still opens, showing empty text.
    Form6& form6 = forms::showModeless<Form6>();
    EXPECT_TRUE(form6.isVisible());
    EXPECT_EQ(form6.windowTitle(), "Scanning for Songs");
    EXPECT_EQ(form6.WebBrowser1->source(), QUrl::fromLocalFile(scanPage));
    EXPECT_TRUE(form6.WebBrowser1->toPlainText().contains("Which Scan button do I press?"));
    form6.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_TRUE(QFile::remove(scanPage));
    Form6& missing = forms::showModeless<Form6>();
    EXPECT_TRUE(missing.isVisible());
    EXPECT_TRUE(missing.WebBrowser1->toPlainText().isEmpty());
}

} // namespace
