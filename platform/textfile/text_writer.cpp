#include "platform/textfile/text_writer.h"

#include "platform/files/held_temporary.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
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
    if (!out.write(bytes) || !out.renameTo(target))
        return failed(out.failure(), error);
    return true;
}

void removeAbandonedRewrites(const QString& folder)
{
    files::removeAbandonedTemporaries(folder, hiddenTag);
}

} // namespace textfile
