#pragma once
// Stored folders and files that are relative to a root: such a value begins with "\" (the one
// marker the program writes for them). A value beginning with "/" is an absolute path and is
// never taken as relative.

#include <QString>
#include <optional>

namespace paths {

// The root joined to a relative value ("\Album/" under "/music" is "/music/Album/"; a "\" inside it
// is a separator too); any other value unchanged.
QString expandRelative(const QString& root, const QString& stored);

// The other way round: the relative value that names a folder under the root, with "/" for
// every separator ("/music/Some Album/" under "/music" is "\Some Album/"); nullopt when the
// folder is not under the root.
std::optional<QString> relativeTo(const QString& root, const QString& folder);

} // namespace paths
