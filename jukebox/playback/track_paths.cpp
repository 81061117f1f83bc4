/*
 * These are text operations on '/'-separated paths only; none of them reads the file system.
 */
#include "jukebox/playback/track_paths.h"

namespace playback {

QString collapseDoubledSeparators(QString path)
{
    return path.replace(QStringLiteral("//"), QStringLiteral("/"));
}

QString folderOf(const QString& path)
{
    // Without a separator, lastIndexOf gives -1 and left(0) is empty; "a/b.mp3" gives "a/".
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString withoutClosingSeparator(QString folder)
{
    // Every trailing separator goes, so "/" becomes empty.
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

} // namespace playback
