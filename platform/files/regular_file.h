#pragma once
// Opening a file by name for reading, only when it is a regular file. A FIFO, a device or a
// socket where a picture, a text file or a disc image is expected would block the reader for
// good or feed it endless bytes; a folder reads as nothing. Every reader by name goes through here.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>
#include <sys/types.h>

namespace files {

enum class Refusal {
    Missing,      // nothing of that name
    Folder,       // a folder
    NotRegular,   // a FIFO, a device, a socket
    NoPermission, // reading is not allowed
    Unreadable,   // any other failure of the system
    TooLarge,     // larger than the reader accepts
};

// A short description for messages: "it is a folder", "reading it is not allowed", ...
QString describe(Refusal refusal);

// What tells one state of a file from another without reading it: a rewrite through a
// rename changes the inode, one in place the size or the modification time.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool operator==(const Identity&) const = default;
};

// The identity of the file the name leads to, without opening it; nullopt when there is none.
std::optional<Identity> identityOf(const QString& path);
// The same for a path already in the file system's encoding (QFile::encodeName), for callers
// that look at many paths again and again.
std::optional<Identity> identityOfEncoded(const QByteArray& path);

// The wall clock in nanoseconds since the epoch, as file times count.
qint64 nowNs();
// Whether an identity taken at nowNs tells the file's next change for sure. A file changed twice
// within the file system's time resolution, keeping its size, would look unchanged; so only once
// its last change (its content's time, which a tool may set back, or its status change time, which
// nobody can) is older than that resolution.
bool settled(const Identity& identity, qint64 nowNs);

// Opens `file` (not yet open) on path, read-only, when path names a regular file (a symbolic
// link to one counts). Never blocks on what it refuses. nullopt when the file is open.
std::optional<Refusal> openForReading(QFile& file, const QString& path, Identity* identity = nullptr);

// Why path could not be opened for reading; nullopt when it could. For libraries that open the
// file by its name themselves: checked just before they do.
std::optional<Refusal> readingProblem(const QString& path);

// Copies a regular file to `to`, which must not exist yet; the copy is its owner's to change,
// whatever the source allowed. False when the source is no regular file or the copy fails; `error`
// then says why. A failed copy leaves nothing at `to`.
bool copyRegularFile(const QString& from, const QString& to, QString* error = nullptr);

struct ReadResult {
    std::optional<Refusal> refusal; // set when nothing could be read
    QByteArray bytes;
    bool whole = true;              // false: the file holds more than the bytes read
    Identity identity;
    explicit operator bool() const { return !refusal; }
};

// The first maxBytes bytes of a regular file (all of it when it is smaller); maxBytes is a real
// limit, below the largest qint64.
ReadResult read(const QString& path, qint64 maxBytes);

} // namespace files
