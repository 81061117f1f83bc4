#pragma once
// Favourite Albums: the albums played most, most played first.

#include <QString>
#include <QStringList>

namespace playback {

// The names of the favourite albums in the catalogue: albums in descending play count (equal
// counts in catalogue order), up to the first one never played, at most `favouriteCount` rows of
// them. A row without a name is left out but still takes its place among the count. A count that is
// no number counts as 10. An empty list when the catalogue cannot be read.
QStringList favouriteAlbums(const QString& catalogue, const QString& favouriteCount);

} // namespace playback
