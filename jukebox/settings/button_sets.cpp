/*
 * Finds button-set folders and their picture files on disk, matching names without regard to
 * letter case. folderOf refuses a name that is not a plain file name before it searches the skins
 * folder. pictureIn searches a set folder, usually one that folderOf returned, and falls back to
 * the joined path so the caller still gets a path to try.
 */
#include "jukebox/settings/button_sets.h"

#include "jukebox/core/safe_file_name.h"

#include <QDebug>
#include <QDir>

namespace buttonsets {
namespace {

// The entry of the folder named like `name` but for letter case; an exact match wins.
std::optional<QString> entryIgnoringCase(const QString& folder, const QString& name, QDir::Filters kind)
{
    const QDir dir(folder);
    // An exact name counts only when the entry is the wanted kind, so a file named like a set is
    // not taken for the set's folder.
    if (dir.exists(name) && QFileInfo(dir.filePath(name)).isDir() == (kind == QDir::Dirs))
        return dir.filePath(name);
    // The listing is in name order, so when several entries differ only in letter case, the first
    // in that order wins.
    for (const QString& entry : dir.entryList(kind | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return std::nullopt;
}

} // namespace

std::optional<QString> folderOf(const QString& programFolder, const QString& setName)
{
    if (!paths::isSafeFileName(setName)) {
        qWarning().noquote() << "Button set name refused:" << setName;
        return std::nullopt;
    }
    return entryIgnoringCase(programFolder + QStringLiteral("/skins"), setName, QDir::Dirs);
}

QString pictureIn(const QString& setFolder, const QString& fileName)
{
    return entryIgnoringCase(setFolder, fileName, QDir::Files).value_or(setFolder + QLatin1Char('/') + fileName);
}

} // namespace buttonsets
