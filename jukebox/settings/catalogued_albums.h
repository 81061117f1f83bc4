#pragma once
// The catalogue as a scan sees it: every catalogued folder, with the play count and genre a
// rebuild carries over to the folder's new record. A scan reads it once, at its start, and looks
// at it again for the rebuild's question and for the rebuild itself. The walk yields to the event
// loop and the question waits for the user, and the catalogue may change meanwhile (a play count
// stored, an album added or removed, another music folder set), so a look reads it again when it
// changed since the last.

#include "jukebox/core/main_records.h"
#include "platform/jet/change_mark.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <optional>

namespace libraryscan {

struct RememberedAlbum {
    QString playCount; // "0" for a record without one
    QString genre;
    QString name; // as stored; may be empty
};

class CataloguedAlbums {
public:
    // The folders of the catalogue's records, relative ones expanded as the main screen shows
    // them; nullopt when they cannot be read.
    std::optional<QSet<QString>> folders(MainRecords& records);
    // Each folder's play count, genre and album name, taken from its last record (the first a rebuild
    // deletes); nullopt when they cannot be read.
    std::optional<QHash<QString, RememberedAlbum>> remembered(MainRecords& records);

private:
    // Reads the records unless nothing changed since they were read; false when they cannot be.
    bool current(MainRecords& records);

    std::optional<jet::ChangeMark> readAt; // unset until a read succeeds
    QString musicFolder;
    QSet<QString> folderSet;
    QHash<QString, RememberedAlbum> byFolder;
};

} // namespace libraryscan
