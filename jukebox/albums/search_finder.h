#pragma once
// Finding albums and tracks by the text a user types: the album pass over the catalogue's folders,
// the track pass over the audio files of every album folder, the result rows the search screen
// lists, and finding a row's file again to queue it or keep it as a favourite song.

#include "jukebox/albums/track_listings.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace search {

// The audio files the search lists (".m4b" is not among them).
inline const QString audioPattern = QStringLiteral("*.wma;*.wav;*.mp3;*.ogg;*.m4a;*.flac");
// Result lists hold at most this many rows.
inline constexpr int maxRows = 32767;

struct Album {
    QString folder; // as stored in the catalogue: ends with "/", or begins with "\" under the music folder
    QString name;   // display name
};

// Every album of the catalogue, in table order; none when it cannot be read.
std::vector<Album> readAlbums(const QString& databasePath);

// "[Album]    - " and the album's name.
QString albumRow(const QString& album);
// The title, " --- " and the album's name.
QString trackRow(const QString& title, const QString& album);
// A row whose characters 2 to 6 are "Album" (a file named "[Album..." gives such a row too).
bool isAlbumRow(const QString& row);
// A file's name without its extension: the last 4 characters cut, or 5 for a name ending in "flac".
QString trackTitle(const QString& fileName);
// The title of a track row, given the album name listed with it.
QString titleOfRow(const QString& row, const QString& album);

struct Results {
    QStringList rows;
    QStringList albums; // the album name of each row
};

// A track found again: the album's index and the file's name in its folder.
struct Track {
    int album;
    QString file;
};

class Finder {
public:
    Finder() = default;
    // `musicRoot` is [Program] Path to Music, under which relative folders lie. Starts listing
    // the albums' folders for the track pass, on a thread of its own.
    Finder(std::vector<Album> albums, QString musicRoot, TrackListings::Clock now = files::nowNs);

    const std::vector<Album>& albums() const { return list; }
    // The album's folder on disk, a relative one resolved under the music folder.
    QString folderOnDisk(int album) const;

    // Album rows for the folders (as stored) that contain the text, then track rows for the
    // audio files whose names (with extension) contain it, both ignoring case; every album and
    // every file for the empty text. Rows beyond maxRows are left out. The first search waits
    // for the folders' listing; a later one lists only the folders changed since.
    Results find(const QString& text);
    // Stops listing the folders in the background; a later search lists what is missing.
    void stopListing();
    // How many times an album folder was listed for the track pass (for checks of the cache).
    int folderListings() const { return trackFiles ? trackFiles->listings() : 0; }

    // For each album of that name (compared as asked), its first audio file whose title is
    // exactly `title`: titles are compared as they are, never as patterns.
    std::vector<Track> tracksTitled(const QString& album, Qt::CaseSensitivity nameCase, const QString& title) const;

private:
    std::vector<Album> list;
    QString root;
    std::unique_ptr<TrackListings> trackFiles; // the audio files of each album, in list order
};

} // namespace search
