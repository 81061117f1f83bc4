/*
 * Builds each test its own temporary folder tree and points the program at it through environment
 * variables. It also installs the recording dialogs for the length of the test. setEnv stores a
 * variable's value from before the first change, and the destructor restores those values or
 * removes the variables that were not set. The free functions are small file helpers used
 * alongside the environment.
 */
#include "tests/support/temp_environment.h"

#include "platform/dialogs/dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

TempEnvironment::TempEnvironment(const QString& screen)
{
    // The folders are created before any variable points at them, so the program under test finds
    // them already in place.
    for (const QString& sub : {home(), appData(), music(), docs(), program(), briselaData()})
        QDir().mkpath(sub);
    setEnv("HOME", home().toUtf8());
    setEnv("XDG_DATA_HOME", (home() + "/.local/share").toUtf8());
    setEnv("XDG_CONFIG_HOME", (home() + "/.config").toUtf8());
    setEnv("BRISELA_APPDATA", appData().toUtf8());
    setEnv("BRISELA_MUSIC", music().toUtf8());
    setEnv("BRISELA_DOCS", docs().toUtf8());
    setEnv("BRISELA_PROGRAM_DIR", program().toUtf8());
    // The screen size string is passed through as given, for example the default "1280x1024".
    setEnv("BRISELA_SCREEN", screen.toUtf8());
    // Installs the recording dialogs for this test. The destructor removes them again before
    // restoring the variables.
    dialogs::install(&dialogs);
}

TempEnvironment::~TempEnvironment()
{
    dialogs::install(nullptr);
    for (const auto& [name, value] : saved) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

void TempEnvironment::setEnv(const char* name, const QByteArray& value)
{
    // Only the first change of a variable saves its value. Setting it again later still restores
    // the value from before the test.
    if (!saved.count(name))
        saved[name] = qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
    qputenv(name, value);
}

namespace {

// Copies a file or a whole folder tree. QFile::copy does not overwrite a file that already exists,
// so a file already present at the destination keeps its contents. Entries that are neither
// folders nor files are skipped.
void copyTree(const QString& from, const QString& to)
{
    const QFileInfo info(from);
    if (info.isDir()) {
        QDir().mkpath(to);
        for (const QString& name : QDir(from).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            copyTree(from + "/" + name, to + "/" + name);
    } else if (info.isFile()) {
        QFile::copy(from, to);
    }
}

} // namespace

void TempEnvironment::installProgramFiles() const
{
    // These four entries are copied from the program folder the build laid out.
    for (const char* entry : {"Music", "files", "skins", "Tracks.jkd"})
        copyTree(QStringLiteral(BRISELA_BUILT_PROGRAM_DIR "/") + entry, program() + "/" + entry);
}

QString writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // The file is truncated to the new bytes. The path is returned even if the file could not be
    // opened.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString testOutputFolder()
{
    // Uses BRISELA_TEST_OUTPUT when it is set and not empty, and otherwise a fixed folder under
    // the system's temporary folder.
    QString folder = qEnvironmentVariable("BRISELA_TEST_OUTPUT");
    if (folder.isEmpty())
        folder = QDir::tempPath() + "/brisela-test-output";
    QDir().mkpath(folder);
    return folder;
}
