#pragma once
// A test's own world: temporary home, program, music, application-data and documents
// folders reached through the program's overrides, recording dialogs and a scripted
// random source. Everything is put back when it goes out of scope.

#include "tests/support/scripted_dialogs.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <optional>

class TempEnvironment {
public:
    explicit TempEnvironment(const QString& screen = QStringLiteral("1280x1024"));
    ~TempEnvironment();
    TempEnvironment(const TempEnvironment&) = delete;
    TempEnvironment& operator=(const TempEnvironment&) = delete;

    QString root() const { return dir.path(); }
    QString home() const { return dir.path() + "/home"; }
    QString appData() const { return dir.path() + "/appdata"; }
    QString music() const { return dir.path() + "/music"; }
    QString docs() const { return dir.path() + "/docs"; }
    QString program() const { return dir.path() + "/program"; }
    // appdata/Brisela, where settings.ini and the working catalogue live (created).
    QString briselaData() const { return appData() + "/Brisela"; }

    // Copies the program folder the build laid out (pictures, button sets, sample
    // albums, template catalogue) into this test's program folder.
    void installProgramFiles() const;

    // Sets an environment variable for the rest of this test.
    void setEnv(const char* name, const QByteArray& value);

    ScriptedDialogs dialogs;

private:
    QTemporaryDir dir;
    std::map<QByteArray, std::optional<QByteArray>> saved;
};

// Writes text to a file, creating its folders; returns the path.
QString writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);
// The folder tests write pictures into for people to look at.
QString testOutputFolder();
