#pragma once
// The rules by which the album screens name and pick files: which files are tracks, how a
// typed album name is cleaned, and the display name an album made from typed names gets.

#include <QString>

namespace albums {

// The file-list pattern of the seven audio types; it matches any letter case.
inline const QString audioFilePattern = QStringLiteral("*.wma;*.wav;*.mp3;*.ogg;*.m4a;*.m4b;*.flac");

// True when the name ends in one of the seven audio extensions, compared exactly in lower case
// (a name ending in ".MP3" is not taken).
bool isAudioTrackName(const QString& fileName);

// Counts as a single track for the add-tracks list: the fourth character from the end is "."
// (a three-letter extension); anything else is taken for a folder.
bool hasThreeLetterExtension(const QString& entry);

// The album name as it is stored and used for its folder: "*" becomes "-", "&" becomes "and"
// and ":" becomes ",".
QString cleanAlbumName(QString name);

// The display name of an album made from the names the user gives: artist, " - ", album.
QString displayName(const QString& artist, const QString& album);

// Why the text cannot name an album, for the user; the empty text when it can. A name is one
// line: a line break would show in the grid and the search, and a collection's file (one name a
// line) could not keep it.
QString albumNameProblem(const QString& name);

// The name of a file or folder: the text after the last "/" of its path.
QString fileNameOf(const QString& path);

// The path of an entry in a folder, with one "/" between them however the folder ends.
QString pathIn(const QString& folder, const QString& name);

} // namespace albums
