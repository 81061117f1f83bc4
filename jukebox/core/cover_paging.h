#pragma once
// Which album each cover slot of a page shows, and where the next and previous pages
// begin. `albumx` is the list index of the album for the next slot to fill; after a
// page it points just past that page.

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
Page fillPage(int albumx, int slots, int albumCount, bool stopAtEnd);

// Where the page before the one shown begins.
int previousPageStart(int albumx, int slots, int albumCount, bool stopAtEnd);

// False on the last page when the pages stop at the end: the next-page button does nothing.
bool hasNextPage(int albumx, int albumCount, bool stopAtEnd);

} // namespace coverpaging
