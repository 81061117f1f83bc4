// The two reports over a fixed catalogue, compared with golden files byte for byte.
#include "jukebox/lists/reports.h"
#include "tests/jukebox/core/catalogue_fixture.h"
#include "tests/support/file_size_limit.h"

#include <QFile>

namespace {

// Colours, a date and an image path that the reports print; the golden files expect these exact
// values.
const reports::Page page{"#000000", "#4698BF", "#FFFFFF", "14/12/2026", "/opt/brisela/files/brisela2.jpg"};

// A golden file that cannot be opened fails the test and yields empty bytes.
QByteArray golden(const char* name)
{
    QFile file(QStringLiteral(BRISELA_GOLDEN_DIR "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

struct ReportsTest : CatalogueFixture {
    // Inserts one song row; quotes in the album are doubled for the SQL text, while the count goes
    // in raw, so "NULL" stores a null TrackNo.
    void addAlbum(const QString& album, const QString& count)
    {
        ASSERT_TRUE(executeSql(catalogue, QStringLiteral("INSERT INTO songs (Path, Album, TrackNo) VALUES ('/m/', '%1', %2)")
                                              .arg(QString(album).replace('\'', "''"), count)));
    }
};

TEST_F(ReportsTest, TopAlbumsMatchesItsGoldenFileWithNamesEscaped)
{
    // Markup characters, quotes and accents in names must come out escaped exactly as in the
    // golden file.
    addAlbum("Lull & Storm - <b>Loud</b>", "12");
    addAlbum("Zoë \"Quiet\" - Été", "3");
    addAlbum("Never Played", "NULL");
    addAlbum("Played Once", "1");
    EXPECT_EQ(reports::topAlbums(page, catalogue), golden("top.htm"));
}

TEST_F(ReportsTest, TopAlbumsStopsAtThirtyAndAtTheFirstAlbumNeverPlayed)
{
    // Counts album rows by the text that closes each one.
    const auto rows = [&] { return int(reports::topAlbums(page, catalogue).count("</TR></TABLE>\r\n")); };
    // Nothing played: header and footer only.
    addAlbum("Zero", "0");
    addAlbum("Null", "NULL");
    // A count of zero and a null count are both never played, so no row is written.
    EXPECT_EQ(rows(), 0);
    for (int n = 1; n <= 35; ++n)
        addAlbum(QStringLiteral("Album %1").arg(n), QString::number(n));
    EXPECT_EQ(rows(), 30);
    const QByteArray top = reports::topAlbums(page, catalogue);
    EXPECT_TRUE(top.contains("Album 35")) << "numeric order, highest first";
    // Counts 35 down to 6 fill the thirty rows, so "Album 5" is out, although text order would
    // have ranked "5" above "35".
    EXPECT_FALSE(top.contains("Album 5\r\n"));
}

TEST_F(ReportsTest, AlbumListMatchesItsGoldenFile)
{
    EXPECT_EQ(reports::albumList(page, {"Lull & Storm - <b>Loud</b>", "Zoë \"Quiet\" - Été"}), golden("albums.htm"));
}

TEST_F(ReportsTest, WriteReplacesTheFileAndCreatesItsFolder)
{
    const QString path = env.docs() + "/new/top.htm";
    // The first write makes the missing "new" folder, and the second replaces the file.
    ASSERT_TRUE(reports::write(path, "first"));
    ASSERT_TRUE(reports::write(path, "second"));
    EXPECT_EQ(readFile(path), "second");
    // A regular file stands where the folder must be made, so the write fails.
    writeFile(env.root() + "/blocked", "a file where the folder should be");
    EXPECT_FALSE(reports::write(env.root() + "/blocked/top.htm", "x"));
}

TEST_F(ReportsTest, AWriteThatFailsHalfWayIsReportedAndKeepsTheOldFile)
{
    // Smaller than the file's write buffer, so a buffered write would fail only when flushed.
    const QString path = env.docs() + "/top.htm";
    ASSERT_TRUE(reports::write(path, "old"));
    {
        FileSizeLimit full(1000);
        // 8000 bytes against a limit of 1000 must fail and leave the earlier text.
        EXPECT_FALSE(reports::write(path, QByteArray(8000, 'x')));
    }
    EXPECT_EQ(readFile(path), "old");
}

} // namespace
