/*
 * Builds a favourite song's folder and file name and writes its one line; favouriteSongName must
 * accept the name before a path under favouriteSongFolder is given to writeFavouriteSong.
 */
#include "jukebox/albums/favourite_song.h"

#include "jukebox/core/safe_file_name.h"
#include "platform/textfile/text_writer.h"

#include <QDir>
#include <QFileInfo>

namespace search {

QString favouriteSongFolder(const QString& programFolder)
{
    return programFolder + QStringLiteral("/files/user");
}

std::optional<QString> favouriteSongName(const QString& album, const QString& title)
{
    const QString name = album + QStringLiteral(" - ") + title + QStringLiteral(".sng");
    return paths::isSafeFileName(name) ? std::optional<QString>(name) : std::nullopt;
}

bool writeFavouriteSong(const QString& path, const QString& line, QString* error)
{
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be made
    // stops the write.
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot make the folder ") + folder;
        return false;
    }
    return textfile::replace(path, (line + QStringLiteral("\r\n")).toUtf8(), error);
}

} // namespace search
