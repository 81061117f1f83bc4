// The staging folder of the central cover copies, cleared by every scan, on real folders and
// links: a link put in its place goes, and the folder it leads to keeps what it holds.
#include "jukebox/settings/staged_covers.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Both ways of clearing run over the same setup: a link named .scan-staging inside covers that
// leads to a folder holding a file and a subfolder. Afterwards the link must be gone, and both
// files must still hold their text.
TEST(StagedCovers, ALinkInPlaceOfTheStagingFolderGoesAndWhatItLeadsToStays)
{
    struct Clearing {
        const char* name;
        std::function<void(const QString& covers)> clear;
    };
    // Each row builds its own TempEnvironment inside the loop, so the second way never sees what
    // the first one left.
    for (const Clearing& c : {
             Clearing{"a scan that copies no covers", [](const QString& covers) {
                          libraryscan::StagedCovers::clearLeftover(covers);
                      }},
             Clearing{"a scan that copies covers, start and end", [](const QString& covers) {
                          // The object lives until the lambda returns, so the checks below run
                          // between the start and the end of a copying scan. They show that the
                          // start replaced the link with a real folder.
                          libraryscan::StagedCovers staged(covers);
                          EXPECT_TRUE(QFileInfo(covers + "/.scan-staging").isDir());
                          EXPECT_FALSE(QFileInfo(covers + "/.scan-staging").isSymLink());
                      }},
         }) {
        SCOPED_TRACE(c.name);
        TempEnvironment env;
        const QString covers = env.program() + "/files/covers";
        const QString elsewhere = env.music() + "/Precious";
        writeFile(elsewhere + "/keep.jpg", "must survive");
        writeFile(elsewhere + "/Inner/keep too.jpg", "must survive too");
        ASSERT_TRUE(QDir().mkpath(covers));
        // The link leads out of the program's folder into the music folder, so following it while
        // clearing would delete files the scan never made.
        ASSERT_TRUE(QFile::link(elsewhere, covers + "/.scan-staging"));

        c.clear(covers);

        // exists() follows the link, and a dangling link reports false. isSymLink() looks at the
        // entry itself, so only the pair of checks proves nothing is left at that name.
        EXPECT_FALSE(QFileInfo::exists(covers + "/.scan-staging"));
        EXPECT_FALSE(QFileInfo(covers + "/.scan-staging").isSymLink());
        EXPECT_EQ(readFile(elsewhere + "/keep.jpg"), "must survive");
        EXPECT_EQ(readFile(elsewhere + "/Inner/keep too.jpg"), "must survive too");
    }
}

TEST(StagedCovers, WhatAKilledScanLeftIsClearedWithoutFollowingTheLinksInIt)
{
    TempEnvironment env;
    const QString covers = env.program() + "/files/covers";
    const QString staging = covers + "/.scan-staging";
    const QString elsewhere = env.music() + "/Precious";
    writeFile(elsewhere + "/keep.jpg", "must survive");
    // The comma and space in the name, and the nested folder, stand in for what a scan killed
    // halfway leaves behind.
    writeFile(staging + "/Half, Copied.jpg", "left by a killed scan");
    writeFile(staging + "/Deeper/more.jpg", "left too");
    // The link sits one folder down, so clearing must not follow links at any depth.
    ASSERT_TRUE(QFile::link(elsewhere, staging + "/Deeper/link"));

    libraryscan::StagedCovers::clearLeftover(covers);

    EXPECT_FALSE(QFileInfo::exists(staging));
    // Hidden is needed because .scan-staging begins with a dot. Without it the listing would come
    // back empty even if the staging folder were still there.
    EXPECT_EQ(QDir(covers).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
    EXPECT_EQ(readFile(elsewhere + "/keep.jpg"), "must survive");
}

} // namespace
