#include "platform/files/held_temporary.h"
#include "platform/textfile/text_writer.h"
#include "tests/support/as_normal_user.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/killed_save.h"
#include "tests/support/qt_printers.h"
#include "tests/support/refused_locks.h"
#include "tests/support/temp_environment.h"
#include "tests/support/unwritable_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct TextWriter : ::testing::Test {
    TempEnvironment env;
    QString folder = env.root() + "/files";
    QString file = folder + "/paths.txt";

    void SetUp() override { QDir().mkpath(folder); }
    QStringList entries() const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
};

// The bytes go in as given, line ends and UTF-8 alike, to the file at the end of the links, which
// keeps its permissions; a new file gets those of any file the program makes.
TEST_F(TextWriter, ReplacesTheFileTheLinksLeadToKeepingItsPermissions)
{
    const QString kept = writeFile(env.root() + "/elsewhere/paths.txt", "old\n");
    ASSERT_TRUE(QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::link(kept, folder + "/middle.txt"));
    ASSERT_TRUE(QFile::link(folder + "/middle.txt", file));
    const QString text = QString::fromUtf8("/music/Caf\xc3\xa9\r\n/rips\n");
    QString error;
    ASSERT_TRUE(textfile::replace(file, text, &error)) << error.toStdString();
    EXPECT_EQ(readFile(kept), text.toUtf8());
    EXPECT_EQ(QFileInfo(file).symLinkTarget(), folder + "/middle.txt");
    EXPECT_EQ(QFileInfo(folder + "/middle.txt").symLinkTarget(), kept);
    EXPECT_EQ(QFile::permissions(kept), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    const QString made = folder + "/genres.txt";
    ASSERT_TRUE(textfile::replace(made, QByteArray("Jazz\r\n")));
    QFile plain(folder + "/plain.txt");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    EXPECT_EQ(QFile::permissions(made), plain.permissions());
    EXPECT_EQ(readFile(made), "Jazz\r\n");
}

// A copy the kernel will not make between the two files (here from a pipe) is read and written.
TEST_F(TextWriter, ACopyTheKernelRefusesIsReadAndWritten)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const QByteArray bytes = QByteArray(40000, 'p') + "end";
    ASSERT_EQ(::write(ends[1], bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(ends[1]);
    files::HeldTemporary out(folder, "brisela");
    ASSERT_TRUE(out.copyFrom(ends[0])) << out.failure();
    ::close(ends[0]);
    ASSERT_TRUE(out.renameTo(file)) << out.failure();
    EXPECT_TRUE(readFile(file) == bytes);
    EXPECT_EQ(entries(), QStringList{"paths.txt"});
}

// A rewrite that cannot be done says why in the system's words, and leaves the folder as it was:
// the old file whole, with its permissions, and no hidden file beside it. Done as a normal user,
// whom permissions stop as they stop the program's users.
TEST_F(TextWriter, AFailedRewriteGivesTheReasonAndLeavesTheFolderAsItWas)
{
    struct Case {
        const char* what;
        QString path;
        std::function<std::shared_ptr<void>()> hold;
        QString reason;
        mode_t fileMode = 0644;
    };
    const auto nothing = [] { return std::shared_ptr<void>(); };
    QDir().mkpath(folder + "/covers");
    for (const Case& c : {Case{"a folder this account may not write", file,
                               [&] { return std::make_shared<UnwritableFolder>(folder); }, "Permission denied"},
                          Case{"a full disk", file, [] { return std::make_shared<FileSizeLimit>(4); }, "File too large"},
                          Case{"a folder in the file's place", folder + "/covers", nothing, "Is a directory"},
                          Case{"no folder", folder + "/user/a.sng", nothing, "No such file or directory"},
                          Case{"a file kept read-only", file, nothing, "Permission denied", 0444}}) {
        SCOPED_TRACE(c.what);
        QFile::remove(file);
        writeFile(file, "/kept\r\n");
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.fileMode), 0);
        const QStringList before = entries();
        std::optional<QString> error;
        {
            const std::shared_ptr<void> held = c.hold();
            error = asNormalUser(env.root(), [&] {
                QString reason;
                return textfile::replace(c.path, QByteArray("/a much longer folder\r\n"), &reason) ? "replaced" : reason;
            });
        }
        ASSERT_TRUE(error) << "the rewrite as a normal user did not run";
        EXPECT_EQ(*error, c.reason);
        EXPECT_EQ(readFile(file), "/kept\r\n");
        struct stat kept {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &kept), 0);
        EXPECT_EQ(kept.st_mode & 07777, c.fileMode);
        EXPECT_EQ(entries(), before);
    }
}

// A rewrite killed part-way leaves the old file whole and its hidden file behind; the sweep takes
// that away, and nothing that merely resembles it, nor another's, nor one still being written.
TEST_F(TextWriter, TheSweepTakesOnlyWhatKilledRewritesLeft)
{
    writeFile(file, "/kept\r\n");
    ASSERT_TRUE(killSaveMidway(file));
    EXPECT_EQ(readFile(file), "/kept\r\n");
    const QStringList killed = entries().filter(QRegularExpression("^\\.brisela-[0-9a-f]{16}\\.part\\z"));
    ASSERT_EQ(killed.size(), 1) << entries().join(", ").toStdString();

    const QStringList resembling{".brisela-0123456789abcdef.part\n", ".brisela-0123456789abcdef.part.keep",
                                 ".brisela-0123456789ABCDEF.part",   ".brisela-0123.part",
                                 "brisela-0123456789abcdef.part",    ".ripmate-0123456789abcdef.part",
                                 "paths.txt.AbC123"};
    for (const QString& name : resembling)
        writeFile(folder + "/" + name, "not ours");
    QDir().mkpath(folder + "/.brisela-00000000000000bb.part");
    const QString target = writeFile(env.root() + "/elsewhere/kept.txt", "a link's target");
    ASSERT_TRUE(QFile::link(target, folder + "/.brisela-00000000000000cc.part"));
    const QString running = writeFile(folder + "/.brisela-00000000000000aa.part", "being written");
    QFile held(running);
    ASSERT_TRUE(held.open(QIODevice::ReadWrite));
    ASSERT_EQ(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);

    QStringList expected = entries();
    expected.removeOne(killed.first());
    textfile::removeAbandonedRewrites(folder);
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(readFile(target), "a link's target");
    EXPECT_EQ(readFile(file), "/kept\r\n");
}

// Where locks are refused no sweep can tell a hidden file left behind from one being written:
// it takes none, and a rewrite there goes on unlocked.
TEST_F(TextWriter, WhereLocksAreRefusedTheSweepTakesNothing)
{
    writeFile(file, "/kept\r\n");
    ASSERT_TRUE(killSaveMidway(file));
    const QStringList left = entries();
    ASSERT_EQ(left.size(), 2) << left.join(", ").toStdString();
    RefusedLocks refused;
    textfile::removeAbandonedRewrites(folder);
    EXPECT_EQ(entries(), left);
    ASSERT_TRUE(textfile::replace(file, QByteArray("/new\r\n")));
    EXPECT_EQ(readFile(file), "/new\r\n");
    EXPECT_EQ(entries(), left);
}

} // namespace
