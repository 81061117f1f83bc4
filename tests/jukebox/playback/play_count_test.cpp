/*
 * Checks that counting a play adds one to the TrackNo of the first catalogue row whose stored
 * folder matches the played folder, with relative folders resolved against a root. Each case
 * refills the songs table and snapshots every row as "Album=TrackNo" in ID order. It then expects
 * only the named album's entry to change, and countPlay to return true exactly when a row was
 * counted. Further tests check that repeated counts build up as integers without rewriting the
 * stored path, and that a missing catalogue is neither counted nor created.
 */
#include "jukebox/playback/play_count.h"

#include "tests/jukebox/core/catalogue_fixture.h"

#include <QFile>
#include <vector>

namespace {

using playback::FolderEnd;

// SetUp fills the table once, and each case loop fills it again, so every case starts from the
// same ten rows whatever an earlier case counted.
struct PlayCountTest : CatalogueFixture {
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        fillAlbums();
    }
    void fillAlbums()
    {
        // The rows hold folders with a closing separator, backslash-led relative folders, a
        // doubled apostrophe inside an SQL literal, two albums sharing one folder, a lowercase
        // near-twin of "/m/Blue/", and counts that are NULL, empty text or non-numeric text.
        ASSERT_TRUE(executeSql(catalogue, R"sql(
            DELETE FROM songs;
            INSERT INTO songs (Path, Album, TrackNo) VALUES
                ('/m/Blue/', 'Blue', 4),
                ('/m/Null/', 'Null', NULL),
                ('/m/O''Brien - Best/', 'OBrien', 0),
                ('\Rel Album/', 'Relative', 2),
                ('\Artist\Nested\', 'Nested', 7),
                ('/m/Twice/', 'Twice A', 1),
                ('/m/Twice/', 'Twice B', 1),
                ('/m/blue/', 'lower', 0),
                ('/m/Text/', 'Text', 'many'),
                ('/m/Empty/', 'Empty', '');
        )sql"));
    }
    QStringList counts() const
    {
        // ifnull turns a NULL count into the text NULL, so it reads differently from an empty
        // count. Ordering by ID keeps the snapshot aligned with insertion order.
        return queryColumn(catalogue, "SELECT Album || '=' || ifnull(TrackNo, 'NULL') FROM songs ORDER BY ID");
    }
};

TEST_F(PlayCountTest, OnePlayGoesToTheFirstAlbumKeptInTheFolder)
{
    struct Case {
        const char* what;
        QString root, folder;
        FolderEnd end;
        const char* album; // whose count grows, or nullptr
        const char* after;
    };
    const QString root = QStringLiteral("/m");
    // The folder must match the stored one exactly, letter case and closing separator included:
    // "/m/Blue" passed as WithSeparator misses "/m/Blue/", and "/m/BLUE/" misses both blue rows. A
    // relative row such as "\Rel Album/" matches only under the root it is resolved against, with
    // or without a closing separator on that root.
    const std::vector<Case> cases{
        {"open album's folder", root, "/m/Blue", FolderEnd::WithoutSeparator, "Blue", "5"},
        {"queued folder", root, "/m/Blue/", FolderEnd::WithSeparator, "Blue", "5"},
        {"folder short of its separator", root, "/m/Blue", FolderEnd::WithSeparator, nullptr, nullptr},
        {"Null count", root, "/m/Null", FolderEnd::WithoutSeparator, "Null", "1"},
        {"empty count", root, "/m/Empty/", FolderEnd::WithSeparator, "Empty", "1"},
        {"apostrophe", root, "/m/O'Brien - Best/", FolderEnd::WithSeparator, "OBrien", "1"},
        {"stored relative", root, "/m/Rel Album", FolderEnd::WithoutSeparator, "Relative", "3"},
        {"root with separator", "/m/", "/m/Rel Album/", FolderEnd::WithSeparator, "Relative", "3"},
        {"relative with backslashes", root, "/m/Artist/Nested/", FolderEnd::WithSeparator, "Nested", "8"},
        {"relative, other root", "/elsewhere", "/m/Rel Album/", FolderEnd::WithSeparator, nullptr, nullptr},
        {"not under the root", root, "/other/Rel Album/", FolderEnd::WithSeparator, nullptr, nullptr},
        {"two albums, one folder", root, "/m/Twice/", FolderEnd::WithSeparator, "Twice A", "2"},
        {"other letter case", root, "/m/BLUE/", FolderEnd::WithSeparator, nullptr, nullptr},
        {"count is no number", root, "/m/Text/", FolderEnd::WithSeparator, nullptr, nullptr},
        {"no folder", root, "", FolderEnd::WithSeparator, nullptr, nullptr},
        {"quote in the folder", root, "/m/x' OR '1'='1/", FolderEnd::WithSeparator, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fillAlbums();
        QStringList expected = counts();
        // Builds the expected snapshot by rewriting just the named album's entry. For example,
        // "Blue=4" becomes "Blue=5". The prefix ends in '=', so "Twice A=" leaves "Twice B=1"
        // alone.
        if (c.album) {
            const QString prefix = QString::fromUtf8(c.album) + '=';
            for (QString& row : expected)
                if (row.startsWith(prefix))
                    row = prefix + c.after;
        }
        // A true return must go with exactly one changed row, and false with none.
        EXPECT_EQ(playback::countPlay(catalogue, c.root, c.folder, c.end), c.album != nullptr);
        EXPECT_EQ(counts(), expected);
    }
}

TEST_F(PlayCountTest, EveryEndAddsOneAndTheRelativeRowKeepsItsPath)
{
    // Three rounds take the Null album from NULL to 3 and the Relative album from 2 to 5.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(playback::countPlay(catalogue, "/m", "/m/Null", FolderEnd::WithoutSeparator));
        EXPECT_TRUE(playback::countPlay(catalogue, "/m", "/m/Rel Album/", FolderEnd::WithSeparator));
    }
    EXPECT_EQ(stored("SELECT TrackNo FROM songs WHERE Album IN ('Null', 'Relative') ORDER BY ID"), "3,5");
    // Counted as a number, and the stored folder is left as it was.
    EXPECT_EQ(stored("SELECT typeof(TrackNo) FROM songs WHERE Album = 'Null'"), "integer");
    // The C++ literal "\\Rel Album/" is the stored text with a single leading backslash.
    EXPECT_EQ(stored("SELECT Path FROM songs WHERE Album = 'Relative'"), "\\Rel Album/");
}

TEST_F(PlayCountTest, MissingCatalogueCountsNothingAndCreatesNothing)
{
    const QString missing = env.briselaData() + "/gone.jkd";
    EXPECT_FALSE(playback::countPlay(missing, "/m", "/m/Blue/", FolderEnd::WithSeparator));
    // Counting must not create the catalogue file as a side effect of opening it.
    EXPECT_FALSE(QFile::exists(missing));
}

} // namespace
