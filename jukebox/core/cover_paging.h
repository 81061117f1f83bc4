#pragma once
// Which album each cover slot of a page shows, and where the next and previous pages
// begin. `albumx` is the list index of the album for the next slot to fill; after a
// page it points just past that page.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace coverpaging {

struct Page {
    // The list index each slot shows, or nullopt for a blank slot past the end.
    std::vector<std::optional<int>> entries;
    int albumxAfter;
};

// `stopAtEnd`: the pages stop at the last album (blank slots after it) instead of
// wrapping round to the first.
Page fillPage(int albumx, int slotCount, int albumCount, bool stopAtEnd);

// Where the page before the one shown begins.
int previousPageStart(int albumx, int slotCount, int albumCount, bool stopAtEnd);

// False on the last page when the pages stop at the end: the next-page button does nothing.
bool hasNextPage(int albumx, int albumCount, bool stopAtEnd);

// The first album whose name begins with the letter (compared in upper case); an empty
// letter finds only an album whose name is empty.
std::optional<int> letterJump(const QStringList& albums, const QString& letter);

// Whether the first album's name begins with something other than a letter A to Z: the "#" jump.
bool firstAlbumIsNotALetter(const QStringList& albums);

} // namespace coverpaging
