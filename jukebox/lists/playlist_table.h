#pragma once
// The playlists in the catalogue: one row per entry in table Playlists, and one placeholder row
// per playlist so that a playlist without entries still exists. A name or a display text is
// always a bound value, whatever letters it holds.

#include <QString>
#include <QStringList>
#include <optional>

namespace lists {

// The Display text of a playlist's placeholder row; every listing leaves such rows out.
inline const QString placeholderDisplay = QStringLiteral("MyPlayList");
// The Playlists menu item that opens the entries of every playlist at once.
inline const QString allPlaylists = QStringLiteral("All Playlists");

// The longest name the Playlist column holds.
constexpr int maxPlaylistNameLength = 100;
// The Playlists menu's highest item index once it lists as many playlists as are allowed (18):
// the names at 1 to 18, no item at 19, "All Playlists" at 20.
constexpr size_t fullPlaylistMenuIndex = 20;

struct PlaylistEntry {
    QString playlist;
    QString title; // the track's file name without its extension
    QString track; // the track's file name
    QString album; // the album's display name
    QString path;  // the album folder, ending with its separator; the file played is path + track

    // The text the track list shows and the key an entry is found again by.
    QString display() const { return title + QStringLiteral(" - ") + album; }
};

// The file of a playlist entry.
struct EntryFile {
    QString path;
    QString track;
};

// Adds the placeholder row of a new playlist. A name already in use gets a second one.
bool createPlaylist(const QString& catalogue, const QString& name);
// Removes every row of the playlist, its placeholder included.
bool deletePlaylist(const QString& catalogue, const QString& name);
// Appends an entry, marked as not played.
bool addEntry(const QString& catalogue, const PlaylistEntry& entry);
// Removes the first of the playlist's entries showing that display text. True when one went.
bool deleteEntry(const QString& catalogue, const QString& playlist, const QString& display);

// The display texts of a playlist's entries, or of every playlist's with allPlaylists as the name,
// ascending by title. Nothing when the catalogue cannot be read.
std::optional<QStringList> entryDisplays(const QString& catalogue, const QString& name);

// The file of the first entry, of whichever playlist, that shows that display text.
std::optional<EntryFile> entryFile(const QString& catalogue, const QString& display);

} // namespace lists
