/*
 * Reads and writes the recent music folders file. Reading keeps the distinct, non-empty lines
 * among the first linesRead lines. Writing puts the box's folder first, then the listed ones, each
 * line ended by CR LF. save compares what the new lines would list with what the file lists now,
 * and writes only when they differ.
 */
#include "jukebox/settings/recent_folders.h"

#include "platform/dialogs/dialogs.h"
#include "platform/shell/shell.h"
#include "platform/textfile/text_writer.h"
#include "platform/textfile/textfile.h"

#include <QSet>

namespace recentfolders {
namespace {

// The folders the screen lists from the file's lines.
QStringList listedFrom(const QStringList& lines)
{
    QStringList listed;
    // Whole lines are compared: a folder that is the end of an earlier one ("/music" after
    // "/srv/music") is a different folder and stays.
    QSet<QString> seen;
    // Only the first linesRead lines are examined, so a repeated or empty line among them leaves
    // fewer than nine folders. For example, the lines a, b, a, "" list only a and b.
    for (const QString& line : lines.mid(0, linesRead)) {
        if (!line.isEmpty() && !seen.contains(line))
            listed << line;
        seen.insert(line);
    }
    return listed;
}

QStringList linesOf(const QString& boxText, const QStringList& listed)
{
    QStringList lines;
    // The box text comes first, so a folder that is also in the list appears twice in the lines.
    // listedFrom drops the second copy.
    for (const QString& folder : QStringList{boxText} + listed)
        if (textfile::isStorableText(folder))
            lines << folder;
    return lines;
}

bool writeLines(const QString& path, const QStringList& lines, QString* error)
{
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1String("\r\n");
    return textfile::replace(path, text, error);
}

} // namespace

QString filePath()
{
    return shell::programFolder() + QStringLiteral("/files/paths.txt");
}

QStringList read(const QString& path)
{
    const auto lines = textfile::readLines(path);
    return lines ? listedFrom(*lines) : QStringList();
}

bool write(const QString& path, const QString& boxText, const QStringList& listed, QString* error)
{
    return writeLines(path, linesOf(boxText, listed), error);
}

bool save(const QString& boxText, const QStringList& listed, const QString& openedWith)
{
    const QStringList lines = linesOf(boxText, listed);
    // The comparison goes through listedFrom, so duplicates, empty lines and lines past the ninth
    // do not count as a change.
    if (listedFrom(lines) == read(filePath()))
        return true;
    QString error;
    if (writeLines(filePath(), lines, &error))
        return true;
    // The failure is reported only when the user changed the box; false is returned either way.
    if (boxText != openedWith)
        dialogs::tellNotSaved(QStringLiteral("The list of recent music folders"), filePath(), error);
    return false;
}

} // namespace recentfolders
