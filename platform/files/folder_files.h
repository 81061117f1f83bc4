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

// Asking whether each file may be read costs about what reading the folder does. A caller that
// uses only a few of the names leaves it Unchecked and asks mayRead of those it uses.
enum class Reading { Checked, Unchecked };

// The wanted names among the folder's files (a path in the file system's encoding): regular
// files and links to anything but a folder, no name beginning with ".", only what this process
// may read (Unchecked: also files it may not); in the order of their lower-case names. nullopt
// when the folder cannot be listed.
std::optional<QStringList> listFiles(const QByteArray& folder, const NameTest& wanted,
                                     Reading reading = Reading::Checked);
// Whether this process may read the folder's file of that name, as listFiles tells.
bool mayRead(const QByteArray& folder, const QString& name);

} // namespace files
