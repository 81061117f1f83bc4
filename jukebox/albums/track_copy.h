#pragma once
// Copying files into an album folder under their own names, replacing what has that name there.

#include <QString>
#include <QStringList>

namespace albums {

// Copies files into one album folder, each under its own name. The entry of that name is replaced
// only once the copy is complete, so a failure (unreadable source, full disk) leaves it as it was
// and no part-written file behind. Whatever file has the name is replaced when the folder allows
// it, a read-only one too (a track added from read-only media is read-only); a symbolic link of
// that name is replaced as well, and the file it led to (another album's track) is never written;
// a folder of that name is refused. A file that already is that very file (dropped onto its own
// album) is left alone and counts as copied. The copy has the source's permission bits. Before the
// first copy the hidden files that killed copies and cover saves left in the folder are taken
// away, once for all the files of one add.
class TrackCopier {
public:
    explicit TrackCopier(QString folder) : folder(std::move(folder)) {}

    // The empty text when the file is in place, otherwise why it is not.
    QString copy(const QString& source);

private:
    QString folder;
    bool swept = false;
};

// What the user is told of files that could not be copied into an album; each failure reads
// "path (why)".
QString copyFailuresMessage(const QStringList& failures);

} // namespace albums
