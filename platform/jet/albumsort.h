#pragma once
// The collation ALBUMSORT: album names in the order a reader expects in a list, accents and
// letter case taken into account the way the user's language does ("Ólafur" between "Oasis"
// and "Zappa", "abba" beside "ABBA"). Names equal but for case compare equal, so queries add
// the ID as a tie-break: ORDER BY Album COLLATE ALBUMSORT, ID.

#include <QStringList>

struct sqlite3;

namespace jet {

inline constexpr const char* albumSortName = "ALBUMSORT";

// Registers the collation on a connection; false when the engine refused it.
bool installAlbumSort(sqlite3* db);

// Puts names in the order ALBUMSORT gives them, names that compare equal keeping their order
// in the list. Names are placed by what is known of their first letters or by sort keys made
// once per name (album_order.h), so a list of thousands does not cost hundreds of thousands
// of collations.
void sortAlbumNames(QStringList& names);

} // namespace jet
