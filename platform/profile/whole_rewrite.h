#pragma once
// A profile's rewrite as a whole: the new text goes to a hidden file of the store's own naming
// beside the profile, which takes the profile's name only once it is complete and on disk. A
// save killed part-way leaves the old profile whole and the hidden file behind, which the next
// start takes away (profile::removeAbandonedSaves).

#include <QByteArray>
#include <QString>

namespace profile::detail {

// The file a write to `file` replaces: the end of a chain of symbolic links, so that a profile
// kept elsewhere through a link stays there and the link stays a link.
QString writtenFile(const QString& file);

// Replaces the file's bytes, keeping its permissions; false, with the file untouched, when it
// exists and may not be written or the new bytes cannot be stored whole.
bool rewriteWhole(const QString& file, const QByteArray& bytes);

} // namespace profile::detail
