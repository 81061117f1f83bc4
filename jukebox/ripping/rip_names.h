#pragma once
// The names a rip gives its folders and files, and the record it adds: album, artist and track
// titles come from the user or from a CDDB server, so they are cleaned before they name anything.

#include "jukebox/core/main_records.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace ripping {

// A track as the rip writes it.
struct RipTrack {
    int row = 0;      // of the track list, from 1
    QString number;   // "07"
    QString title;    // cleaned, never blank
    QString fileName; // "07.  Title.mp3"
};

// What a rip checks, writes and catalogues, taken once when it starts: names typed or looked up
// while it runs reach neither the files nor the record.
struct RipNames {
    QString artist;
    QString album;
    QString genre;
    QString year;
    bool compilation = false;
    std::vector<RipTrack> tracks; // in the order they are ripped
};

// The nine replacements of the ripping screen ("\" "/" ":" "*" "<" ">" "|" become "-", a double
// quote becomes "'", "?" goes), and control characters become "-" as well: what is left is what
// the boxes, the tags, the folder and the catalogue all show.
QString cleanName(QString name);

// "07.  Title.mp3": the row's track number, a dot and two blanks, the title and the extension.
// The title is shortened where the whole name would not fit the 255 bytes a file name holds.
QString trackFileName(const QString& trackNumber, const QString& title, const QString& extension);

// The title a track is written under: cleaned, and "Track n" (n the row) where nothing but blanks
// would be left, so that no file is named by its number alone.
QString trackTitle(const QString& title, int row);
// The row's track with its title and file name as the rip writes them.
RipTrack ripTrack(int row, const QString& number, const QString& title, const QString& extension);
// The file names of the tracks, in order.
QStringList fileNames(const RipNames& names);

// Where the albums go: the stored music folder, or for an empty one or one such as
// "(Brisela default)" the Brisela/Music folder in the documents folder.
QString ripRoot(const QString& pathToMusic, const QString& documentsFolder);
// A folder the user picked, as the root: its trailing "/" dropped unless it is the root folder.
QString pickedRoot(const QString& folder);
// The flat destination the screen shows: root/artist - album/.
QString destinationText(const QString& root, const QString& artist, const QString& album);
// The refusal when a folder the rip needs cannot be made, with the system's reason.
QString folderNotMadeText(const QString& folder, const QString& reason);

// The catalogue's name of a ripped album: "artist - album" with every doubled apostrophe made single.
QString albumName(const QString& artist, const QString& album);

// Album creation's refusal of a name when the catalogue holds the album name for a folder other
// than the album folder: the grid opens the first album of a name, so the ripped one could never be
// opened. The empty text when the name is free or is already the album folder's own.
QString nameProblem(MainRecords& records, const QString& albumFolder, const QString& artist, const QString& album);

// Catalogues a ripped album: Path the album folder with its trailing "/", Album "artist - album"
// and Artist with every doubled apostrophe made single, Track the genre. A folder the catalogue
// already holds (compared as the library scan's addition compares them) keeps its one record and
// gets no other. The empty text when the album is catalogued, otherwise why it is not.
QString catalogueRip(MainRecords& records, const QString& albumFolder, const QString& artist, const QString& album,
                     const QString& genre);

} // namespace ripping
