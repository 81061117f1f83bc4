#include "jukebox/settings/recent_folders.h"

#include "platform/dialogs/dialogs.h"
#include "platform/shell/shell.h"
#include "platform/textfile/text_writer.h"
#include "platform/textfile/textfile.h"

#include <QSet>

namespace recentfolders {

QString filePath()
{
    return shell::programFolder() + QStringLiteral("/files/paths.txt");
}

QStringList read(const QString& path)
{
    QStringList listed;
    const auto lines = textfile::readLines(path);
    if (!lines)
        return listed;
    // Whole lines are compared: a folder that is the end of an earlier one ("/music" after
    // "/srv/music") is a different folder and stays.
    QSet<QString> seen;
    for (const QString& line : lines->mid(0, linesRead)) {
        if (!line.isEmpty() && !seen.contains(line))
            listed << line;
        seen.insert(line);
    }
    return listed;
}

bool write(const QString& path, const QString& boxText, const QStringList& listed, QString* error)
{
    QString text;
    for (const QString& folder : QStringList{boxText} + listed)
        if (textfile::isStorableText(folder))
            text += folder + QLatin1String("\r\n");
    return textfile::replace(path, text, error);
}

bool save(const QString& boxText, const QStringList& listed)
{
    QString error;
    if (write(filePath(), boxText, listed, &error))
        return true;
    dialogs::tellNotSaved(QStringLiteral("The list of recent music folders"), filePath(), error);
    return false;
}

} // namespace recentfolders
