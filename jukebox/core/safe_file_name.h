#pragma once
// The one rule for file and folder names built from outside text (what the user types, disc
// titles, file names, catalogue values): such a name is used only when it names exactly one
// entry inside its folder.

#include <QString>

namespace paths {

// True when the name is not empty, is not "." or "..", holds no "/" or "\" and no control
// character, and takes at most 255 bytes in UTF-8 (the longest name the file systems hold).
bool isSafeFileName(const QString& name);

} // namespace paths
