/*
 * Resolves the program's folders, each from an environment override when one is set and otherwise
 * from Qt's standard locations or the executable's folder, all passed through QDir::cleanPath.
 * Opening paths and addresses goes to the desktop's handler, and the "OrSay" forms show a message
 * box when nothing could be started.
 */
#include "platform/shell/shell.h"

#include "platform/dialogs/dialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace shell {
namespace {

QString fromEnvironment(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    // An unset or empty variable means no override; cleanPath drops a trailing separator, so
    // "/data/" becomes "/data".
    return value.isEmpty() ? QString() : QDir::cleanPath(value);
}

QString firstOr(const char* overrideName, QStandardPaths::StandardLocation location)
{
    const QString env = fromEnvironment(overrideName);
    if (!env.isEmpty())
        return env;
    // writableLocation's result is cleaned the same way, so overridden and standard folders share
    // one form.
    return QDir::cleanPath(QStandardPaths::writableLocation(location));
}

} // namespace

QString specialfolder(int folder)
{
    switch (folder) {
    case AppData:
        return firstOr("BRISELA_APPDATA", QStandardPaths::GenericDataLocation);
    case SharedDocuments:
        return firstOr("BRISELA_DOCS", QStandardPaths::DocumentsLocation);
    case SharedMusic:
        return firstOr("BRISELA_MUSIC", QStandardPaths::MusicLocation);
    default:
        return {};
    }
}

QString programFolder()
{
    const QString env = fromEnvironment("BRISELA_PROGRAM_DIR");
    if (!env.isEmpty())
        return env;
    return QDir::cleanPath(QCoreApplication::applicationDirPath());
}

bool openWithDesktop(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool openWithDesktopOrSay(const QString& path, const QString& failure)
{
    // The path becomes a file address, and the failure text turns it back into the local path
    // through toLocalFile.
    return openAddressWithDesktopOrSay(QUrl::fromLocalFile(path), failure);
}

bool openAddressWithDesktopOrSay(const QUrl& address, const QString& failure)
{
    if (QDesktopServices::openUrl(address))
        return true;
    // "%1" gets the local path for a file address and the display form of any other address.
    dialogs::msgbox(failure.arg(address.isLocalFile() ? address.toLocalFile() : address.toDisplayString()));
    return false;
}

} // namespace shell
