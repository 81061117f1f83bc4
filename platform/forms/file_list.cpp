/*
 * Keeps the names of a folder's files that match a semicolon-separated pattern, read through
 * files::listFiles. setPattern splits the pattern into plain endings, matched case-insensitively
 * by endsWith, and other wildcards compiled to regular expressions, then rereads the folder;
 * setPath and Refresh replace the names and reset ListIndex to -1.
 */
#include "platform/forms/file_list.h"

#include "platform/files/folder_files.h"

#include <QFile>

namespace forms {

void FileList::setPattern(const QString& patterns)
{
    pattern = patterns;
    endings.clear();
    wildcards.clear();
    for (const QString& one : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString ending = one.mid(1);
        // "*.mp3" becomes the ending ".mp3"; "*.m?a" or "cd*.wav" become wildcards.
        if (one.startsWith(QLatin1Char('*')) && !ending.contains(QRegularExpression(QStringLiteral("[*?\\[]"))))
            endings << ending;
        else
            wildcards.emplace_back(QRegularExpression::wildcardToRegularExpression(one),
                                   QRegularExpression::CaseInsensitiveOption);
    }
    Refresh();
}

bool FileList::setPath(const QString& path)
{
    std::optional<QStringList> listed = read(path);
    // An unreadable folder leaves the current folder and names as they were.
    if (!listed)
        return false;
    folder = path;
    names = std::move(*listed);
    ListIndex = -1;
    return true;
}

void FileList::clear()
{
    folder.clear();
    names.clear();
    ListIndex = -1;
}

void FileList::setPathOrClear(const QString& path)
{
    if (!setPath(path))
        clear();
}

void FileList::Refresh()
{
    // A folder that can no longer be read leaves an empty list but keeps its path.
    names = read(folder).value_or(QStringList());
    ListIndex = -1;
}

std::optional<QStringList> FileList::read(const QString& path) const
{
    if (path.isEmpty())
        return std::nullopt;
    return files::listFiles(QFile::encodeName(path), [this](const QString& name) { return matches(name); });
}

bool FileList::matches(const QString& name) const
{
    for (const QString& ending : endings)
        if (name.endsWith(ending, Qt::CaseInsensitive))
            return true;
    for (const QRegularExpression& wildcard : wildcards)
        if (wildcard.match(name).hasMatch())
            return true;
    return false;
}

QString FileList::List(int index) const
{
    return index >= 0 && index < names.size() ? names[index] : QString();
}

} // namespace forms
