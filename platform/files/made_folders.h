#pragma once
// Making a folder with the folders above it, telling which one could not be made and why: a
// music folder the user may not write must be told as such, not later as a file that cannot be
// written "because no such folder" exists.

#include <QString>
#include <optional>

namespace files {

struct FolderFailure {
    QString folder; // the first folder that could not be made
    QString reason; // the system's reason ("Permission denied")
};

// Makes the folder and each missing folder above it; a folder already there (or a link to one)
// counts as made. nullopt when the whole path is a folder afterwards.
std::optional<FolderFailure> makeFolders(const QString& path);

} // namespace files
