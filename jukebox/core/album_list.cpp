#include "jukebox/core/album_list.h"

#include "jukebox/core/catalogue.h"
#include "platform/jet/database.h"
#include "platform/textfile/textfile.h"

namespace albumlist {
namespace {

QStringList names(const QString& databasePath, const QString& where, const QVariantList& values)
{
    QStringList list;
    jet::Database db = jet::OpenDatabase(databasePath);
    jet::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Album FROM songs ") + where + catalogue::albumOrder, values);
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        const QVariant album = rs.Fields(QStringLiteral("Album"));
        if (album.isValid() && !album.isNull())
            list << album.toString();
    }
    return list;
}

} // namespace

QStringList all(const QString& databasePath)
{
    return names(databasePath, QString(), {});
}

QStringList ofGenre(const QString& databasePath, const QString& genre)
{
    return names(databasePath, QStringLiteral("WHERE Track = ? "), {genre});
}

QStringList genreListLines(const QString& genresFile)
{
    QStringList genres;
    for (const QString& line : textfile::readLines(genresFile).value_or(QStringList()))
        if (!line.isEmpty())
            genres << line;
    return genres;
}

} // namespace albumlist
