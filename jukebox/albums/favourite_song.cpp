#include "jukebox/albums/favourite_song.h"

#include "jukebox/core/safe_file_name.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot make the folder ") + folder;
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    file.write((line + QStringLiteral("\r\n")).toUtf8());
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace search
