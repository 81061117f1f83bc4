#include "jukebox/albums/track_copy.h"

#include "jukebox/albums/album_names.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

namespace albums {
namespace {

std::filesystem::path native(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString reasonOf(const std::error_code& error)
{
    return QString::fromLocal8Bit(error.message().c_str());
}

} // namespace

QString copyIntoFolder(const QString& source, const QString& folder)
{
    const QString target = pathIn(folder, fileNameOf(source));
    std::error_code error;
    if (std::filesystem::equivalent(native(source), native(target), error))
        return {};
    if (!QFileInfo(source).isFile())
        return QStringLiteral("not a readable file");

    // The copy is made beside the target under a name of its own, then takes the target's name.
    QTemporaryFile part(pathIn(folder, QStringLiteral(".brisela-XXXXXX.part")));
    if (!part.open())
        return part.errorString();
    part.close();
    std::filesystem::copy_file(native(source), native(part.fileName()),
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        return reasonOf(error);
    std::filesystem::rename(native(part.fileName()), native(target), error);
    if (error)
        return reasonOf(error);
    part.setAutoRemove(false); // it is the target now
    return {};
}

QString copyFailuresMessage(const QStringList& failures)
{
    return QStringLiteral("These files could not be copied into the album:\n") + failures.join(QLatin1Char('\n'));
}

} // namespace albums
