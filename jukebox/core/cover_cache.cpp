#include "jukebox/core/cover_cache.h"

#include "platform/files/regular_file.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>

QString CoverCache::keyOf(const QString& path) const
{
    const QFileInfo info(path);
    return path + QLatin1Char('\n') + QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char('\n')
        + QString::number(info.size());
}

QPixmap CoverCache::cover(const QString& path, QSize size)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    const QString file = keyOf(path);
    const QString sized = file + QLatin1Char('\n') + QString::number(size.width()) + QLatin1Char('x')
        + QString::number(size.height());
    if (const QPixmap* hit = scaled.object(sized))
        return *hit;
    QImage* image = decoded.object(file);
    if (!image) {
        image = new QImage;
        QFile picture;
        if (!files::openForReading(picture, path)) {
            QImageReader reader(&picture);
            reader.setDecideFormatFromContent(true);
            reader.setAutoTransform(true);
            *image = reader.read();
        }
        ++decodeCount;
        decoded.insert(file, image); // a file that is no picture is remembered as such too
    }
    if (image->isNull())
        return {};
    auto* pixmap = new QPixmap(QPixmap::fromImage(
        size.isValid() ? image->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : *image));
    const QPixmap result = *pixmap;
    scaled.insert(sized, pixmap);
    return result;
}
