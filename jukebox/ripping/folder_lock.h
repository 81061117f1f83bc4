#pragma once
// One rip at a time per album folder, across copies of the program and accounts: two rips of
// discs under the same names into one folder would each replace the other's tracks. The lock is
// the system's advisory lock on the folder itself, so any account that can read the folder can
// take it, it goes with the process, and it leaves no file behind.

#include <QString>

namespace ripping {

class FolderLock {
public:
    enum class State {
        Held,          // this lock holds the folder until it is destroyed
        HeldElsewhere, // another rip holds it
        // The folder cannot be opened (missing, not a folder, unreadable) or its file system has no
        // such locks: nothing is held, and writing there fails or is asked about file by file.
        NotHeld,
    };

    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return held; }

private:
    int descriptor = -1;
    State held = State::NotHeld;
};

// The refusal when another rip holds the album folder.
QString folderBusyText(const QString& folder);

} // namespace ripping
