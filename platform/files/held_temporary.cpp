#include "platform/files/held_temporary.h"

#include "platform/files/whole_write.h"

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace detail {
LockCall lockFile = ::flock;
} // namespace detail

namespace {

QString hiddenName(const QString& tag, quint64 number)
{
    return QStringLiteral(".%1-%2.part").arg(tag).arg(number, 16, 16, QLatin1Char('0'));
}

// Where locks are refused (a file system without them) the file goes on unlocked: a sweep cannot
// lock it either, so none takes it away.
void holdLock(int fd)
{
    while (detail::lockFile(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

// A rename that fails with EEXIST where the target exists, in one step, so that a file another
// program writes there at the last moment is never replaced. File systems without such a rename
// get a hard link, which fails the same way; those with neither, a look just before the rename.
int renameKeepingTarget(const char* from, const char* to)
{
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    if (::link(from, to) == 0) {
        ::unlink(from); // one left behind is swept as any other
        return 0;
    }
    if (errno == EEXIST)
        return -1;
    struct stat there {};
    if (::lstat(to, &there) == 0) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(from, to);
}

// What a copy that the kernel refuses to make reads and writes at a time.
constexpr size_t copyPiece = size_t(1) << 20;

// Why copy_file_range may refuse two files that reading and writing can still copy.
bool refusedInKernel(int error)
{
    return error == EXDEV || error == ENOSYS || error == EINVAL || error == EOPNOTSUPP;
}

} // namespace

HeldTemporary::HeldTemporary(const QString& folder, const QString& tag)
{
    lastFailure = EEXIST;
    // A name of its own, whatever the length of the final name; a collision just tries another.
    for (int attempt = 0; attempt < 16 && lastFailure == EEXIST; ++attempt) {
        const QString candidate = folder + QLatin1Char('/') + hiddenName(tag, QRandomGenerator::global()->generate64());
        const QByteArray name = QFile::encodeName(candidate);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            lastFailure = errno;
            continue;
        }
        holdLock(fd);
        struct stat info {};
        if (::fstat(fd, &info) != 0) {
            lastFailure = errno;
            ::unlink(name.constData());
            ::close(fd);
            return;
        }
        // A sweep may have taken the file between its making and its locking: then it has no
        // name left, and another is tried.
        if (info.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        descriptor = fd;
        temporary = candidate;
        lastFailure = 0;
        return;
    }
}

HeldTemporary::~HeldTemporary()
{
    if (!isOpen())
        return;
    if (!renamed)
        ::unlink(QFile::encodeName(temporary).constData());
    ::close(descriptor);
}

bool HeldTemporary::write(const QByteArray& bytes)
{
    return isOpen() && writeAll(bytes.constData(), size_t(bytes.size()));
}

bool HeldTemporary::writeAll(const char* bytes, size_t count)
{
    if (const int failure = files::writeAll(descriptor, bytes, count)) {
        lastFailure = failure;
        return false;
    }
    return true;
}

bool HeldTemporary::copyFrom(int source)
{
    if (!isOpen())
        return false;
    bool copiedAny = false;
    for (;;) {
        const ssize_t n = ::copy_file_range(source, nullptr, descriptor, nullptr, size_t(1) << 30, 0);
        if (n > 0) {
            copiedAny = true;
            continue;
        }
        if (n == 0 && copiedAny)
            return true;
        if (n < 0 && errno == EINTR)
            continue;
        // Refused between these file systems, or nothing given at the start, which some (procfs)
        // answer for a file that has content: read it.
        if (n == 0 || (!copiedAny && refusedInKernel(errno)))
            return copyByReading(source);
        lastFailure = errno;
        return false;
    }
}

bool HeldTemporary::copyByReading(int source)
{
    const std::unique_ptr<char[]> buffer(new char[copyPiece]);
    for (;;) {
        const ssize_t n = ::read(source, buffer.get(), copyPiece);
        if (n == 0)
            return true;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            lastFailure = errno;
            return false;
        }
        if (!writeAll(buffer.get(), size_t(n)))
            return false;
    }
}

bool HeldTemporary::renameTo(const QString& target, Existing existing)
{
    if (!isOpen())
        return false;
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(target);
    if (::fsync(descriptor) != 0
        || (existing == Existing::Replace ? std::rename(from.constData(), to.constData())
                                          : renameKeepingTarget(from.constData(), to.constData()))
               != 0) {
        lastFailure = errno;
        return false;
    }
    renamed = true;
    return true;
}

// Whether `name` is exactly ".<tag>-<16 lowercase hex digits>.part", compared byte by byte: the
// sweep reads every name in folders of thousands of covers and reports.
bool isTemporaryName(std::string_view name, std::string_view tag)
{
    constexpr std::string_view ending = ".part";
    constexpr size_t digits = 16;
    if (name.size() != 1 + tag.size() + 1 + digits + ending.size() || name.front() != '.'
        || name.substr(1, tag.size()) != tag || name[1 + tag.size()] != '-' || !name.ends_with(ending))
        return false;
    const std::string_view number = name.substr(2 + tag.size(), digits);
    return std::all_of(number.begin(), number.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

void removeAbandonedTemporaries(const QString& folder, const QString& tag)
{
    const QByteArray tagBytes = QFile::encodeName(tag);
    const std::string_view ownTag(tagBytes.constData(), size_t(tagBytes.size()));
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return;
    const int at = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        if (!isTemporaryName(entry->d_name, ownTag))
            continue;
        if (entry->d_type != DT_UNKNOWN && entry->d_type != DT_REG)
            continue; // a folder, a link or a device of such a name is not even opened
        const int fd = ::openat(at, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        // The lock of a writer that was killed went with its process.
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && detail::lockFile(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(at, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(listing);
}

} // namespace files
