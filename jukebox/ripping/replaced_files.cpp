/*
 * Finds which of a rip's file names already exist in a folder, and words the question asked before
 * replacing them.
 */
#include "jukebox/ripping/replaced_files.h"

#include "jukebox/albums/album_names.h"

#include <QFileInfo>

namespace ripping {

QStringList presentIn(const QString& folder, const QStringList& names)
{
    QStringList present;
    for (const QString& name : names) {
        // A link that leads nowhere is still a name the rip would replace.
        const QFileInfo entry(albums::pathIn(folder, name));
        if (entry.exists() || entry.isSymLink())
            present << name;
    }
    return present;
}

QString replaceQuestion(const QString& folder, const QStringList& present)
{
    // value(0) gives an empty string for an empty list, so the text still forms, reading 0 file(s)
    // and "".
    return QStringLiteral("The folder \"%1\" already holds %2 file(s) of the names this rip writes, the first being "
                          "\"%3\".  Replace them?")
        .arg(folder)
        .arg(present.size())
        .arg(present.value(0));
}

} // namespace ripping
