/*
 * Tests the settings helpers, which read and write an INI file under the application data folder
 * and write a default back when a key is missing. Also covers the small text helpers, the file
 * check, and the choice of cover size and gap from the screen resolution. Each test gets its own
 * TempEnvironment, so the folders and any dialogs shown are fresh.
 */
#include "jukebox/core/autothumbsize.h"
#include "jukebox/core/module1.h"
#include "tests/support/temp_environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace Module1;

struct Module1Test : ::testing::Test {
    TempEnvironment env;
    QString ini() const { return env.briselaData() + "/settings.ini"; }
};

TEST_F(Module1Test, SettingsFileLivesInTheApplicationDataFolder)
{
    EXPECT_EQ(settingsPath(), env.appData() + "/Brisela/settings.ini");
}

TEST_F(Module1Test, MissingOrEmptyKeyGivesTheDefaultAndWritesItBack)
{
    // The first read of a missing key returns the default and stores it in the file.
    EXPECT_EQ(readsetting("Display", "Thumbnail Size", "2500"), "2500");
    EXPECT_TRUE(readFile(ini()).contains("Thumbnail Size=2500"));

    // A key that is present with an empty value counts as missing.
    writeFile(ini(), "[Display]\nFontName=\n");
    EXPECT_EQ(readsetting("Display", "FontName", "Arial"), "Arial");
    EXPECT_EQ(readFile(ini()), "[Display]\nFontName=Arial\n");

    writeFile(ini(), "[Display]\nFontName=X\n");
    // Section and key are matched without regard to case.
    EXPECT_EQ(readsetting("display", "fontname", "Arial"), "X");
}

TEST_F(Module1Test, EmptyDefaultWritesNothing)
{
    // An empty default is returned but never written, so no file is created and an existing one is
    // left as it was.
    EXPECT_EQ(readsetting("Program", "Minilyrics", ""), "");
    EXPECT_FALSE(QFile::exists(ini()));
    writeFile(ini(), "[Program]\nNested=True\n");
    EXPECT_EQ(readsetting("Program", "Minilyrics", ""), "");
    EXPECT_EQ(readFile(ini()), "[Program]\nNested=True\n");
}

TEST_F(Module1Test, UnreadableSettingsGiveDefaultsWithoutCrashing)
{
    // With the data folder gone, reads fall back to the key table's default and a write returns
    // false.
    QFile::remove(ini());
    QDir(env.briselaData()).removeRecursively();
    EXPECT_EQ(readsetting(settingkeys::TextColour), "16777215");
    EXPECT_FALSE(writesetting(settingkeys::TextColour, "1"));
}

TEST_F(Module1Test, EffectiveDefaultsOfTheKeyTable)
{
    EXPECT_EQ(readsetting(settingkeys::FirstRun), "True");
    EXPECT_EQ(readsetting(settingkeys::PathToMusic), env.music() + "/Brisela/Music");
    EXPECT_EQ(readsetting(settingkeys::Wallpaper), env.program() + "/files/vis.jpg");
    EXPECT_EQ(readsetting(settingkeys::FontSize), "8.25");
    EXPECT_EQ(readsetting(settingkeys::Buttonset), "black-vista");
    EXPECT_EQ(readsetting(settingkeys::Minilyrics), "");

    // The genre label colours follow the current display colours.
    writesetting(settingkeys::BackgroundColour, "255");
    // The genre background default is taken from BackgroundColour when it is first read, and that
    // read stores it, so setting BackgroundColour to 0 afterwards leaves it at 255.
    EXPECT_EQ(readsetting(settingkeys::GenreBackColour), "255");
    writesetting(settingkeys::BackgroundColour, "0");
    EXPECT_EQ(readsetting(settingkeys::GenreBackColour), "255");
}

TEST_F(Module1Test, TextHelpers)
{
    EXPECT_EQ(stripext("01. Song.mp3"), "01. Song");
    EXPECT_EQ(stripext("Song"), "Song");
    EXPECT_EQ(stripext("a.b.flac"), "a.b");
    EXPECT_EQ(stripext(".mp3"), "");
    EXPECT_EQ(sqlquote("Rock 'n' Roll"), "Rock ''n'' Roll");
    EXPECT_EQ(sqlquote("''"), "''''");
    // The colour number holds red in its low byte: 12556358 is 0xBF9846, written #4698BF, and -1
    // gives all ones in its low 24 bits, #FFFFFF.
    EXPECT_EQ(htmlcolour(0), "#000000");
    EXPECT_EQ(htmlcolour(255), "#FF0000");
    EXPECT_EQ(htmlcolour(16777215), "#FFFFFF");
    EXPECT_EQ(htmlcolour(12556358), "#4698BF");
    EXPECT_EQ(htmlcolour(-1), "#FFFFFF");
    EXPECT_FALSE(winversion().isEmpty());
}

TEST_F(Module1Test, FileExistsIsTrueForFilesOnly)
{
    const QString longName = env.root() + "/" + QString(200, QChar('n')) + ".jpg";
    writeFile(longName, "x");
    EXPECT_TRUE(fileexists(longName));
    EXPECT_FALSE(fileexists(env.root()));
    EXPECT_FALSE(fileexists(env.root() + "/missing.jpg"));
    EXPECT_FALSE(fileexists(""));
}

TEST(AutoThumbFit, KnownResolutionsAndComputedDefaults)
{
    struct Case {
        int w, h, size, gap;
    };
    // Each resolution is given in pixels, and its width times 15 gives the screen width in twips
    // for the cover area; 800x600 has no fit.
    for (const Case& c : std::initializer_list<Case>{{1280, 1024, 2500, 180},
                                                     {1024, 768, 2350, 140},
                                                     {1920, 1200, 3055, 175},
                                                     {1440, 900, 3000, 170},
                                                     {1366, 768, 2002, 115},
                                                     {1024, 600, 1351, 77}}) {
        const auto fit = autothumb::fitFor(c.w, c.h, autothumb::coverAreaWidth(c.w * 15));
        ASSERT_TRUE(fit) << c.w;
        EXPECT_EQ(fit->size, c.size) << c.w << "x" << c.h;
        EXPECT_EQ(fit->gap, c.gap) << c.w << "x" << c.h;
    }
    EXPECT_FALSE(autothumb::fitFor(800, 600, 7300));
}

TEST_F(Module1Test, AutoThumbSizeTellsTheUserAndWritesTheFit)
{
    const auto fit = autothumbsize();
    ASSERT_TRUE(fit);
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].text,
              "Brisela thinks your screen resolution is: 1280x1024 and has attempted to auto-adjust the cover art "
              "size.  You can change this at any time via the Settings screen.");
    EXPECT_EQ(env.dialogs.shown[0].title, "Brisela");
    EXPECT_EQ(readsetting(settingkeys::ThumbnailSize), "2500");
    EXPECT_EQ(readsetting(settingkeys::ThumbnailGap), "180");
}

TEST(AutoThumbSize, EightHundredBySixHundredIsRefusedAndAsksToQuit)
{
    TempEnvironment env(QStringLiteral("800x600"));
    EXPECT_FALSE(autothumbsize());
    ASSERT_EQ(env.dialogs.texts(), QStringList{"Sorry - screen resolutions of less than 1024x768 are not supported!"});
    EXPECT_FALSE(QFile::exists(settingsPath()));
    // The quit is posted, not done inside the call: the event loop ends with code 0 at once.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    // If no quit had been posted, the timer would end the loop with 1 after five seconds, so the
    // test fails instead of hanging.
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

} // namespace
