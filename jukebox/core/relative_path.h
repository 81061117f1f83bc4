#pragma once
// Stored folders and files that are relative to a root: such a value begins with "\" (the one
// marker the program writes for them). A value beginning with "/" is an absolute path and is
// never taken as relative.

#include <QString>

namespace paths {

// The root joined to a relative value ("\Album/" under "/music" is "/music/Album/"; a "\" inside it
// is a separator too); any other value unchanged.
QString expandRelative(const QString& root, const QString& stored);

} // namespace paths
