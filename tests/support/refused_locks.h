#pragma once
// A file system that refuses locks (some network and FUSE file systems): while one of these
// lives, every lock a hidden file of a rewrite asks for fails as flock(2) fails there.

#include "platform/files/held_temporary.h"

#include <cerrno>

class RefusedLocks {
public:
    RefusedLocks()
    {
        files::detail::lockFile = [](int, int) {
            errno = ENOLCK;
            return -1;
        };
    }
    ~RefusedLocks() { files::detail::lockFile = saved; }
    RefusedLocks(const RefusedLocks&) = delete;
    RefusedLocks& operator=(const RefusedLocks&) = delete;

private:
    files::detail::LockCall saved = files::detail::lockFile;
};
