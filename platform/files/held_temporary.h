#pragma once
// A file written under a hidden name of its own beside the file it will replace, which takes
// that file's name only when complete and on disk (a rename, so a reader never sees half of it)
// and is removed in every other case. A writer killed outright cannot remove it: the hidden file
// is held locked while it is in use, so that a later sweep can tell those left behind from those
// still being written, and takes away only the former.
//
// The names are ".<tag>-<16 hex digits>.part", the tag telling whose they are; a sweep matches
// the whole name, so a file that merely resembles one (another prefix, anything after ".part",
// a line break at the end) is never touched.
//
// On a file system that refuses locks the file is written unlocked: no sweep can tell it from
// one left behind there, so none takes it away.

#include <QByteArray>
#include <QString>
#include <string_view>

namespace files {

class HeldTemporary {
public:
    // Makes a new hidden file in `folder`; isOpen() tells whether it could.
    HeldTemporary(const QString& folder, const QString& tag);
    ~HeldTemporary();
    HeldTemporary(const HeldTemporary&) = delete;
    HeldTemporary& operator=(const HeldTemporary&) = delete;

    bool isOpen() const { return descriptor >= 0; }
    // Why the file could not be made, written or renamed (an errno value); 0 when nothing failed.
    int failure() const { return lastFailure; }
    const QString& path() const { return temporary; }
    // Open for writing until the object goes; -1 when not open.
    int handle() const { return descriptor; }

    // Appends the bytes; false with failure() set when they cannot all be stored (a full disk,
    // a file size limit).
    bool write(const QByteArray& bytes);
    // Appends what is left of the open file `source`, copied inside the kernel where the two file
    // systems allow it; false with failure() set when it cannot all be read or stored.
    bool copyFrom(int source);

    // What renameTo does with an entry already named `target`.
    enum class Existing { Replace, Keep };

    // Puts the file on disk and gives it the name `target`. An entry of that name is replaced, or
    // with Existing::Keep left as it is, the rename then failing with EEXIST: however late it
    // appeared, nothing written there meanwhile is lost. False with failure() set when it cannot;
    // the hidden file is then removed with the object.
    bool renameTo(const QString& target, Existing existing = Existing::Replace);

private:
    bool writeAll(const char* bytes, size_t count);
    bool copyByReading(int source);

    QString temporary;
    int descriptor = -1;
    int lastFailure = 0;
    bool renamed = false;
};

// Whether a folder entry's name is exactly that of one of this tag's hidden files.
bool isTemporaryName(std::string_view name, std::string_view tag);

// Removes from `folder` the hidden files of this tag that no running writer holds. Nothing else
// in the folder is touched; a symbolic link of such a name is left alone.
void removeAbandonedTemporaries(const QString& folder, const QString& tag);

namespace detail {
// The one call that takes a hidden file's lock, for its writer and for a sweep: flock(2). A test
// puts another in its place to play a file system that refuses locks.
using LockCall = int (*)(int descriptor, int operation);
extern LockCall lockFile;
} // namespace detail

} // namespace files
