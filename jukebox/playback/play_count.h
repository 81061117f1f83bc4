#pragma once
// An album's play count, `TrackNo` of its row in the catalogue: the one place it grows.

#include <QString>

namespace playback {

// How the folder handed to countPlay ends. The end of an album track passes the open album's
// folder without its closing separator; a queue entry or a collection track passes a folder
// that ends with it.
enum class FolderEnd { WithoutSeparator, WithSeparator };

// Adds one play to the album kept in `folder`: the first album row (lowest ID) whose Path is
// that folder exactly, or whose Path is relative to the music root and names that folder
// under it. A count that is Null (or empty) counts as 0. Answers false, with nothing changed, when the
// catalogue cannot be opened, no row matches or the stored count is not a whole number.
bool countPlay(const QString& catalogue, const QString& musicRoot, const QString& folder, FolderEnd end);

} // namespace playback
