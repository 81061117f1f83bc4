#pragma once
// What a rip would overwrite: a folder may already hold tracks of another disc ripped under the
// same names, and the ripping control replaces a file of the name it writes without a word.

#include <QString>
#include <QStringList>

namespace ripping {

// The names, in the order given, that already name an entry in the folder (a file, a folder or a
// link, compared exactly as the file system does). A folder that does not exist holds none.
QStringList presentIn(const QString& folder, const QStringList& names);

// The question asked before a rip replaces them: the folder, how many and the first of them.
QString replaceQuestion(const QString& folder, const QStringList& present);

} // namespace ripping
