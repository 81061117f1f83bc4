/*
 * Each operation opens the catalogue afresh, runs one statement with every name and display text
 * bound as a parameter, and reports success or the rows read. Writes go through execute, which
 * fails when the database did not open. Listings leave out placeholder rows through NOT LIKE, and
 * empty Display values in the read loop. Entries are found by their Display text alone, so
 * deleteEntry and entryFile both settle duplicates on the lowest rowid.
 */
#include "jukebox/lists/playlist_table.h"

#include "platform/jet/database.h"

namespace lists {
namespace {

// The placeholder's Display is compared without regard to case, as LIKE does.
const QString listingOfOne = QStringLiteral(
    "SELECT Display from Playlists where Playlist = ?1 AND Display NOT LIKE 'MyPlayList' ORDER by Title");
// This takes no bound value: it gives the rows of every playlist, with placeholders left out in
// the same way.
const QString listingOfAll =
    QStringLiteral("SELECT Display from Playlists where Display NOT LIKE 'MyPlayList' ORDER by Title");

// Because of the short-circuit, Execute never runs on a database that failed to open; either
// failure gives false.
bool execute(const QString& catalogue, const QString& sql, const QVariantList& values)
{
    jet::Database db = jet::OpenDatabase(catalogue);
    return db.isOpen() && db.Execute(sql, values);
}

} // namespace

bool createPlaylist(const QString& catalogue, const QString& name)
{
    // Only Playlist and Display are given, so every other column of the placeholder row gets its
    // default or NULL.
    return execute(catalogue, QStringLiteral("INSERT INTO Playlists (Playlist, Display) VALUES (?1, ?2)"),
                   {name, placeholderDisplay});
}

bool deletePlaylist(const QString& catalogue, const QString& name)
{
    return execute(catalogue, QStringLiteral("DELETE FROM Playlists WHERE Playlist = ?1"), {name});
}

bool addEntry(const QString& catalogue, const PlaylistEntry& entry)
{
    // Played is written as the literal text 'False', never as a bound value, so every new entry
    // starts as not played.
    return execute(catalogue,
                   QStringLiteral("INSERT INTO Playlists (Playlist, Album, Display, Played, Title, Track, Path) "
                                  "VALUES (?1, ?2, ?3, 'False', ?4, ?5, ?6)"),
                   {entry.playlist, entry.album, entry.display(), entry.title, entry.track, entry.path});
}

bool deleteEntry(const QString& catalogue, const QString& playlist, const QString& display)
{
    // A track listed twice in one playlist loses one of its rows.
    return execute(catalogue,
                   QStringLiteral("DELETE FROM Playlists WHERE rowid = (SELECT rowid FROM Playlists "
                                  "WHERE Playlist = ?1 AND Display = ?2 ORDER BY rowid LIMIT 1)"),
                   {playlist, display});
}

std::optional<QStringList> entryDisplays(const QString& catalogue, const QString& name)
{
    jet::Database db = jet::OpenDatabase(catalogue);
    if (!db.isOpen())
        return std::nullopt;
    // The menu item is matched exactly. A playlist really named "All Playlists" can therefore be
    // listed only together with all the others.
    const bool all = name == allPlaylists;
    jet::Recordset rs = db.OpenRecordset(all ? listingOfAll : listingOfOne, all ? QVariantList{} : QVariantList{name});
    if (!rs.isOpen())
        return std::nullopt;
    QStringList displays;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        const QVariant display = rs.Fields(QStringLiteral("Display"));
        // Null and empty Display values are skipped, so the list can be shorter than the number of
        // rows read.
        if (!display.isNull() && !display.toString().isEmpty())
            displays << display.toString();
    }
    return displays;
}

std::optional<EntryFile> entryFile(const QString& catalogue, const QString& display)
{
    jet::Database db = jet::OpenDatabase(catalogue);
    jet::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT Path, Track FROM Playlists WHERE Display = ?1 ORDER BY rowid LIMIT 1"), {display});
    // With no matching row the recordset starts at EOF, and the caller gets nothing.
    if (rs.IsEOF())
        return std::nullopt;
    return EntryFile{rs.Fields(QStringLiteral("Path")).toString(), rs.Fields(QStringLiteral("Track")).toString()};
}

} // namespace lists
