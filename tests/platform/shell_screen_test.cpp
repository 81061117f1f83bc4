/*
 * Checks that the shell's folder lookups and the screen size answer the test environment's
 * overrides, and what they answer once those overrides are emptied or unreadable.
 */
#include "platform/screen/screen.h"
#include "platform/shell/shell.h"
#include "tests/support/temp_environment.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

TEST(Shell, SpecialFoldersFollowTheOverrides)
{
    TempEnvironment env;
    // Folder numbers 26, 46 and 53 answer the environment's app-data, documents and music folders;
    // a number with no override, such as 7, answers empty text.
    EXPECT_EQ(shell::specialfolder(26), env.appData());
    EXPECT_EQ(shell::specialfolder(46), env.docs());
    EXPECT_EQ(shell::specialfolder(53), env.music());
    EXPECT_EQ(shell::specialfolder(7), "");
    EXPECT_EQ(shell::programFolder(), env.program());
}

TEST(Shell, WithoutOverridesTheUsersFoldersAndTheExecutablesFolderAnswer)
{
    TempEnvironment env;
    // An override set to empty text counts as none, so the lookups fall back to folders under the
    // home folder and to the executable's own folder.
    for (const char* name : {"BRISELA_APPDATA", "BRISELA_DOCS", "BRISELA_MUSIC", "BRISELA_PROGRAM_DIR"})
        env.setEnv(name, "");
    EXPECT_EQ(shell::specialfolder(26), env.home() + "/.local/share");
    EXPECT_EQ(shell::specialfolder(46), env.home() + "/Documents");
    EXPECT_EQ(shell::specialfolder(53), env.home() + "/Music");
    EXPECT_EQ(shell::programFolder(), QCoreApplication::applicationDirPath());
}

TEST(Screen, SizeInTwipsFollowsTheOverride)
{
    TempEnvironment env(QStringLiteral("1366x768"));
    EXPECT_EQ(screen::sizePixels(), QSize(1366, 768));
    // 1366 pixels × 15 = 20490 and 768 × 15 = 11520, so each pixel counts as 15 twips.
    EXPECT_EQ(screen::widthTwips(), 20490);
    EXPECT_EQ(screen::heightTwips(), 11520);
    env.setEnv("BRISELA_SCREEN", "garbage");
    EXPECT_FALSE(screen::sizePixels().isEmpty()); // falls back to the real screen
}

} // namespace
