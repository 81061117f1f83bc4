#pragma once
// The control registries: which library serves which ProgID. The per-user one is written by a
// library's own register function; the program folder's lists the controls shipped beside the
// program, so that any account finds them with nothing registered. Hosts read both.

#include <QString>
#include <optional>

namespace activex {

// The registry file in the per-user application-data folder.
QString registryFile();
// The registry file in the program folder, written by the build: its libraries are named relative
// to the program folder.
QString shippedRegistryFile();

// Records the library for the ProgID, replacing an earlier line; false when the file cannot be written.
bool registerControl(const QString& progId, const QString& libraryPath);
// Removes the ProgID's line; false when the file cannot be written.
bool unregisterControl(const QString& progId);
// The library registered for the ProgID in the per-user registry.
std::optional<QString> registeredLibrary(const QString& progId);
// The library a host loads for the ProgID: the per-user one while its file exists, else the program
// folder's; a per-user line alone is kept even when its file is gone, so that the failure names it.
std::optional<QString> libraryFor(const QString& progId);

} // namespace activex
