#pragma once
// The tags of a ripped track, written into the finished file with TagLib (ID3v2.3 for MP3, the
// ASF header for WMA), every text as UTF-8.

#include <QString>

namespace ripmate {

struct TrackTags {
    QString album, artist, compilation, genre, year, title, track;
};

// format: FormatMp3 or FormatWma. Empty texts are left out; any compilation text sets MP3's
// compilation flag (WMA has none). Throws CannotWriteOutput when the file cannot be tagged, or
// with the system's reason when the tagged file cannot all be written (a full disk).
void writeTags(const QString& path, int format, const TrackTags& tags);

} // namespace ripmate
