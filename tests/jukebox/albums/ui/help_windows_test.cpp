#include "jukebox/albums/ui/form6.h"
#include "jukebox/albums/ui/help.h"
#include "jukebox/core/ui/form1.h"
#include "jukebox/settings/ui/options.h"
#include "tests/jukebox/core/ui/album_shelf.h"
#include "tests/support/event_loop.h"
#include "tests/support/menu_clicks.h"

#include <QFile>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

struct HelpWindows : ::testing::Test {
    AlbumShelf shelf;
    Form1* form = nullptr;

    void SetUp() override
    {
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
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.wb2->toPlainText(), "first");

    again.close();
    EXPECT_FALSE(forms::isLoaded<Help>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(pressHelpButton().wb2->toPlainText(), "second");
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
