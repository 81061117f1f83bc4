#include "jukebox/core/cover_cache.h"

#include "platform/files/regular_file.h"

#include <QImageReader>

namespace {

// What a picture that could not be read weighs in the bound: little, but enough that such
// entries leave too once many of them pile up.
constexpr qint64 unreadableCost = 64;

QString keyOf(const QString& path, const files::Identity& file, QSize size)
{
    return path + QLatin1Char('\n') + QString::number(file.modifiedNs) + QLatin1Char('\n') + QString::number(file.size)
        + QLatin1Char('\n') + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
}

// The picture at the size asked for, straight from the decoder: a JPEG decoder then skips the
// detail that would be scaled away.
QPixmap decode(QFile& picture, QSize size)
{
    QImageReader reader(&picture);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    if (size.isValid()) {
        // The size is the one shown, after the picture is turned upright.
        if (reader.transformation() & QImageIOHandler::TransformationRotate90)
            size.transpose();
        reader.setScaledSize(size);
    }
    return QPixmap::fromImage(reader.read());
}

} // namespace

CoverCache::CoverCache(qint64 byteLimit)
    : pictures(byteLimit)
{
}

QPixmap CoverCache::cover(const QString& path, QSize size)
{
    // What the file is now decides whether the picture kept from it still holds.
    const auto file = files::identityOf(path);
    if (!file)
        return {};
    const QString key = keyOf(path, *file, size);
    if (const QPixmap* hit = pictures.object(key))
        return *hit;
    QPixmap decoded;
    QFile picture;
    if (!files::openForReading(picture, path))
        decoded = decode(picture, size);
    ++decodeCount;
    const qint64 cost = decoded.isNull() ? unreadableCost
                                         : qint64(decoded.width()) * decoded.height() * decoded.depth() / 8;
    // A file that is no picture is remembered as such too.
    pictures.insert(key, new QPixmap(decoded), cost);
    return decoded;
}
