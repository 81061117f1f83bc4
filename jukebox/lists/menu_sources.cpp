/*
 * Runs the two grouping queries over the catalogue and turns each returned row into one list
 * entry. A null name is kept as nullopt, so each entry stays at the position of its query row. The
 * caption helpers undo each other: genreFilterCaption adds three blanks and the count in brackets,
 * and genreOfFilterCaption strips exactly that tail.
 */
#include "jukebox/lists/menu_sources.h"

#include "platform/jet/database.h"

#include <QRegularExpression>

namespace lists {
namespace {

// A field that is missing (an invalid QVariant) or SQL NULL gives nullopt rather than an empty
// string, so a row without a name stays distinct from one whose name is empty text.
std::optional<QString> textOrNull(const QVariant& value)
{
    return value.isValid() && !value.isNull() ? std::optional<QString>(value.toString()) : std::nullopt;
}

} // namespace

std::vector<GenreCount> genreCounts(const QString& databasePath)
{
    std::vector<GenreCount> rows;
    jet::Database db = jet::OpenDatabase(databasePath);
    jet::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT Track, count(1) as cntr from songs group by Track order by count(1) desc"));
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        rows.push_back({textOrNull(rs.Fields(QStringLiteral("Track"))), rs.Fields(QStringLiteral("cntr")).toInt()});
    return rows;
}

QString genreFilterCaption(const GenreCount& row)
{
    // A null genre gives only the suffix: nullopt with 12 albums reads "   (12)".
    return row.genre.value_or(QString()) + QStringLiteral("   (") + QString::number(row.albums) + QLatin1Char(')');
}

QString genreOfFilterCaption(const QString& caption)
{
    // The pattern is anchored at the end and needs digits, so "Rock   (12)" gives "Rock", while
    // "All Albums" comes back unchanged.
    static const QRegularExpression suffix(QStringLiteral("   \\(\\d+\\)$"));
    // QString::remove changes the string it is called on, so it works on a copy of the caption.
    QString genre = caption;
    return genre.remove(suffix);
}

std::vector<std::optional<QString>> playlistNames(const QString& databasePath)
{
    std::vector<std::optional<QString>> names;
    jet::Database db = jet::OpenDatabase(databasePath);
    jet::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT Playlist, count(1) as cntr from playlists group by Playlist"));
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        names.push_back(textOrNull(rs.Fields(QStringLiteral("Playlist"))));
    return names;
}

} // namespace lists
