// Favourite Albums read from a real catalogue file, and the cover of the album a queue entry
// plays, found by its folder.
#include "jukebox/playback/album_cover.h"
#include "jukebox/playback/favourites.h"

#include "platform/shell/shell.h"
#include "tests/jukebox/core/catalogue_fixture.h"

#include <vector>

namespace {

using FavouritesTest = CatalogueFixture;

TEST_F(FavouritesTest, MostPlayedFirstUpToTheCountOrTheFirstNeverPlayed)
{
    struct Case {
        const char* what;
        const char* rows; // (Album, TrackNo) values in catalogue order
        const char* count;
        QStringList favourites;
    };
    const std::vector<Case> cases{
        {"four played, count 10", "('Nil', NULL), ('A', 3), ('B', 5), ('Zero', 0), ('C', 1), ('D', 3)", "10",
         {"B", "A", "D", "C"}},
        {"count 2", "('A', 9), ('B', 8), ('C', 7)", "2", {"A", "B"}},
        // A row without a name takes its place among the count all the same.
        {"nameless row in the count", "('A', 9), ('B', 8), ('', 10), (NULL, 9)", "2", {"A"}},
        {"nothing played yet", "('A', 0), ('B', NULL)", "10", {}},
        {"count 0", "('A', 9)", "0", {}},
        {"count that is no number counts as 10",
         "('A', 12), ('B', 11), ('C', 10), ('D', 9), ('E', 8), ('F', 7), ('G', 6), ('H', 5), ('I', 4), ('J', 3), "
         "('K', 2)",
         "plenty", {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}},
        // A count the walk can never reach lets it run to the first album never played.
        {"negative count", "('A', 2), ('B', 1), ('C', 0)", "-1", {"A", "B"}},
        {"count with a fraction", "('A', 2), ('B', 1)", "1.5", {"A", "B"}},
        {"count written with a point", "('A', 2), ('B', 1)", "1.0", {"A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(executeSql(catalogue, QString("DELETE FROM songs; INSERT INTO songs (Album, TrackNo) VALUES %1;")
                                              .arg(QString::fromUtf8(c.rows))));
        EXPECT_EQ(playback::favouriteAlbums(catalogue, c.count), c.favourites);
    }
}

TEST_F(FavouritesTest, NoCatalogueNoFavourites)
{
    EXPECT_EQ(playback::favouriteAlbums(env.appData() + "/missing.jkd", "10"), QStringList{});
}

TEST_F(FavouritesTest, CoverOfTheAlbumInAFolder)
{
    const QString root = env.music() + "/Library";
    ASSERT_TRUE(executeSql(catalogue, QString(R"sql(
        INSERT INTO songs (Path, Album, Picture) VALUES
            ('/m/Blue/', 'Blue', 'front.jpg'),
            ('/m/Blue/', 'Blue again', 'back.jpg'),
            ('\Relative One/', 'Relative', 'cover.png'),
            ('/m/Bare/', 'Bare', NULL);
    )sql")));
    struct Case {
        QString folder;
        bool central;
        QString cover;
    };
    const QString covers = shell::programFolder() + "/files/covers/";
    const std::vector<Case> cases{
        {"/m/Blue/", false, "/m/Blue/front.jpg"}, // the first row of that folder
        {"/m/Blue/", true, covers + "front.jpg"},
        {root + "/Relative One/", false, root + "/Relative One/cover.png"},
        {"/m/Bare/", false, ""},
        {"/m/Nowhere/", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString() + (c.central ? ", central" : ""));
        Module1::centralcovers = c.central;
        EXPECT_EQ(playback::coverOfAlbumIn(catalogue, root, c.folder), c.cover);
    }
}

} // namespace
