/*
 * Finds an album's cover file. albumCoverPath joins the picture name either to the album folder
 * or, with central covers, to the program's covers folder. coverOfAlbumIn reads Path and Picture
 * from the album's catalogue row and first expands a relative Path against the music root.
 */
#include "jukebox/playback/album_cover.h"

#include "jukebox/core/module1.h"
#include "jukebox/core/relative_path.h"
#include "jukebox/playback/album_row.h"
#include "platform/shell/shell.h"

namespace playback {

QString albumCoverPath(const QString& folder, const QString& picture)
{
    // No picture name gives the empty text in both storage modes, never a bare folder.
    if (picture.isEmpty())
        return QString();
    if (Module1::centralcovers)
        return shell::programFolder() + QStringLiteral("/files/covers/") + picture;
    // Plain concatenation, so the folder must already end with its separator.
    return folder + picture;
}

QString coverOfAlbumIn(const QString& catalogue, const QString& musicRoot, const QString& folder)
{
    jet::Database db = jet::OpenDatabase(catalogue);
    jet::Recordset rs = openAlbumRow(db, QStringLiteral("Path, Picture"), musicRoot, folder);
    if (rs.IsEOF())
        return QString();
    return albumCoverPath(paths::expandRelative(musicRoot, rs.Fields(QStringLiteral("Path")).toString()),
                          rs.Fields(QStringLiteral("Picture")).toString());
}

} // namespace playback
