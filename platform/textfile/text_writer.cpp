#include "platform/textfile/text_writer.h"

#include "platform/files/held_temporary.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <functional>
#include <sys/stat.h>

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

// The rewrite itself: `fill` writes the new content into the hidden file, false with the file's
// failure() set when it could not.
bool replaceWith(const QString& path, const std::function<bool(files::HeldTemporary&)>& fill, QString* error)
{
    const QString target = replacedFile(path);
    const QFileInfo existing(target);
    // The rename would ask only the folder: a file kept read-only must stay as it is.
    if (existing.exists() && !existing.isWritable())
        return failed(EACCES, error);
    files::HeldTemporary out(existing.path(), hiddenTag);
    if (!out.isOpen())
        return failed(out.failure(), error);
    struct stat kept {};
    if (::stat(QFile::encodeName(target).constData(), &kept) == 0 && ::fchmod(out.handle(), kept.st_mode & 07777) != 0)
        return failed(errno, error);
    if (!fill(out) || !out.renameTo(target))
        return failed(out.failure(), error);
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
    return replaceWith(path, [&](files::HeldTemporary& out) { return out.write(bytes); }, error);
}

bool replaceWithCopyOf(const QString& path, const QString& source, QString* error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return failed(in.error() == QFileDevice::PermissionsError ? EACCES : ENOENT, error);
    bool readFailed = false;
    const bool replaced = replaceWith(
        path,
        [&](files::HeldTemporary& out) {
            constexpr qint64 piece = 1 << 20;
            for (QByteArray bytes; !(bytes = in.read(piece)).isEmpty();)
                if (!out.write(bytes))
                    return false;
            readFailed = in.error() != QFileDevice::NoError;
            return !readFailed;
        },
        error);
    return readFailed ? failed(EIO, error) : replaced;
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
