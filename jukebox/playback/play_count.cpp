#include "jukebox/playback/play_count.h"

#include "jukebox/core/relative_path.h"
#include "platform/jet/database.h"

#include <limits>

namespace playback {
namespace {

// A relative row is compared with every separator written "/", as relativeTo spells the folder.
const QString firstAlbumRow = QStringLiteral(
    "SELECT ID, TrackNo FROM songs "
    "WHERE Path = ?1 OR (substr(Path, 1, 1) = '\\' AND '\\' || replace(substr(Path, 2), '\\', '/') = ?2) "
    "ORDER BY ID LIMIT 1");

} // namespace

bool countPlay(const QString& catalogue, const QString& musicRoot, const QString& folder, FolderEnd end)
{
    const QString albumFolder = end == FolderEnd::WithoutSeparator ? folder + QLatin1Char('/') : folder;
    const std::optional<QString> relative = paths::relativeTo(musicRoot, albumFolder);

    jet::Database db = jet::OpenDatabase(catalogue);
    jet::Recordset rs = db.OpenRecordset(firstAlbumRow, {albumFolder, relative ? QVariant(*relative) : QVariant()});
    if (rs.IsEOF())
        return false;
    const QVariant stored = rs.Fields(QStringLiteral("TrackNo"));
    qint64 plays = 0;
    // An empty text is no count either; only the data layer's own writes are sure to store Null.
    if (!stored.isNull() && !stored.toString().isEmpty()) {
        bool isNumber = false;
        plays = stored.toLongLong(&isNumber);
        if (!isNumber || plays == std::numeric_limits<qint64>::max())
            return false;
    }
    return rs.Edit() && rs.SetField(QStringLiteral("TrackNo"), plays + 1) && rs.Update();
}

} // namespace playback
