/*
 * Reads the catalogue's albums, builds the search screen's rows and runs the two passes. Finder
 * resolves each album's folder once for TrackListings; find compares stored folders and then
 * listed file names. tracksTitled lists folders afresh to map a row back to its files.
 */
#include "jukebox/albums/search_finder.h"

#include "jukebox/core/relative_path.h"
#include "platform/forms/file_list.h"
#include "platform/jet/database.h"

namespace search {

std::vector<Album> readAlbums(const QString& databasePath)
{
    std::vector<Album> albums;
    jet::Database db = jet::OpenDatabase(databasePath);
    // ORDER BY ID gives the order that Finder's album indices refer to.
    jet::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Path, Album FROM songs ORDER BY ID"));
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        albums.push_back({rs.Fields(QStringLiteral("Path")).toString(), rs.Fields(QStringLiteral("Album")).toString()});
    return albums;
}

QString albumRow(const QString& album)
{
    return QStringLiteral("[Album]   ") + QStringLiteral(" - ") + album;
}

QString trackRow(const QString& title, const QString& album)
{
    return title + QStringLiteral(" --- ") + album;
}

bool isAlbumRow(const QString& row)
{
    // Indices 1 to 5: "[Album]    - Blue" gives "Album".
    return row.mid(1, 5) == QLatin1String("Album");
}

QString trackTitle(const QString& fileName)
{
    // "song.flac" loses 5 characters and "song.mp3" loses 4, both giving "song".
    const int cut = fileName.endsWith(QLatin1String("flac"), Qt::CaseInsensitive) ? 5 : 4;
    return fileName.left(std::max(0, int(fileName.size()) - cut));
}

QString titleOfRow(const QString& row, const QString& album)
{
    // The album name and the 5-character " --- " are cut: "Intro --- Live" with album "Live" is 14
    // - 4 - 5 = 5 characters, "Intro".
    return row.left(std::max(0, int(row.size() - album.size()) - 5));
}

Finder::Finder(std::vector<Album> albums, QString musicRoot, TrackListings::Clock now)
    : list(std::move(albums))
    , root(std::move(musicRoot))
{
    std::vector<QString> folders;
    // Folders are resolved in list order, so listing index i is album i.
    for (int i = 0; i < int(list.size()); ++i)
        folders.push_back(folderOnDisk(i));
    trackFiles = std::make_unique<TrackListings>(std::move(folders), audioPattern, now);
}

void Finder::stopListing()
{
    if (trackFiles)
        trackFiles->stop();
}

QString Finder::folderOnDisk(int album) const
{
    return album >= 0 && album < int(list.size()) ? paths::expandRelative(root, list[size_t(album)].folder) : QString();
}

Results Finder::find(const QString& text)
{
    if (trackFiles)
        trackFiles->check(); // while the album pass runs
    Results found;
    const QString wanted = text.toUpper();
    const auto add = [&](const QString& row, const QString& album) {
        // Once maxRows rows are held, add returns false and find returns at once, skipping the
        // rest of both passes.
        if (found.rows.size() >= maxRows)
            return false;
        found.rows << row;
        found.albums << album;
        return true;
    };
    // The album pass compares the folder as stored: a text in the music folder's own path
    // matches every album stored under it.
    for (const Album& album : list)
        if (album.folder.toUpper().contains(wanted) && !add(albumRow(album.name), album.name))
            return found;
    for (int i = 0; i < int(list.size()); ++i) {
        const QStringList& names = trackFiles->files(i);
        for (int f = 0; f < names.size(); ++f)
            if (names[f].toUpper().contains(wanted) && trackFiles->mayRead(i, f)
                && !add(trackRow(trackTitle(names[f]), list[size_t(i)].name), list[size_t(i)].name))
                return found;
    }
    return found;
}

std::vector<Track> Finder::tracksTitled(const QString& album, Qt::CaseSensitivity nameCase, const QString& title) const
{
    std::vector<Track> tracks;
    forms::FileList files;
    files.setPattern(audioPattern);
    for (int i = 0; i < int(list.size()); ++i) {
        if (list[size_t(i)].name.compare(album, nameCase) != 0)
            continue;
        if (!files.setPath(folderOnDisk(i)))
            continue; // a folder that is gone has no tracks, not the last album's
        for (int f = 0; f < files.ListCount(); ++f)
            if (trackTitle(files.List(f)) == title) {
                tracks.push_back({i, files.List(f)});
                break;
            }
    }
    return tracks;
}

} // namespace search
