// Making a folder with the folders above it: which folder could not be made, and why.
#include "platform/files/made_folders.h"
#include "tests/support/temp_environment.h"
#include "tests/support/unwritable_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <vector>
#include <gtest/gtest.h>

namespace {

// Cases cover a missing chain with a trailing slash, an existing folder, a path through a symbolic
// link, and a file standing in the path or at the path itself; in both file cases the file is the
// folder named as failing.
TEST(MakeFolders, MakesWhatIsMissingAndNamesTheFirstFolderThatCannotBeMade)
{
    TempEnvironment env;
    const QString root = env.root() + "/music";
    writeFile(root + "/a file", "in the way");
    QDir().mkpath(root + "/existing");
    // The link to an existing folder lets the third case make Album through it.
    ASSERT_TRUE(QFile::link(root + "/existing", root + "/link"));

    struct Case {
        const char* name;
        QString path;
        std::optional<files::FolderFailure> expected;
    };
    const std::vector<Case> cases{
        {"every level new", root + "/Artist/Album/", std::nullopt},
        {"already there", root + "/existing", std::nullopt},
        {"through a link to a folder", root + "/link/Album", std::nullopt},
        {"a file in the way", root + "/a file/Album", files::FolderFailure{root + "/a file", "Not a directory"}},
        {"a file where the folder goes", root + "/a file", files::FolderFailure{root + "/a file", "Not a directory"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto failure = files::makeFolders(c.path);
        // The has_value check is an ASSERT, so a mismatch stops before expected is dereferenced.
        ASSERT_EQ(failure.has_value(), c.expected.has_value());
        if (failure) {
            EXPECT_EQ(failure->folder, c.expected->folder);
            EXPECT_EQ(failure->reason, c.expected->reason);
        } else {
            EXPECT_TRUE(QFileInfo(c.path).isDir());
        }
    }

    // A folder this account may not write: the first folder below it is named, nothing is made.
    UnwritableFolder installed(root);
    // Two levels are missing, and the failure must name the first of them, the one directly below
    // the unwritable folder.
    const auto failure = files::makeFolders(root + "/New Artist/New Album");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->folder, root + "/New Artist");
    EXPECT_EQ(failure->reason, "Permission denied");
    // Nothing is left half made when the first level fails.
    EXPECT_FALSE(QFileInfo::exists(root + "/New Artist"));
}

} // namespace
