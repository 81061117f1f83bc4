/*
 * Builds an on-disk music library for the benchmarks under the shared temporary world: settings, a
 * copy of the template catalogue, one folder per album with a JPEG cover and placeholder tracks,
 * and one catalogue row per album. The constructor calls makeCurrent first, so the settings it
 * writes and the catalogue path it asks for belong to this library. folderOf derives every album's
 * folder, so the paths written to the catalogue, coverOf and coverOfAlbum agree.
 */
#include "bench/generated_library.h"

#include "jukebox/core/catalogue.h"
#include "jukebox/core/module1.h"
#include "tests/support/sqlite_files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <vector>

namespace {

// A cover with gradients, detail and grain, so it costs to decode what a photographed sleeve costs.
QByteArray coverBytes(int side, int variant)
{
    QImage picture(side, side, QImage::Format_RGB32);
    QPainter paint(&picture);
    QLinearGradient sky(0, 0, side, side);
    sky.setColorAt(0, QColor::fromHsv(variant * 45 % 360, 200, 240));
    sky.setColorAt(1, QColor::fromHsv((variant * 45 + 120) % 360, 180, 60));
    paint.fillRect(picture.rect(), sky);
    // Seeded by the variant, so each cover comes out the same on every run.
    QRandomGenerator random(quint32(variant + 1));
    for (int i = 0; i < 60; ++i) {
        paint.setBrush(QColor::fromRgb(random.generate()));
        // Radius runs from 4 to 3 + side/6; for side 300 that is 4 to 53.
        const int x = random.bounded(side), y = random.bounded(side), r = 4 + random.bounded(side / 6);
        paint.drawEllipse(QPoint(x, y), r, r);
    }
    paint.setFont(QFont(QStringLiteral("Sans"), side / 12));
    paint.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Album %1").arg(variant));
    // Painting must end before the pixels are edited through scanLine.
    paint.end();
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < side; ++x) {
            // bounded(9u) yields 0 to 8, so grain is -4 to +4, added equally to each channel and
            // clamped to 0..255.
            const int grain = int(random.bounded(9u)) - 4; // a sensor's light noise, in brightness only
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + grain, 255), qBound(0, qGreen(p) + grain, 255),
                           qBound(0, qBlue(p) + grain, 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 90);
    return bytes;
}

QString sqlText(QString text)
{
    // Doubles single quotes for an SQL literal: O'Brien becomes 'O''Brien'.
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

// The name of an album's track file; every album has the same ones.
QString trackName(int track)
{
    static const char* const titles[] = {"Opening",   "Rain",    "Night Drive", "Blue Hour", "Small Hours", "Echoes",
                                         "Lantern",   "Paper Boats", "Low Tide", "Afterglow", "Northern Line", "Closing"};
    // Track 0 gives "01 Opening.mp3"; titles repeat after 12, so track 12 gives "13 Opening.mp3".
    return QStringLiteral("%1 %2.mp3").arg(track + 1, 2, 10, QLatin1Char('0')).arg(QLatin1String(titles[track % 12]));
}

} // namespace

GeneratedLibrary::GeneratedLibrary(TempEnvironment& world, const QString& name, int albums, int coverSide,
                                   int tracksPerAlbum)
    : world(world)
    , root(world.root() + QLatin1Char('/') + name)
    , albumCount(albums)
{
    makeCurrent();
    const QString library = root + QStringLiteral("/music/Library");
    QDir().mkpath(root + QStringLiteral("/appdata/Brisela"));
    Module1::writesetting(QStringLiteral("Program"), QStringLiteral("First Run"), QStringLiteral("False"));
    Module1::writesetting(QStringLiteral("Program"), QStringLiteral("Path to Music"), library);

    const QString catalogue = catalogue::workingPath();
    QFile::copy(QStringLiteral(BRISELA_TEMPLATE_CATALOGUE), catalogue);
    // The copy is made owner read/write so the catalogue can be rewritten below and by the
    // program.
    QFile::setPermissions(catalogue, QFile::ReadOwner | QFile::WriteOwner);

    std::vector<QByteArray> covers;
    // Only eight covers are encoded; album N reuses cover N % 8.
    for (int variant = 0; variant < 8; ++variant)
        covers.push_back(coverBytes(coverSide, variant));
    static const char* const genres[] = {"Rock/Pop", "Jazz", "Blues", "Classical", "Folk"};
    // Clearing sqlite_sequence restarts the songs IDs, so rows follow album order from the first
    // ID.
    QString script = QStringLiteral("BEGIN; DELETE FROM songs; DELETE FROM sqlite_sequence;\n");
    for (int album = 0; album < albums; ++album) {
        const QString folder = folderOf(album);
        QDir().mkpath(folder);
        QFile cover(folder + QStringLiteral("front.jpg"));
        if (cover.open(QIODevice::WriteOnly))
            cover.write(covers[size_t(album % 8)]);
        for (int t = 0; t < tracksPerAlbum; ++t) {
            QFile track(folder + trackName(t));
            if (track.open(QIODevice::WriteOnly))
                track.write("not really music");
        }
        // Path ends in '/', so Path followed by Picture is the cover's path; the Track column
        // carries the genre.
        script += QStringLiteral("INSERT INTO songs (Path, Album, Artist, Picture, Track, TrackNo, Probability) "
                                 "VALUES (%1, %2, 'Someone', 'front.jpg', '%3', 0, 'False');\n")
                      .arg(sqlText(folder), sqlText(QDir(folder).dirName()), QLatin1String(genres[album % 5]));
    }
    script += QStringLiteral("COMMIT;");
    executeSql(catalogue, script);
}

void GeneratedLibrary::makeCurrent()
{
    world.setEnv("BRISELA_APPDATA", (root + QStringLiteral("/appdata")).toUtf8());
    world.setEnv("BRISELA_MUSIC", (root + QStringLiteral("/music")).toUtf8());
}

QString GeneratedLibrary::folderOf(int album) const
{
    // Names that do not come in catalogue order, so the album list has sorting to do.
    const int scrambled = int((quint64(album) * 7919u) % quint64(albumCount));
    return root + QStringLiteral("/music/Library/Artist %1 - Album %2/").arg(scrambled % 997).arg(scrambled, 5, 10, QLatin1Char('0'));
}

QString GeneratedLibrary::coverOf(int album) const
{
    return folderOf(album) + QStringLiteral("front.jpg");
}

QString GeneratedLibrary::coverOfAlbum(const QString& name) const
{
    // Takes the album name as stored in the catalogue, which is the folder's own name, so this
    // matches coverOf.
    return root + QStringLiteral("/music/Library/") + name + QStringLiteral("/front.jpg");
}
