/*
 * Turns genres.txt into the genre editor's text, and turns edited text back into the file's form.
 * editorText puts the built-in genre first. cleaned strips every copy of it out again and trims
 * the lines. save appends the final line end that the trimmed text lacks.
 */
#include "jukebox/settings/genre_list.h"

#include "platform/shell/shell.h"
#include "platform/textfile/text_writer.h"
#include "platform/textfile/textfile.h"

#include <QStringList>

namespace genrelist {

QString filePath()
{
    return shell::programFolder() + QStringLiteral("/genres.txt");
}

QString editorText(const QString& path)
{
    QString text = builtInGenre + QLatin1String("\r\n");
    for (const QString& line : textfile::readLines(path).value_or(QStringList()))
        text += line + QLatin1String("\r\n");
    return text;
}

QString LineTrim(QString sText)
{
    // The editor hands over "\n" line ends, the file "\r\n": both are one line end here.
    QStringList kept;
    for (QString line : sText.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Only spaces are chopped. "Jazz \t " becomes "Jazz \t" because the tab stops the loop.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        if (!line.isEmpty())
            kept << line;
    }
    return kept.join(QLatin1String("\r\n"));
}

QString cleaned(const QString& text)
{
    QString withoutBuiltIn = text;
    // Removal runs before trimming, so a line that held only "Rock/Pop" becomes empty and is
    // dropped.
    withoutBuiltIn.remove(builtInGenre, Qt::CaseSensitive);
    return LineTrim(withoutBuiltIn);
}

bool save(const QString& path, const QString& cleanedText)
{
    return textfile::replace(path, cleanedText + QLatin1String("\r\n"));
}

} // namespace genrelist
