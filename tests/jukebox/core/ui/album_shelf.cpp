/*
 * Builds the test fixture behind AlbumShelf. The constructor prepares settings, program files and
 * an emptied copy of the template catalogue. addAlbum lays out a folder with a cover and track
 * files and catalogues it through addRecord, and start creates Form1 and runs its load as the
 * program does. The slot readers then walk the form's per-slot labels, and the free helpers write
 * and compare single-colour covers.
 */
#include "tests/jukebox/core/ui/album_shelf.h"

#include "jukebox/core/catalogue.h"
#include "jukebox/core/module1.h"
#include "tests/support/sqlite_files.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cstdlib>

AlbumShelf::AlbumShelf(const QString& screen)
    : env(screen)
{
    // Shared state is cleared before any setting is written, so nothing from an earlier shelf
    // carries over; the destructor clears it again.
    Module1::resetShared();
    env.installProgramFiles();
    writeCover(env.program() + QStringLiteral("/files/case.jpg"), caseColour);
    setting("Program", "First Run", QStringLiteral("False"));
    setting("Program", "Path to Music", library());
    cataloguePath = catalogue::workingPath();
    QFile::copy(QStringLiteral(BRISELA_TEMPLATE_CATALOGUE), cataloguePath);
    // The copy is given owner read and write so that the catalogue can be changed even if the
    // template file is read-only.
    QFile::setPermissions(cataloguePath, QFile::ReadOwner | QFile::WriteOwner);
    // Clearing sqlite_sequence restarts the AUTOINCREMENT count, so the first album added gets ID
    // 1.
    executeSql(cataloguePath, QStringLiteral("DELETE FROM songs; DELETE FROM sqlite_sequence"));
}

AlbumShelf::~AlbumShelf()
{
    // The form is destroyed first, while the shared state it was built with still exists.
    main.reset();
    Module1::resetShared();
}

void AlbumShelf::setting(const char* section, const char* key, const QString& value) const
{
    Module1::writesetting(QString::fromUtf8(section), QString::fromUtf8(key), value);
}

QString sqlLiteral(const std::optional<QString>& text)
{
    if (!text)
        return QStringLiteral("NULL");
    QString quoted = *text;
    return QLatin1Char('\'') + quoted.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

int AlbumShelf::addRecord(const QString& path, const QString& album, const QString& picture, const QString& genre,
                          const std::optional<QString>& probability) const
{
    // A null genre is stored as NULL and an empty one as ''; the artist is always Someone. The new
    // row's ID is read back as the largest ID.
    executeSql(cataloguePath,
               QStringLiteral("INSERT INTO songs (Path, Album, Artist, Picture, Track, Probability) VALUES (%1, %2, "
                              "'Someone', %3, %4, %5)")
                   .arg(sqlLiteral(path), sqlLiteral(album), sqlLiteral(picture),
                        sqlLiteral(genre.isNull() ? std::nullopt : std::optional<QString>(genre)), sqlLiteral(probability)));
    return queryValue(cataloguePath, QStringLiteral("SELECT max(ID) FROM songs")).toInt();
}

int AlbumShelf::addAlbum(const QString& album, const QColor& colour, const QStringList& tracks,
                         const QString& picture) const
{
    const QString folder = folderOf(album);
    if (!picture.isEmpty())
        writeCover(folder + picture, colour);
    for (const QString& track : tracks)
        writeFile(folder + track, "not really music");
    return addRecord(folder, album, picture);
}

Form1& AlbumShelf::start()
{
    main = std::make_unique<Form1>();
    main->Form_Load();
    return *main;
}

int AlbumShelf::slotOf(const QString& album) const
{
    for (int i = 0; i < main->gridSlotCount(); ++i)
        if (main->Label1[size_t(i)]->text() == album)
            return i;
    return -1;
}

QStringList AlbumShelf::names() const
{
    QStringList shown;
    for (int i = 0; i < main->gridSlotCount(); ++i)
        shown << main->Label1[size_t(i)]->text();
    return shown;
}

QStringList AlbumShelf::ids() const
{
    QStringList shown;
    for (int i = 0; i < main->gridSlotCount(); ++i)
        shown << main->Label5[size_t(i)]->text();
    return shown;
}

bool writeCover(const QString& path, const QColor& colour, int side)
{
    // The empty write only makes the folders; the image save then replaces the file.
    writeFile(path, QByteArray()); // makes the folders
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(colour);
    // A name without an extension gets a JPEG all the same.
    return picture.save(path, QFileInfo(path).suffix().isEmpty() ? "JPEG" : nullptr, 95);
}

QColor colourOf(int n)
{
    // Each channel takes one base-5 digit of n, so 125 numbers get distinct colours; 7 gives (130,
    // 85, 40).
    return QColor(40 + (n % 5) * 45, 40 + (n / 5 % 5) * 45, 40 + (n / 25 % 5) * 45);
}

QColor centreColour(const QPixmap& picture)
{
    const QImage image = picture.toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

bool sameColour(const QColor& a, const QColor& b)
{
    return a.isValid() && b.isValid() && std::abs(a.red() - b.red()) < 16 && std::abs(a.green() - b.green()) < 16
        && std::abs(a.blue() - b.blue()) < 16;
}
