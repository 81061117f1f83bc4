/*
 * Places and writes album cover pictures, and builds the address of an image search for an album.
 * coverFilesFor picks the file names and the reference that readers use, refusing unsafe names.
 * saveCover then encodes the picture once and writes the same bytes to the album folder. When a
 * central folder is set, it writes them there too.
 */
#include "jukebox/albums/cover_art.h"

#include "jukebox/albums/album_names.h"
#include "jukebox/core/safe_file_name.h"
#include "platform/textfile/text_writer.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

namespace albums {
namespace {

QString writeWhole(const QString& path, const QByteArray& bytes)
{
    // Success is the empty text; a failure reads "path: reason".
    QString error;
    if (!textfile::replace(path, bytes, &error))
        return path + QStringLiteral(": ") + error;
    return {};
}

} // namespace

QUrl imageSearchAddress(const QString& host, const QString& albumName)
{
    QString query = albumName;
    query.replace(QLatin1Char(' '), QLatin1Char(','));
    // Spaces become commas, which the encoding leaves as they are: "Red Night" gives q=Red,Night.
    return QUrl(QStringLiteral("http://") + host + QStringLiteral("/images?svnum=10&hl=en&lr=&q=")
                    + QString::fromLatin1(QUrl::toPercentEncoding(query, ",")),
                QUrl::StrictMode);
}

std::optional<CoverFiles> coverFilesFor(const QString& albumFolder, const QString& albumName,
                                        const QString& centralFolder)
{
    const QString albumFileName = QStringLiteral("00-") + albumName + QStringLiteral(".jpg");
    const QString centralFileName = albumName + QStringLiteral(".jpg");
    // Both names must pass; otherwise no paths are produced.
    if (!paths::isSafeFileName(albumFileName) || !paths::isSafeFileName(centralFileName))
        return std::nullopt;
    CoverFiles files;
    files.albumFile = pathIn(albumFolder, albumFileName);
    if (centralFolder.isEmpty()) {
        // Readers append the value to the album folder.
        files.picture = QLatin1Char('/') + albumFileName;
    } else {
        files.centralFile = pathIn(centralFolder, centralFileName);
        files.picture = centralFileName;
    }
    return files;
}

QString saveCover(const QImage& picture, const CoverFiles& files)
{
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    // The picture is encoded as BMP, whatever extension the file names carry.
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "BMP"))
        return QStringLiteral("the picture could not be encoded");
    // A cover save killed part-way into the album folder left its hidden file behind.
    textfile::removeAbandonedRewrites(QFileInfo(files.albumFile).path());
    // A failed album-folder write stops before the central copy is tried.
    if (const QString problem = writeWhole(files.albumFile, bitmap); !problem.isEmpty())
        return problem;
    if (files.centralFile.isEmpty())
        return {};
    // Creates the central folder's path first, if it is missing.
    QDir().mkpath(QFileInfo(files.centralFile).path());
    return writeWhole(files.centralFile, bitmap);
}

} // namespace albums
