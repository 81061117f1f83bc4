#pragma once
// Copying a file into an album folder under its own name, replacing a file of that name.

#include <QString>
#include <QStringList>

namespace albums {

// Copies the file into the folder under its own name. A file of that name is replaced only once
// the copy is complete, so a failure (unreadable source, full disk) leaves it as it was and no
// part-written file behind. A file that already is that very file (dropped onto its own album)
// is left alone and counts as copied. Returns the empty text when the file is in place,
// otherwise why it is not.
QString copyIntoFolder(const QString& source, const QString& folder);

// What the user is told of files that could not be copied into an album; each failure reads
// "path (why)".
QString copyFailuresMessage(const QStringList& failures);

} // namespace albums
