#pragma once
// What the genre-filter and playlist menus list, read from the catalogue. Each list keeps
// the position of every row the query gave, so the menus can leave a gap where a row
// had no name, as their numbering expects.

#include <QString>
#include <optional>
#include <vector>

namespace lists {

struct GenreCount {
    std::optional<QString> genre; // nullopt: the albums without a genre
    int albums;
};

// Genres in use with their album counts, the most used first.
std::vector<GenreCount> genreCounts(const QString& databasePath);

// The caption of a filter item: the genre, three blanks and the count in brackets.
QString genreFilterCaption(const GenreCount& row);
// The genre of a filter item's caption: the caption without that suffix.
QString genreOfFilterCaption(const QString& caption);

// Playlist names, one per distinct name in the table (nullopt for rows without one).
std::vector<std::optional<QString>> playlistNames(const QString& databasePath);

} // namespace lists
