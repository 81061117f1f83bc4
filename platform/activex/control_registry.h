#pragma once
// The per-user control registry: which library serves which ProgID. A library's own register
// function writes its line; hosts read it to find the library of a ProgID.

#include <QString>
#include <optional>

namespace activex {

// The registry file in the per-user application-data folder.
QString registryFile();

// Records the library for the ProgID, replacing an earlier line; false when the file cannot be written.
bool registerControl(const QString& progId, const QString& libraryPath);
// Removes the ProgID's line; false when the file cannot be written.
bool unregisterControl(const QString& progId);
// The library registered for the ProgID.
std::optional<QString> registeredLibrary(const QString& progId);

} // namespace activex
