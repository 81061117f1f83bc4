#pragma once
// The one rule for a file or folder name made from outside text (the settings file, user
// input, names found on disk or in the catalogue) before it is joined to a folder.

#include <QString>

namespace filenames {

// A name that stays one entry of its folder: not empty, not "." or "..", no "/" or "\",
// no control characters, at most 255 bytes in UTF-8.
bool isSafeName(const QString& name);

} // namespace filenames
