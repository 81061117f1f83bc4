#pragma once
// Favourite songs: one small text file per song in the program folder's files/user, named
// after the album and the track title, holding the track's path. Nothing in the program reads
// the contents back.

#include <QString>
#include <optional>

namespace search {

// The folder favourite songs are kept in.
QString favouriteSongFolder(const QString& programFolder);

// The album's name, " - ", the title and ".sng"; nullopt when that is no safe file name.
std::optional<QString> favouriteSongName(const QString& album, const QString& title);

// Writes the one line (the album folder as stored, then the track file's name) ended by CR LF,
// in place of a file of that name, making the folder when it is missing. False, with the
// reason in `error`, when nothing was written.
bool writeFavouriteSong(const QString& path, const QString& line, QString* error);

} // namespace search
