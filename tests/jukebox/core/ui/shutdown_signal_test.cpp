// The program, started as a user starts it, closes through its normal shutdown on the signals of
// a log-out, a Ctrl+C and a kill: its saved state is written.
#include "tests/support/sqlite_files.h"
#include "tests/support/temp_environment.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

TEST(ShutdownSignal, EachTerminationSignalSavesTheState)
{
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        TempEnvironment env;
        env.installProgramFiles();
        // A later start: the catalogue is there, with a volume other than the template's and two
        // stray rows, so that a save leaves one row of 37.
        const QString catalogue = env.briselaData() + "/tracks.jkd";
        ASSERT_TRUE(QFile::copy(env.program() + "/Tracks.jkd", catalogue));
        ASSERT_TRUE(executeSql(catalogue, "UPDATE opts SET folders = '37';"
                                          "INSERT INTO opts (folders) VALUES ('1'); INSERT INTO opts (folders) VALUES ('2');"));
        const QString settings = env.briselaData() + "/settings.ini";
        const QByteArray firstLines = "[Program]\nFirst Run=False\n";
        writeFile(settings, firstLines);

        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(BRISELA_BUILT_PROGRAM_DIR "/brisela"), {});
        ASSERT_TRUE(program.waitForStarted(10000));
        // Start-up writes the settings it reads back; the signal may come at any moment after.
        const QDeadlineTimer started(30000);
        while (readFile(settings) == firstLines && !started.hasExpired() && program.state() == QProcess::Running)
            QThread::msleep(20);
        ASSERT_NE(readFile(settings), firstLines);
        ::kill(pid_t(program.processId()), sig);
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(queryColumn(catalogue, "SELECT folders FROM opts"), QStringList{"37"});
    }
}

} // namespace
