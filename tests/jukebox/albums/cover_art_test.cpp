// Cover pictures on real files: the image search's address, the names a cover is saved under and
// the record's value, and the saving itself.
#include "jukebox/albums/cover_art.h"
#include "tests/support/killed_save.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_environment.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

using namespace albums;

TEST(CoverArt, TheSearchAddressCarriesTheWholeNameWithBlanksAsCommas)
{
    struct Case {
        const char* name;
        const char* encodedQuery; // as the request line carries it
        const char* searched;     // what the service reads as q
    };
    const Case cases[] = {
        {"Live Set", "svnum=10&hl=en&lr=&q=Live,Set", "Live,Set"},
        {"Live Set & Co #1", "svnum=10&hl=en&lr=&q=Live,Set,%26,Co,%231", "Live,Set,&,Co,#1"},
        {"Über+50%", "svnum=10&hl=en&lr=&q=%C3%9Cber%2B50%25", "Über+50%"},
        {"a=b?c/d", "svnum=10&hl=en&lr=&q=a%3Db%3Fc%2Fd", "a=b?c/d"},
        {"", "svnum=10&hl=en&lr=&q=", ""},
    };
    for (const Case& c : cases) {
        const QUrl address = imageSearchAddress("127.0.0.1:8080", QString::fromUtf8(c.name));
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(address.isValid());
        EXPECT_EQ(address.scheme(), "http");
        EXPECT_EQ(address.authority(), "127.0.0.1:8080");
        EXPECT_EQ(address.path(), "/images");
        EXPECT_EQ(address.query(QUrl::FullyEncoded), c.encodedQuery);
        EXPECT_EQ(QUrlQuery(address).queryItemValue("q", QUrl::FullyDecoded), QString::fromUtf8(c.searched));
        EXPECT_FALSE(address.hasFragment());
    }
}

TEST(CoverArt, CoverFilesAreNamedAfterTheAlbum)
{
    const auto inFolder = coverFilesFor("/m/Live Set/", "Live Set", QString());
    ASSERT_TRUE(inFolder);
    EXPECT_EQ(inFolder->albumFile, "/m/Live Set/00-Live Set.jpg");
    EXPECT_EQ(inFolder->centralFile, "");
    // Appended to the stored folder, which ends in "/", it names the same file.
    EXPECT_EQ(inFolder->picture, "/00-Live Set.jpg");

    const auto central = coverFilesFor("/m/Live Set", "Live Set", "/p/files/covers");
    ASSERT_TRUE(central);
    EXPECT_EQ(central->albumFile, "/m/Live Set/00-Live Set.jpg");
    EXPECT_EQ(central->centralFile, "/p/files/covers/Live Set.jpg");
    EXPECT_EQ(central->picture, "Live Set.jpg");
}

TEST(CoverArt, ANameThatCannotBeAFileNameGetsNoFiles)
{
    for (const QString& name : {QStringLiteral("AC/DC"), QStringLiteral("../../x"), QStringLiteral("a\\b"),
                                QStringLiteral("tab\there"), QString(252, QLatin1Char('x'))})
        for (const QString& central : {QString(), QStringLiteral("/p/files/covers")})
            EXPECT_FALSE(coverFilesFor("/m/a/", name, central)) << name.toStdString() << " central: " << central.toStdString();
    // The longest name whose album file still fits: 3 + 248 + 4 bytes.
    EXPECT_TRUE(coverFilesFor("/m/a/", QString(248, QLatin1Char('x')), "/p/files/covers"));
    EXPECT_TRUE(coverFilesFor("/m/a/", "..", QString())); // "00-...jpg" names a file like any other
}

struct CoverSaving : ::testing::Test {
    QTemporaryDir dir;
    QImage picture{24, 16, QImage::Format_RGB32};
    CoverSaving() { picture.fill(QColor(200, 30, 40)); }

    static QImage read(const QString& path)
    {
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        return reader.read();
    }
};

