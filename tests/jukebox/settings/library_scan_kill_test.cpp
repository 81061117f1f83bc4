// A rebuild killed half-way, in a process of its own, leaves the catalogue as it was before.
#include "tests/support/sqlite_files.h"
#include "tests/support/temp_environment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>

namespace {

TEST(LibraryScanKill, AKillDuringARebuildKeepsTheOldCatalogueWhole)
{
    TempEnvironment env;
    const QString catalogue = env.briselaData() + "/tracks.jkd";
    QDir().mkpath(env.briselaData());
    ASSERT_TRUE(QFile::copy(BRISELA_TEMPLATE_CATALOGUE, catalogue));
    QFile::setPermissions(catalogue, QFile::ReadOwner | QFile::WriteOwner);
    QString script = "BEGIN; DELETE FROM songs;";
    for (int i = 0; i < 300; ++i)
        script += QString("INSERT INTO songs (Path, Album, Track, TrackNo) VALUES ('/old/%1/', 'Old %1', 'Jazz', %1);").arg(i);
    ASSERT_TRUE(executeSql(catalogue, script + "COMMIT;"));
    const QStringList before = queryColumn(catalogue, "SELECT ID || Path || Album || Track || TrackNo FROM songs ORDER BY ID");
    const QString root = env.music() + "/Library";
    for (int i = 0; i < 400; ++i)
        writeFile(QString("%1/Artist %2/Album %3/01.mp3").arg(root).arg(i / 4).arg(i), "x");

    QProcess child;
    child.start(QStringLiteral(LIBRARY_SCAN_CHILD), {catalogue, root, "350"});
    ASSERT_TRUE(child.waitForStarted(10000));
    ASSERT_TRUE(child.waitForReadyRead(60000));
    ASSERT_EQ(child.readLine().trimmed(), "inside the rebuild");
    EXPECT_TRUE(QFile::exists(catalogue + "-journal")) << "the rebuild has begun changing the file";
    ::kill(pid_t(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    EXPECT_EQ(queryColumn(catalogue, "PRAGMA integrity_check"), QStringList{"ok"});
    EXPECT_EQ(queryColumn(catalogue, "SELECT ID || Path || Album || Track || TrackNo FROM songs ORDER BY ID"), before);
}

} // namespace
