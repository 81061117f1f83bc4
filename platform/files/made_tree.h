#pragma once
// Taking away a folder the program made, such as a staging folder or a half-made album. Its
// name may meanwhile lead elsewhere: a symbolic link put in its place, or inside it, is removed
// itself, and what it leads to is never touched.

#include <QString>

namespace files {

// Removes path with everything below it; a symbolic link there goes as a link. True when
// nothing is left at path (nothing there counts too).
bool removeMadeTree(const QString& path);

} // namespace files
