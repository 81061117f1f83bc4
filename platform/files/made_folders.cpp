/*
 * Makes each folder of a path in turn from the top with mkdir, so a failure names the first folder
 * that could not be made, with the system's text for its errno.
 */
#include "platform/files/made_folders.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>

namespace files {

std::optional<FolderFailure> makeFolders(const QString& path)
{
    // Each folder from the top, so the one that fails is the one named.
    for (qsizetype end = path.indexOf(QLatin1Char('/'), 1); ; end = path.indexOf(QLatin1Char('/'), end + 1)) {
        const QString folder = end < 0 ? path : path.left(end);
        const QByteArray name = QFile::encodeName(folder);
        if (!folder.isEmpty() && ::mkdir(name.constData(), 0777) != 0) {
            int reason = errno;
            struct stat there {};
            // EEXIST comes for anything already of that name; only a folder, or a link to one,
            // counts as made.
            if (reason == EEXIST && (::stat(name.constData(), &there) != 0 || !S_ISDIR(there.st_mode)))
                reason = ENOTDIR;
            if (reason != EEXIST)
                return FolderFailure{folder, qt_error_string(reason)};
        }
        if (end < 0 || end == path.size() - 1)
            return std::nullopt;
    }
}

} // namespace files
