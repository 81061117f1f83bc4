/*
 * Reads album names from the catalogue for the cover grid's album sets, and reads the genre menu's
 * list file. Both album queries go through one helper that opens the database, selects the
 * non-null Album column in ID order with an optional extra condition, and sorts the result with
 * jet::sortAlbumNames. genreListLines reads the genre file within a byte limit and trims it to a
 * count limit.
 */
#include "jukebox/core/album_list.h"

#include "platform/dialogs/dialogs.h"
#include "platform/jet/albumsort.h"
#include "platform/jet/database.h"
#include "platform/textfile/textfile.h"

namespace albumlist {
namespace {

// The names in the catalogue's album order: read in ID order, then sorted by key, which keeps
// that order among equal names. A catalogue that cannot be read gives no names.
QStringList names(const QString& databasePath, const QString& where, const QVariantList& values)
{
    jet::Database db = jet::OpenDatabase(databasePath);
    std::optional<QStringList> list = db.readTextColumn(
        QStringLiteral("SELECT Album FROM songs WHERE Album IS NOT NULL ") + where + QStringLiteral("ORDER BY ID"), values);
    if (!list)
        return {};
    jet::sortAlbumNames(*list);
    return std::move(*list);
}

} // namespace

QStringList all(const QString& databasePath)
{
    return names(databasePath, QString(), {});
}

QStringList ofGenre(const QString& databasePath, const QString& genre)
{
    // The genre is bound as a parameter and compared with the Track column.
    return names(databasePath, QStringLiteral("AND Track = ? "), {genre});
}

QStringList genreListLines(const QString& genresFile)
{
    QStringList genres;
    const auto read = textfile::readLines(genresFile, maxGenreListBytes);
    if (!read)
        return genres;
    for (const QString& line : read->lines)
        if (!line.isEmpty())
            genres << line;
    // The message appears when there are more than maxGenres genres or the read was not whole.
    // With 600 genres the first 500 are kept and the message reports 500.
    if (genres.size() > maxGenres || !read->whole) {
        genres = genres.mid(0, maxGenres);
        dialogs::msgbox(QStringLiteral("The genre list %1 is longer than Brisela takes (%2 genres or %3 kB): the genre "
                                       "menu shows its first %4 genres.")
                            .arg(genresFile)
                            .arg(maxGenres)
                            .arg(maxGenreListBytes / 1024)
                            .arg(genres.size()),
                        dialogs::OKOnly, QStringLiteral("Brisela"));
    }
    return genres;
}

} // namespace albumlist
