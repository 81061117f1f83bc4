// A rebuild killed half-way, in a process of its own, leaves the catalogue as it was before and no
// central cover behind.
#include "tests/support/qt_printers.h"
#include "tests/support/sqlite_files.h"
#include "tests/support/temp_environment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// Copies the template catalogue into the data folder and makes it owner read-write, so the rebuild
// can write it whatever mode the copy kept. The check is EXPECT, not ASSERT, because gtest's
// ASSERT macros only work in functions that return void.
QString freshCatalogue(const TempEnvironment& env)
{
    const QString catalogue = env.briselaData() + "/tracks.jkd";
    QDir().mkpath(env.briselaData());
    EXPECT_TRUE(QFile::copy(BRISELA_TEMPLATE_CATALOGUE, catalogue));
    QFile::setPermissions(catalogue, QFile::ReadOwner | QFile::WriteOwner);
    return catalogue;
}

// Starts the child's rebuild and kills it once it has written `records` new records.
void killInsideTheRebuild(const QStringList& arguments)
{
    QProcess child;
    child.start(QStringLiteral(LIBRARY_SCAN_CHILD), arguments);
    ASSERT_TRUE(child.waitForStarted(10000));
    // The child prints one line when it has reached the point where it waits to be killed, so the
    // kill never lands before the rebuild has started.
    ASSERT_TRUE(child.waitForReadyRead(60000));
    ASSERT_EQ(child.readLine().trimmed(), "inside the rebuild");
    // In SQLite's default rollback mode, the "-journal" file beside the catalogue exists only
    // while a write transaction is open. Seeing it proves the kill falls inside the transaction
    // and not before or after it.
    EXPECT_TRUE(QFile::exists(arguments[0] + "-journal")) << "the rebuild has begun changing the file";
    ::kill(pid_t(child.processId()), SIGKILL);
    // SIGKILL cannot be caught, so the child gets no chance to roll back or tidy up. Qt reports
    // that end as CrashExit, not as an exit code.
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
}

TEST(LibraryScanKill, AKillDuringARebuildKeepsTheOldCatalogueWhole)
{
    TempEnvironment env;
    const QString catalogue = freshCatalogue(env);
    QString script = "BEGIN; DELETE FROM songs;";
    for (int i = 0; i < 300; ++i)
        script += QString("INSERT INTO songs (Path, Album, Track, TrackNo) VALUES ('/old/%1/', 'Old %1', 'Jazz', %1);").arg(i);
    ASSERT_TRUE(executeSql(catalogue, script + "COMMIT;"));
    // Each row is folded into one string of all five columns, so a change to any ID, folder,
    // album, genre or count shows up as a difference.
    const QStringList before = queryColumn(catalogue, "SELECT ID || Path || Album || Track || TrackNo FROM songs ORDER BY ID");
    const QString root = env.music() + "/Library";
    for (int i = 0; i < 400; ++i)
        writeFile(QString("%1/Artist %2/Album %3/01.mp3").arg(root).arg(i / 4).arg(i), "x");

    killInsideTheRebuild({catalogue, root, "350"});

    EXPECT_EQ(queryColumn(catalogue, "PRAGMA integrity_check"), QStringList{"ok"});
    EXPECT_EQ(queryColumn(catalogue, "SELECT ID || Path || Album || Track || TrackNo FROM songs ORDER BY ID"), before);
}

TEST(LibraryScanKill, AKillLeavesNoCentralCoverAndTheNextRebuildClearsItsStaging)
{
    TempEnvironment env;
    const QString catalogue = freshCatalogue(env);
    const QString root = env.music() + "/Library";
    for (int i = 0; i < 40; ++i) {
        writeFile(QString("%1/Artist/Album %2/01.mp3").arg(root).arg(i), "x");
        writeFile(QString("%1/Artist/Album %2/cover.jpg").arg(root).arg(i), "picture");
    }
    const QString covers = env.program() + "/files/covers";
    // The entry list includes hidden entries, so the dot-named staging folder is counted along
    // with the covers.
    const auto coversHeld = [&] { return QDir(covers).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); };

    killInsideTheRebuild({catalogue, root, "30", covers});
    EXPECT_EQ(coversHeld(), QStringList{".scan-staging"}) << "only the staging folder is left";

    // This run is not killed. It must remove the staging folder left by the killed run and end
    // with one cover per album.
    QProcess child;
    child.start(QStringLiteral(LIBRARY_SCAN_CHILD), {catalogue, root, "0", covers});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.readAll().trimmed(), "finished");
    const QStringList held = coversHeld();
    // The forty folders each hold a cover, so forty files are expected.
    EXPECT_EQ(held.size(), 40);
    EXPECT_FALSE(held.contains(".scan-staging"));
}

} // namespace
