// The cover cache: pictures decoded at the size shown, kept within a bound in bytes, and read
// again when their file changes.
#include "jukebox/core/cover_cache.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString writePicture(const QString& path, QSize size, QColor colour, const char* format = "JPEG")
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    EXPECT_TRUE(picture.save(path, format));
    return path;
}

qint64 bytesOf(QSize size)
{
    return qint64(size.width()) * size.height() * 4;
}

QColor centreOf(const QPixmap& picture)
{
    const QImage image = picture.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24
        && std::abs(a.blue() - b.blue()) < 24;
}

class CoverCacheTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
};

// A cover far larger than its slot is held only at the slot's size, whatever its format; the
// same file at a second size is a second picture, and the cache holds both at their sizes.
TEST_F(CoverCacheTest, HoldsCoversAtTheSizeShownOnly)
{
    for (const char* format : {"JPEG", "PNG", "BMP"}) {
        SCOPED_TRACE(format);
        CoverCache cache;
        const QString big = writePicture(file(QStringLiteral("big.") + format), {1200, 900}, Qt::red, format);
        const QPixmap shown = cache.cover(big, {160, 150});
        EXPECT_EQ(shown.size(), QSize(160, 150));
        EXPECT_TRUE(near(centreOf(shown), Qt::red));
        EXPECT_EQ(cache.bytes(), bytesOf({160, 150}));

        EXPECT_EQ(cache.cover(big, {300, 300}).size(), QSize(300, 300));
        EXPECT_EQ(cache.decodes(), 2);
        EXPECT_EQ(cache.bytes(), bytesOf({160, 150}) + bytesOf({300, 300}));
        // Shown again at either size: nothing is decoded.
        cache.cover(big, {160, 150});
        cache.cover(big, {300, 300});
        EXPECT_EQ(cache.decodes(), 2);
    }
}

// Past the bound the picture shown longest ago goes first; one shown again stays.
TEST_F(CoverCacheTest, BoundEvictsThePictureShownLongestAgo)
{
    const QSize slot(100, 100);
    CoverCache cache(3 * bytesOf(slot));
    QStringList paths;
    for (int i = 0; i < 5; ++i)
        paths << writePicture(file(QStringLiteral("%1.jpg").arg(i)), {240, 240}, QColor::fromHsv(i * 60, 255, 255));
    cache.cover(paths[0], slot);
    cache.cover(paths[1], slot);
    cache.cover(paths[2], slot);
    EXPECT_EQ(cache.bytes(), 3 * bytesOf(slot));
    cache.cover(paths[0], slot); // shown again: now the newest
    cache.cover(paths[3], slot); // evicts 1, the oldest
    EXPECT_EQ(cache.decodes(), 4);
    EXPECT_LE(cache.bytes(), 3 * bytesOf(slot));

    const struct {
        int picture;
        bool kept;
    } cases[] = {{0, true}, {2, true}, {3, true}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const int before = cache.decodes();
        EXPECT_TRUE(near(centreOf(cache.cover(paths[c.picture], slot)), QColor::fromHsv(c.picture * 60, 255, 255)));
        EXPECT_EQ(cache.decodes(), before + (c.kept ? 0 : 1));
    }
}

// A cover file rewritten (same name, new picture) or only touched is decoded again; one that
// stops being a picture gives none, and so does one that is gone.
TEST_F(CoverCacheTest, ChangedCoverFileIsDecodedAgain)
{
    CoverCache cache;
    const QSize slot(120, 120);
    const QString path = writePicture(file(QStringLiteral("front.jpg")), {480, 480}, Qt::blue);
    ASSERT_TRUE(near(centreOf(cache.cover(path, slot)), Qt::blue));

    writePicture(path, {480, 480}, Qt::green);
    QFile touched(path);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime));
    touched.close();
    EXPECT_TRUE(near(centreOf(cache.cover(path, slot)), Qt::green));
    EXPECT_EQ(cache.decodes(), 2);

    // The same size in bytes but another time: read again.
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(20), QFileDevice::FileModificationTime));
    touched.close();
    cache.cover(path, slot);
    EXPECT_EQ(cache.decodes(), 3);

    ASSERT_TRUE(touched.open(QIODevice::WriteOnly | QIODevice::Truncate));
    touched.write("broken by a disk error");
    touched.close();
    EXPECT_TRUE(cache.cover(path, slot).isNull());
    EXPECT_TRUE(cache.cover(path, slot).isNull());
    EXPECT_EQ(cache.decodes(), 4); // no picture is remembered too
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(cache.cover(path, slot).isNull());
}

// A picture turned upright by its orientation tag fills the size asked for as shown.
// A page's covers decoded side by side are the pictures cover() shows, each decoded once: one
// kept already, one asked for twice, a missing file and a file that is no picture among them.
TEST_F(CoverCacheTest, CoversDecodedAheadAreShownWithoutDecodingAgain)
{
    CoverCache cache;
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    std::vector<std::pair<QString, QSize>> page;
    for (int i = 0; i < 4; ++i)
        page.emplace_back(writePicture(file(QString("c%1.jpg").arg(i)), {800, 600}, colours[i]), QSize(200, 150));
    QFile broken(file("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no picture");
    broken.close();
    cache.cover(page[0].first, page[0].second);
    page.push_back(page[1]);
    page.emplace_back(file("missing.jpg"), QSize(200, 150));
    page.emplace_back(broken.fileName(), QSize(200, 150));

    cache.decodeAhead(page);
    EXPECT_EQ(cache.decodes(), 5); // c0 before; c1, c2, c3 and the broken file now
    for (int i = 0; i < 4; ++i) {
        const QPixmap shown = cache.cover(page[size_t(i)].first, page[size_t(i)].second);
        EXPECT_EQ(shown.size(), QSize(200, 150));
        EXPECT_TRUE(near(centreOf(shown), colours[i])) << i;
    }
    EXPECT_TRUE(cache.cover(broken.fileName(), {200, 150}).isNull());
    EXPECT_TRUE(cache.cover(file("missing.jpg"), {200, 150}).isNull());
    EXPECT_EQ(cache.decodes(), 5);
    // The four pictures, and the little the broken file's entry weighs.
    EXPECT_GT(cache.bytes(), 4 * bytesOf({200, 150}));
    EXPECT_LT(cache.bytes(), 4 * bytesOf({200, 150}) + 1024);
}

TEST_F(CoverCacheTest, UprightPictureFillsTheSizeAsShown)
{
    // Stored 400 wide and 200 high with orientation 6 (turn a quarter clockwise): shown 200 x 400.
    const QString path = writePicture(file(QStringLiteral("turned.jpg")), {400, 200}, Qt::red);
    QFile jpeg(path);
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    QByteArray bytes = jpeg.readAll();
    jpeg.close();
    const QByteArray exif = QByteArray("Exif\0\0MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 32);
    QByteArray segment("\xff\xe1");
    segment.append(char((exif.size() + 2) >> 8)).append(char((exif.size() + 2) & 0xff)).append(exif);
    bytes.insert(2, segment); // right after the start-of-image marker
    ASSERT_TRUE(jpeg.open(QIODevice::WriteOnly | QIODevice::Truncate));
    jpeg.write(bytes);
    jpeg.close();

    CoverCache cache;
    const QPixmap shown = cache.cover(path, {50, 100});
    EXPECT_EQ(shown.size(), QSize(50, 100));
    EXPECT_TRUE(near(centreOf(shown), Qt::red));
}

} // namespace
