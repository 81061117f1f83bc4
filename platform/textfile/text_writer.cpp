#include "platform/textfile/text_writer.h"

#include "platform/files/held_temporary.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace textfile {
namespace {

// Whose hidden files these are, for the sweep.
const QString hiddenTag = QStringLiteral("brisela");

bool failed(int reason, QString* error)
{
    if (error)
        *error = qt_error_string(reason);
    return false;
}

// How a failure is told: by the system's reason alone, or, where it lies in the folder written to
// (a folder that may not be written, a folder of the file's name), naming that folder or entry
// too, since a reason alone would read as one about the file that was being copied.
enum class Telling { Reason, WhereItLies };

bool failedAt(const QString& where, int reason, Telling telling, QString* error)
{
    if (telling == Telling::Reason)
        return failed(reason, error);
    if (error)
        *error = reason == EISDIR ? QStringLiteral("%1 is a folder").arg(where)
                                  : QStringLiteral("%1: %2").arg(where, qt_error_string(reason));
    return false;
}

// The rewrite itself: `fill` writes the new content into a hidden file beside `target`, which then
// takes its name. The file gets the permission bits `mode`, or with none those of any new file.
bool writeThenRename(const QString& target, std::optional<mode_t> mode,
                     const std::function<bool(files::HeldTemporary&)>& fill, Telling telling, QString* error)
{
    const QString folder = QFileInfo(target).path();
    files::HeldTemporary out(folder, hiddenTag);
    if (!out.isOpen())
        return failedAt(folder, out.failure(), telling, error);
    if (mode && ::fchmod(out.handle(), *mode) != 0)
        return failed(errno, error);
    if (!fill(out))
        return failed(out.failure(), error);
    if (!out.renameTo(target))
        return failedAt(target, out.failure(), telling, error);
    return true;
}

} // namespace

QString replacedFile(const QString& path)
{
    QFileInfo target(path);
    for (int depth = 0; depth < 128 && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    return target.isSymLink() ? path : target.filePath();
}

bool replace(const QString& path, const QString& text, QString* error)
{
    return replace(path, text.toUtf8(), error);
}

bool replace(const QString& path, const QByteArray& bytes, QString* error)
{
    const QString target = replacedFile(path);
    const QByteArray name = QFile::encodeName(target);
    struct stat kept {};
    const bool exists = ::stat(name.constData(), &kept) == 0;
    // The rename would ask only the folder: a file kept read-only must stay as it is.
    if (exists && ::access(name.constData(), W_OK) != 0)
        return failed(EACCES, error);
    return writeThenRename(
        target, exists ? std::optional<mode_t>(kept.st_mode & 07777) : std::nullopt,
        [&](files::HeldTemporary& out) { return out.write(bytes); }, Telling::Reason, error);
}

bool placeCopyOf(const QString& path, const QString& source, QString* error)
{
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return failed(errno, error);
    // The rename asks only the folder, so a file of that name is replaced, read-only or not.
    struct stat original {};
    const bool copied = ::fstat(in, &original) == 0
                            ? writeThenRename(
                                  path, original.st_mode & 0777,
                                  [&](files::HeldTemporary& out) { return out.copyFrom(in); }, Telling::WhereItLies, error)
                            : failed(errno, error);
    ::close(in);
    return copied;
}

void removeAbandonedRewrites(const QString& folder)
{
    files::removeAbandonedTemporaries(folder, hiddenTag);
}

bool isRewriteName(QByteArrayView name)
{
    static const QByteArray tag = hiddenTag.toUtf8();
    return files::isTemporaryName({name.data(), size_t(name.size())}, {tag.data(), size_t(tag.size())});
}

} // namespace textfile
