#include "jukebox/playback/album_row.h"

#include "jukebox/core/relative_path.h"

namespace playback {

jet::Recordset openAlbumRow(jet::Database& db, const QString& fields, const QString& musicRoot, const QString& folder)
{
    // A relative row is compared with every separator written "/", as relativeTo spells the folder.
    const QString sql = QStringLiteral("SELECT %1 FROM songs "
                                       "WHERE Path = ?1 OR (substr(Path, 1, 1) = '\\' AND '\\' || "
                                       "replace(substr(Path, 2), '\\', '/') = ?2) "
                                       "ORDER BY ID LIMIT 1")
                            .arg(fields);
    const std::optional<QString> relative = paths::relativeTo(musicRoot, folder);
    return db.OpenRecordset(sql, {folder, relative ? QVariant(*relative) : QVariant()});
}

} // namespace playback
