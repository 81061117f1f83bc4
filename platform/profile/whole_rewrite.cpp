/*
 * Rewrites a profile by writing the new bytes into a files::HeldTemporary beside the file its
 * chain of symbolic links ends at, copying the old permission bits, flushing to disk and renaming
 * over it. removeAbandonedSaves resolves the same folder and name to sweep hidden files left by
 * rewrites killed part-way.
 */
#include "platform/profile/whole_rewrite.h"

#include "platform/files/held_temporary.h"
#include "platform/profile/profile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace profile {
namespace detail {
namespace {

bool writeAll(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A return of zero counts as a failure too, so a descriptor that accepts nothing cannot
        // keep the loop spinning; a short write resumes at `done`.
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

QString writtenFile(const QString& file)
{
    QFileInfo target(file);
    // At most 128 hops; a longer chain or a loop of links ends still on a link and falls back to
    // the path as given.
    for (int depth = 0; depth < 128 && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    return target.isSymLink() ? file : target.filePath();
}

bool rewriteWhole(const QString& file, const QByteArray& bytes)
{
    const QString target = writtenFile(file);
    const QFileInfo existing(target);
    if (existing.exists() && !existing.isWritable())
        return false;
    files::HeldTemporary out(existing.path(), existing.fileName());
    if (!out.isOpen())
        return false;
    struct stat kept {};
    // stat fails for a new file, which then keeps the temporary's own bits; only the permission
    // bits (07777) of st_mode are copied.
    if (::stat(QFile::encodeName(target).constData(), &kept) == 0 && ::fchmod(out.handle(), kept.st_mode & 07777) != 0)
        return false;
    // fsync comes before the rename, so the profile's name only ever moves to bytes already on
    // disk.
    return writeAll(out.handle(), bytes) && ::fsync(out.handle()) == 0 && out.renameTo(target);
}

} // namespace detail

void removeAbandonedSaves(const QString& file)
{
    const QFileInfo written(detail::writtenFile(file));
    files::removeAbandonedTemporaries(written.path(), written.fileName());
}

} // namespace profile
