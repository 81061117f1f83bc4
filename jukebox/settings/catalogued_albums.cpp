/*
 * Keeps one snapshot of the songs table: the set of expanded folders, and each folder's remembered
 * album. folders and remembered both go through current, so both hand out copies of the same
 * snapshot. A read happens again only when the database's change mark or the music-folder setting
 * differs from the last successful read.
 */
#include "jukebox/settings/catalogued_albums.h"

#include "jukebox/core/module1.h"
#include "jukebox/core/relative_path.h"

namespace libraryscan {

std::optional<QSet<QString>> CataloguedAlbums::folders(MainRecords& records)
{
    return current(records) ? std::optional(folderSet) : std::nullopt;
}

std::optional<QHash<QString, RememberedAlbum>> CataloguedAlbums::remembered(MainRecords& records)
{
    return current(records) ? std::optional(byFolder) : std::nullopt;
}

bool CataloguedAlbums::current(MainRecords& records)
{
    jet::Database& db = records.Data1.database();
    const std::optional<jet::ChangeMark> now = jet::changeMark(db);
    // Relative folders are expanded under the music folder, so another one changes them too.
    const QString folder = Module1::readsetting(settingkeys::PathToMusic);
    // A missing change mark never matches, so the table is read every time one cannot be had.
    if (now && readAt == now && musicFolder == folder)
        return true;
    // The old snapshot is dropped first, so a failed read leaves readAt unset and the next call
    // reads again.
    readAt.reset();
    folderSet.clear();
    byFolder.clear();
    // From the last record to the first, as a rebuild deletes them.
    jet::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Path, TrackNo, Track, Album FROM songs ORDER BY rowid DESC"));
    if (!now || !rs.isOpen())
        return false;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString path = paths::expandRelative(folder, rs.Fields(QStringLiteral("Path")).toString());
        folderSet.insert(path);
        // Rows arrive newest first, so a folder keeps its last record. For example, rows with
        // rowids 5 and 9 for /m/A/ keep row 9.
        if (byFolder.contains(path))
            continue;
        const QString count = rs.Fields(QStringLiteral("TrackNo")).toString();
        byFolder.insert(path, {count.isEmpty() ? QStringLiteral("0") : count, rs.Fields(QStringLiteral("Track")).toString(),
                               rs.Fields(QStringLiteral("Album")).toString()});
    }
    readAt = now;
    musicFolder = folder;
    return true;
}

} // namespace libraryscan
