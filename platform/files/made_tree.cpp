#include "platform/files/made_tree.h"

#include <QFile>
#include <filesystem>
#include <system_error>

namespace files {

bool removeMadeTree(const QString& path)
{
    if (path.isEmpty())
        return true;
    // Unlike QDir::removeRecursively, which lists the folder a link at the top leads to and
    // empties it, remove_all never follows a link.
    std::error_code error;
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(path).toStdString()), error);
    return !error;
}

} // namespace files
