#pragma once
// The files of one folder as QDir lists them with QDir::Files | QDir::Readable, sorted by
// QDir::Name | QDir::IgnoreCase, for callers that list thousands of folders: QDir looks at every
// entry's type and permissions and makes a file information for it, several times the cost of
// reading the folder. Here the folder's own entries tell the types, and only the names a caller
// wants are looked at further.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace files {

// Whether a caller wants a file of that name at all.
using NameTest = std::function<bool(const QString& name)>;

// The wanted names among the folder's files (a path in the file system's encoding): regular
// files and links to anything but a folder, no name beginning with ".", only what this process
// may read; in the order of their lower-case names. nullopt when the folder cannot be listed.
std::optional<QStringList> listFiles(const QByteArray& folder, const NameTest& wanted);

} // namespace files
