#pragma once
// Putting a new album into the catalogue: as a folder made under the music folder from tracks
// picked elsewhere, or as a folder that already holds the album. One record per album, written
// through the main screen's album data control.

#include "jukebox/core/main_records.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace albums {

// Where a new album goes under the music folder: flat, one folder "artist - album"; nested, the
// artist's folder (made when missing) holding the album's folder.
struct AlbumFolders {
    QString artistFolder; // nested only; empty when flat
    QString albumFolder;  // must not exist yet
};

// The folders for the names, or nullopt when a name cannot be a folder name of its own.
std::optional<AlbumFolders> foldersFor(const QString& musicFolder, const QString& artist, const QString& album,
                                       bool nested);

struct Creation {
    enum class Failure { None, Folder, Copy, Record };
    Failure failure = Failure::None;
    QString folder; // the album folder, ending with "/"
    QString reason; // what went wrong, for the user
    explicit operator bool() const { return failure == Failure::None; }
};

// Makes the album folder, copies into it the tracks among the files (by their exact lower-case
// audio extension; other files are passed over) and adds the album's record: Path the folder,
// Album the display name, Artist the artist. When a step fails, what was made is taken away
// again (copied files, the album folder, an artist folder made for it), no record is left and
// the result says which step failed.
Creation createAlbum(MainRecords& records, const AlbumFolders& folders, const QString& artist, const QString& album,
                     const QStringList& files);

// Adds the record of an album whose folder exists: Path the folder, Album the display name.
// The empty text when it is stored; otherwise nothing is added and the text says why.
QString catalogueFolder(MainRecords& records, const QString& folder, const QString& artist, const QString& album);

// One album's record: Path the folder (ending with "/"), Album its display name, and the artist
// and genre (the Track column) where the screen knows them.
struct AlbumRecord {
    QString folder;
    QString album;
    std::optional<QString> artist;
    std::optional<QString> genre;
};

// Adds the record through Data1: the empty text when it is stored, otherwise why it is not (and
// nothing is added).
QString storeAlbumRecord(MainRecords& records, const AlbumRecord& record);

// True when an album of this display name is catalogued (the names compared exactly).
bool isCatalogued(MainRecords& records, const QString& displayName);

// The folder of the first album catalogued under this display name (the names compared exactly),
// which is the one the grid opens for that name; a relative folder expanded under the music
// folder. nullopt when none is, or the catalogue cannot be read.
std::optional<QString> folderNamed(MainRecords& records, const QString& displayName);

// Told when a new album would take a name the catalogue holds: the grid finds an album by its
// name, so the new one could not be opened.
inline const QString nameTakenText =
    QStringLiteral("Brisela already has an album with this name listed!  Please choose a different name.");

// The music folder jb.ini in the program folder names on its first line ("(Brisela default)" is
// the program folder's Music folder); the empty text when the file cannot be read.
QString jbIniMusicFolder(const QString& programFolder);

} // namespace albums
