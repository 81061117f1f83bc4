/*
 * Reads album names from the songs table in descending order of TrackNo, the field countPlay
 * increments as the album's play count. The walk stops at the first never-played row or after the
 * requested number of rows.
 */
#include "jukebox/playback/favourites.h"

#include "platform/convert/convert.h"
#include "platform/jet/database.h"

#include <cmath>
#include <limits>

namespace playback {

namespace {

constexpr double defaultFavouriteCount = 10;

// A null or empty TrackNo counts as never played, and so does a numeric zero. A text that is not a
// number does not, so the walk continues past it.
bool neverPlayed(const QVariant& trackNo)
{
    if (trackNo.isNull() || trackNo.toString().isEmpty())
        return true;
    bool isNumber = false;
    const double plays = trackNo.toDouble(&isNumber);
    return isNumber && plays == 0;
}

} // namespace

QStringList favouriteAlbums(const QString& catalogue, const QString& favouriteCount)
{
    // For example, "5" adds LIMIT 5, while "2.5" or "-1" adds no LIMIT at all.
    const double wanted = convert::toDouble(favouriteCount).value_or(defaultFavouriteCount);
    // The walk stops after `wanted` rows; a count it can never reach (negative, with a fraction)
    // lets it run until the albums never played.
    const bool reachable = wanted >= 0 && wanted == std::floor(wanted) && wanted < std::numeric_limits<int>::max();
    QString sql = QStringLiteral("SELECT Album, TrackNo FROM songs ORDER BY TrackNo DESC, ID");
    QVariantList values;
    if (reachable) {
        sql += QStringLiteral(" LIMIT ?1");
        values << qint64(wanted);
    }
    jet::Database db = jet::OpenDatabase(catalogue);
    jet::Recordset rs = db.OpenRecordset(sql, values);
    QStringList albums;
    // The walk ends at the first never-played row, even if played rows come after it.
    for (bool more = rs.MoveFirst(); more && !neverPlayed(rs.Fields(QStringLiteral("TrackNo"))); more = rs.MoveNext()) {
        const QString album = rs.Fields(QStringLiteral("Album")).toString();
        if (!album.isEmpty())
            albums << album;
    }
    return albums;
}

} // namespace playback
