#include "jukebox/playback/play_count.h"

#include "jukebox/playback/album_row.h"

#include <limits>

namespace playback {

bool countPlay(const QString& catalogue, const QString& musicRoot, const QString& folder, FolderEnd end)
{
    const QString albumFolder = end == FolderEnd::WithoutSeparator ? folder + QLatin1Char('/') : folder;
    jet::Database db = jet::OpenDatabase(catalogue);
    jet::Recordset rs = openAlbumRow(db, QStringLiteral("ID, TrackNo"), musicRoot, albumFolder);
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
