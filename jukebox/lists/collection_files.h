#pragma once
// Collection files: a collection is a list of album display names kept in the program folder as
// "<title>.ply", one name per line ended by CR LF, in the order the user put them.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lists {

struct CollectionFile {
    QString fileName; // as it is on disk: "Party.PLY" is opened by that name, not "Party.ply"
    QString title;    // the name without its last four characters
};

// The collection files of a folder ("*.ply" in any letter case, hidden ones too), ordered by
// name without regard to letter case. A folder that cannot be read holds none.
std::vector<CollectionFile> listCollections(const QString& folder);

// The file name a title gives ("<title>.ply"), or nothing when the title cannot be part of a file
// name: it holds "/", "\" or a control character, or the name would be too long.
std::optional<QString> collectionFileName(const QString& title);

// The album names of a collection file, every line unchanged, an empty line as an empty name;
// nothing when the file cannot be read.
std::optional<QStringList> readCollection(const QString& path);

// Whether a collection file gives the album name back as it is: a line break (CR or LF) in it
// would come back as two names.
bool fitsCollection(const QString& album);

// Replaces the collection file with the names, each ended by CR LF. False when it could not be
// written or a name does not fit a collection; the file is then as it was, and `error`, when
// given, receives the reason.
bool writeCollection(const QString& path, const QStringList& albums, QString* error = nullptr);

} // namespace lists
