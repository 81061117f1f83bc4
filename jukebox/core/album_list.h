#pragma once
// The album sets the cover grid pages through, read from the catalogue in album order.

#include <QString>
#include <QStringList>

namespace albumlist {

// Display names of every album; albums without a name are left out.
QStringList all(const QString& databasePath);
// Display names of the albums of one genre (compared exactly; albums without a genre never match).
QStringList ofGenre(const QString& databasePath, const QString& genre);

// What the genre menu takes from the genre list file: a file beyond either limit gives its
// first genres within them, and the user is told.
constexpr int maxGenres = 500;
constexpr qint64 maxGenreListBytes = 256 * 1024;

// The lines of the genre list file that are genres: every non-empty line, exactly as written.
QStringList genreListLines(const QString& genresFile);

} // namespace albumlist
