/*
 * Keeps the per-user file of "ProgID=library path" lines and answers which library serves a
 * ProgID. Each change reads the whole file into a map sorted by ProgID, edits it and writes it all
 * back, so the last write wins. Lookups read the file again on every call, so they see the latest
 * registrations.
 */
#include "platform/activex/control_registry.h"

#include "platform/files/regular_file.h"
#include "platform/shell/shell.h"
#include "platform/textfile/text_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>

namespace activex {
namespace {

// One "ProgID=library path" line per control.
using Lines = std::map<QString, QString>;

Lines readLines(const QString& path)
{
    Lines lines;
    QFile file;
    if (files::openForReading(file, path))
        return lines;
    // Lines without '=', or that begin with it, are passed over. A later line for the same ProgID
    // replaces an earlier one, so "a.b = /lib/x.so" gives the key "a.b" and the value "/lib/x.so".
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            lines[line.left(equals).trimmed()] = line.mid(equals + 1).trimmed();
    }
    return lines;
}

bool writeLines(const Lines& lines)
{
    const QString path = registryFile();
    // The application-data folder may not exist before the first registration, so it is made here;
    // if it cannot be made, nothing is written.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QByteArray bytes;
    // The map writes the lines back sorted by ProgID, whatever order the file had before.
    for (const auto& [progId, library] : lines)
        bytes += (progId + '=' + library + '\n').toUtf8();
    return textfile::replace(path, bytes);
}

bool validProgId(const QString& progId)
{
    // '=' would split the line in the wrong place when it is read back, and a line break would cut
    // the line in two.
    return !progId.isEmpty() && !progId.contains('=') && !progId.contains('\n') && !progId.contains('\r');
}

} // namespace

QString registryFile()
{
    return shell::specialfolder(shell::AppData) + "/activex/controls";
}

QString shippedRegistryFile()
{
    return shell::programFolder() + "/activex/controls";
}

bool registerControl(const QString& progId, const QString& libraryPath)
{
    if (!validProgId(progId) || libraryPath.isEmpty() || libraryPath.contains('\n') || libraryPath.contains('\r'))
        return false;
    Lines lines = readLines(registryFile());
    // An absolute path is stored so that a library registered from a relative path still resolves
    // for hosts started from another folder.
    lines[progId] = QFileInfo(libraryPath).absoluteFilePath();
    return writeLines(lines);
}

bool unregisterControl(const QString& progId)
{
    Lines lines = readLines(registryFile());
    // A ProgID that is not there needs no write and counts as success.
    if (lines.erase(progId) == 0)
        return true;
    return writeLines(lines);
}

std::optional<QString> registeredLibrary(const QString& progId)
{
    const Lines lines = readLines(registryFile());
    const auto found = lines.find(progId);
    if (found == lines.end())
        return std::nullopt;
    return found->second;
}

std::optional<QString> libraryFor(const QString& progId)
{
    const std::optional<QString> own = registeredLibrary(progId);
    if (own && QFileInfo(*own).isFile())
        return own;
    const Lines shipped = readLines(shippedRegistryFile());
    const auto found = shipped.find(progId);
    if (found == shipped.end() || found->second.isEmpty())
        return own;
    // A relative name in the shipped file resolves under the program folder; an absolute one stays
    // as it is.
    return QDir(shell::programFolder()).absoluteFilePath(found->second);
}

} // namespace activex
