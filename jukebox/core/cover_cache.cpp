#include "jukebox/core/cover_cache.h"

#include "platform/files/regular_file.h"

#include <QImageReader>
#include <algorithm>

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
// detail that would be scaled away. Null when the file cannot be opened or is no picture.
QImage decode(const QString& path, QSize size)
{
    QFile picture;
    if (files::openForReading(picture, path))
        return {};
    QImageReader reader(&picture);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    if (size.isValid()) {
        // The size is the one shown, after the picture is turned upright.
        if (reader.transformation() & QImageIOHandler::TransformationRotate90)
            size.transpose();
        reader.setScaledSize(size);
    }
    return reader.read();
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
    const QPixmap decoded = QPixmap::fromImage(decode(path, size));
    keep(key, decoded);
    return decoded;
}

void CoverCache::decodeAhead(const std::vector<std::pair<QString, QSize>>& wanted)
{
    struct Job {
        QString key, path;
        QSize size;
        QImage decoded;
    };
    std::vector<Job> jobs;
    for (const auto& [path, size] : wanted) {
        const auto file = files::identityOf(path);
        if (!file)
            continue;
        QString key = keyOf(path, *file, size);
        if (!pictures.contains(key)
            && std::none_of(jobs.begin(), jobs.end(), [&](const Job& job) { return job.key == key; }))
            jobs.push_back({std::move(key), path, size, {}});
    }
    if (jobs.size() < 2)
        return; // nothing to gain: cover() decodes it when it is shown
    for (Job& job : jobs)
        decoders.start([&job] { job.decoded = decode(job.path, job.size); });
    decoders.waitForDone();
    // Pixmaps belong to the thread of the screen.
    for (Job& job : jobs)
        keep(job.key, QPixmap::fromImage(std::move(job.decoded)));
}

void CoverCache::keep(const QString& key, const QPixmap& decoded)
{
    ++decodeCount;
    const qint64 cost = decoded.isNull() ? unreadableCost
                                         : qint64(decoded.width()) * decoded.height() * decoded.depth() / 8;
    // A file that is no picture is remembered as such too.
    pictures.insert(key, new QPixmap(decoded), cost);
}