// The covers are saved under ".jpg" names, yet both files must begin with the BMP "BM" signature;
// the fixture's read() goes by content for that reason.
TEST_F(CoverSaving, BothFilesHoldTheWholePictureInBmpAndReplaceEarlierOnes)
{
    // section('/', 0, -2) drops the track's file name, leaving the album folder that writeFile had
    // to make.
    const QString album = writeFile(dir.path() + "/Live Set/01.mp3", "x").section('/', 0, -2);
    const auto files = coverFilesFor(album, "Live Set", dir.path() + "/program/files/covers");
    ASSERT_TRUE(files);
    // An earlier file already at the album file's name checks that saving replaces it.
    writeFile(files->albumFile, "an older cover");
    // An empty string is a save that worked; any other text is the reason it failed.
    EXPECT_EQ(saveCover(picture, *files), "");
    for (const QString& file : {files->albumFile, files->centralFile}) {
        EXPECT_TRUE(readFile(file).startsWith("BM")) << file.toStdString();
        EXPECT_EQ(read(file).size(), QSize(24, 16)) << file.toStdString();
        EXPECT_EQ(read(file).pixelColor(5, 5), QColor(200, 30, 40)) << file.toStdString();
    }
    // A second save in another colour over the same two files checks that both are replaced, not
    // kept.
    picture.fill(Qt::blue);
    EXPECT_EQ(saveCover(picture, *files), "");
    EXPECT_EQ(read(files->albumFile).pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(read(files->centralFile).pixelColor(5, 5), QColor(Qt::blue));
    // Hidden entries are listed too, so a temporary file left beside the cover would show here;
    // the central file lives elsewhere.
    EXPECT_EQ(QDir(album).entryList(QDir::Files | QDir::Hidden), (QStringList{"00-Live Set.jpg", "01.mp3"}));
}

// A save killed part-way left its hidden file in the album folder; the next save there takes it
// away, and leaves a look-alike of another program alone.
TEST_F(CoverSaving, TheNextSaveTakesAwayWhatAKilledOneLeftInTheAlbumFolder)
{
    const QString album = writeFile(dir.path() + "/Live Set/01.mp3", "x").section('/', 0, -2);
    const auto files = coverFilesFor(album, "Live Set", QString());
    ASSERT_TRUE(files);
    // Besides the track and the look-alike, the folder now holds only the killed save's leftover,
    // which makes the three entries counted below; the cover itself is not yet there.
    ASSERT_TRUE(killSaveMidway(files->albumFile));
    writeFile(album + "/.brisela-notes.part", "not ours");
    ASSERT_EQ(QDir(album).entryList(QDir::Files | QDir::Hidden).size(), 3);
    EXPECT_EQ(saveCover(picture, *files), "");
    // Only the leftover of this program's own save is taken away; the look-alike with a similar
    // hidden name stays.
    EXPECT_EQ(QDir(album).entryList(QDir::Files | QDir::Hidden),
              (QStringList{".brisela-notes.part", "00-Live Set.jpg", "01.mp3"}));
}

TEST_F(CoverSaving, AFailureIsToldAndLeavesNoHalfFile)
{
    // The album folder does not exist, and saving must not make it.
    const auto missingFolder = coverFilesFor(dir.path() + "/gone", "Gone", QString());
    ASSERT_TRUE(missingFolder);
    EXPECT_NE(saveCover(picture, *missingFolder), "");
    EXPECT_FALSE(QFile::exists(dir.path() + "/gone"));

    const auto files = coverFilesFor(dir.path(), "Empty", QString());
    ASSERT_TRUE(files);
    writeFile(files->albumFile, "the old cover");
    // A null image cannot be written, so the save fails and the old cover must be left as it was,
    // not cut short.
    EXPECT_NE(saveCover(QImage(), *files), "");
    EXPECT_EQ(readFile(files->albumFile), "the old cover");
    // A central folder that cannot be made: its place is taken by a file.
    writeFile(dir.path() + "/covers", "not a folder");
    const auto blocked = coverFilesFor(dir.path(), "Blocked", dir.path() + "/covers/more");
    ASSERT_TRUE(blocked);
    EXPECT_NE(saveCover(picture, *blocked), "");
}

} // namespace
