#pragma once
// The sample albums copied into a new user's music folder at the first start: short
// pieces synthesised here and encoded to tagged MP3 files.

#include <QString>
#include <vector>

namespace samples {

struct Track {
    QString title;
    int seed; // picks the piece's key and pattern
};

struct Album {
    QString artist;
    QString title;
    QString genre;
    int coverHue;
    std::vector<Track> tracks;

    // The flat album-folder name, artist, " - ", album.
    QString folderName() const { return artist + QStringLiteral(" - ") + title; }
    // A track's file name as a ripped track is named: two-digit number, ".  ", title.
    static QString trackFileName(int number, const QString& title);
};

const std::vector<Album>& sampleAlbums();

// Writes one track as an MP3 file with its tags; false when anything fails.
bool writeTrack(const Album& album, int number, const QString& path);

} // namespace samples
