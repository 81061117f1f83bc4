// The program, started as a user starts it, closes through its normal shutdown on the signals of
// a log-out, a Ctrl+C and a kill: its saved state is written, even while a box waits for an
// answer nobody is there to give. A file size limit's signal does not end it.
#include "tests/support/sqlite_files.h"
#include "tests/support/temp_environment.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// Whether the process waits in poll(), as an event loop with nothing to do does.
bool waitsForEvents(qint64 pid)
{
    return readFile(QStringLiteral("/proc/%1/wchan").arg(pid)).contains("poll");
}

// Sends the program a kill (SIGTERM) and waits for it to end; one still running after boundMs is
// ended outright, and false.
bool endsOnKill(QProcess& program, int boundMs)
{
    ::kill(pid_t(program.processId()), SIGTERM);
    if (program.waitForFinished(boundMs))
        return true;
    program.kill();
    program.waitForFinished(10000);
    return false;
}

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

// The first run's box about the cover size is open, its Qt box and its own event loop, when the
// kill comes: the box closes, the first run finishes and the state is saved, in a few seconds.
TEST(ShutdownSignal, AKillWhileTheFirstRunsBoxIsOpenEndsTheProgram)
{
    TempEnvironment env;
    env.installProgramFiles();
    // No settings yet: a first run. Its set-up keeps a catalogue already there, here one whose
    // saved state differs from what a save writes.
    const QString catalogue = env.briselaData() + "/tracks.jkd";
    ASSERT_TRUE(QFile::copy(env.program() + "/Tracks.jkd", catalogue));
    ASSERT_TRUE(executeSql(catalogue, "UPDATE opts SET folders = '37'; INSERT INTO opts (folders) VALUES ('1');"));
    const QString settings = env.briselaData() + "/settings.ini";

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(BRISELA_BUILT_PROGRAM_DIR "/brisela"), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    // The set-up writes First Run=False just before the box; the box then waits for events.
    const QDeadlineTimer boxShown(60000);
    while (!(readFile(settings).contains("First Run=False") && waitsForEvents(program.processId()))
           && !boxShown.hasExpired() && program.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_FALSE(boxShown.hasExpired()) << "the first run's box never showed";
    // A held kill never ends; the bound is wide because the rest of the start-up still runs,
    // under the sanitizers, on a machine whose cores the other tests share.
    ASSERT_TRUE(endsOnKill(program, 20000)) << "still running 20 s after the kill";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    // The box's answer was taken as given: the cover size is kept, and the state is saved.
    EXPECT_TRUE(readFile(settings).contains("Thumbnail Size="));
    EXPECT_EQ(queryColumn(catalogue, "SELECT folders FROM opts"), QStringList{"37"});
}

// Under a file size limit (ulimit -f) a write past it fails as on a full disk, and the program goes
// on: here the settings it writes at start and at its end, larger than the limit. Left to the
// signal's default action, the first such write would kill it.
TEST(ShutdownSignal, AFileSizeLimitFailsTheWriteAndTheProgramGoesOn)
{
    TempEnvironment env;
    env.installProgramFiles();
    const QString catalogue = env.briselaData() + "/tracks.jkd";
    ASSERT_TRUE(QFile::copy(env.program() + "/Tracks.jkd", catalogue));
    const QString settings = env.briselaData() + "/settings.ini";
    QByteArray lines = "[Program]\nFirst Run=False\n[Notes]\n";
    for (int i = 0; lines.size() < 512 * 1024; ++i)
        lines += "Note " + QByteArray::number(i) + "=" + QByteArray(100, 'n') + "\n";
    writeFile(settings, lines);
    const rlim_t limit = 256 * 1024;
    ASSERT_GT(QFileInfo(catalogue).size(), 0);
    ASSERT_LT(QFileInfo(catalogue).size(), qint64(limit) / 2);

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    // As a shell with `ulimit -f` starts it: the signal's action is the default one, whatever the
    // test's own.
    program.setChildProcessModifier([limit] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limited{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &limited);
    });
    program.start(QStringLiteral(BRISELA_BUILT_PROGRAM_DIR "/brisela"), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    // The start-up's rewrite of the settings fails; the box that tells it then waits for events.
    const QDeadlineTimer waiting(60000);
    while (!waitsForEvents(program.processId()) && !waiting.hasExpired() && program.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_EQ(program.state(), QProcess::Running) << "the program ended at its start";
    ASSERT_FALSE(waiting.hasExpired()) << "the program never waited for events";
    ASSERT_TRUE(endsOnKill(program, 30000)) << "still running 30 s after the kill";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(readFile(settings) == lines) << "the settings were not kept whole";
    EXPECT_EQ(QDir(env.briselaData()).entryList({".brisela-*"}, QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
