// Finding albums and tracks by text over a real catalogue and real album folders, finding a
// result's file again, and the favourite-song file.
#include "jukebox/albums/favourite_song.h"
#include "jukebox/albums/search_finder.h"
#include "tests/jukebox/core/catalogue_fixture.h"
#include "tests/support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <thread>

namespace {

using search::Finder;

struct SearchFinder : CatalogueFixture {
    QString root = env.music() + "/Library";
    Finder finder;

    void SetUp() override
    {
        CatalogueFixture::SetUp();
        addAlbum(root + "/Live Set/", "Live Set",
                 {"Intro.mp3", "Outro.FLAC", "x.m4b", "notes.txt", "Track #1.mp3", "[Bracket] Song.ogg", "100% Pure.wav",
                  "snake_case.m4a", "Don't Stop.wma", "Café Ñandú.mp3"});
        addAlbum("\\Mode Test/", "Mode Test", {"Track #1.mp3"}); // relative to the music folder
        addAlbum(root + "/O'Brien's Best/", "O'Brien's Best", {"Whiskey.mp3"});
        addAlbum(root + "/Gone/", "Gone", {}); // its folder is missing
        QDir(root + "/Gone").removeRecursively();
        finder = Finder(search::readAlbums(catalogue), root);
    }
    void addAlbum(const QString& stored, const QString& name, const QStringList& files)
    {
        const QString folder = QString(stored).replace(QRegularExpression("^\\\\"), root + "/");
        QDir().mkpath(folder);
        for (const QString& file : files)
            writeFile(folder + file, "x");
        executeSql(catalogue, QString("INSERT INTO songs (Path, Album) VALUES ('%1', '%2')")
                                  .arg(QString(stored).replace("'", "''"), QString(name).replace("'", "''")));
    }
    QStringList rows(const QString& text) { return finder.find(text).rows; }
};

TEST_F(SearchFinder, RowsForAlbumFoldersThenTrackFilesComparedLiterallyIgnoringCase)
{
    const QString live = search::albumRow("Live Set");
    EXPECT_EQ(live, "[Album]    - Live Set");
    const struct {
        QString text;
        QStringList rows;
    } cases[] = {
        {"intro", {"Intro --- Live Set"}},
        {"nothing like it", {}},
        {"'", {search::albumRow("O'Brien's Best"), "Don't Stop --- Live Set"}},
        {"%", {"100% Pure --- Live Set"}},
        {"e_c", {"snake_case --- Live Set"}},
        {"[", {"[Bracket] Song --- Live Set"}},
        {"#", {"Track #1 --- Live Set", "Track #1 --- Mode Test"}},
        {"ñandú", {"Café Ñandú --- Live Set"}},
        {"CAFÉ", {"Café Ñandú --- Live Set"}},
        // Names are compared with their extensions; ".flac" loses five characters.
        {".FLAC", {"Outro --- Live Set"}},
        {".m4a", {"snake_case --- Live Set"}},
        // The album pass reads the folder as stored: the music folder's own name matches every
        // album stored with it, not the one stored relative to it.
        {"library", {live, search::albumRow("O'Brien's Best"), search::albumRow("Gone")}},
        {"live set", {live}},
    };
    // (Texts that cannot occur in the test's temporary folder names, which every folder holds.)
    for (const auto& c : cases)
        EXPECT_EQ(rows(c.text), c.rows) << c.text.toStdString();
}

TEST_F(SearchFinder, TheEmptyTextListsEveryAlbumThenEveryAudioFile)
{
    const search::Results all = finder.find("");
    EXPECT_EQ(all.rows,
              (QStringList{search::albumRow("Live Set"), search::albumRow("Mode Test"), search::albumRow("O'Brien's Best"),
                           search::albumRow("Gone"), "100% Pure --- Live Set", "[Bracket] Song --- Live Set",
                           "Café Ñandú --- Live Set", "Don't Stop --- Live Set", "Intro --- Live Set",
                           "Outro --- Live Set", "snake_case --- Live Set", "Track #1 --- Live Set",
                           "Track #1 --- Mode Test", "Whiskey --- O'Brien's Best"}));
    EXPECT_EQ(all.albums.size(), all.rows.size());
    EXPECT_EQ(all.albums.first(), "Live Set");
    EXPECT_EQ(all.albums.last(), "O'Brien's Best");
}

TEST_F(SearchFinder, RowsTellTheirKindAndTitle)
{
    EXPECT_TRUE(search::isAlbumRow(search::albumRow("X")));
    EXPECT_TRUE(search::isAlbumRow("[Album] Mix --- X")); // a file named so reads as an album row
    EXPECT_FALSE(search::isAlbumRow("Album --- X"));
    EXPECT_EQ(search::titleOfRow("Intro --- Live Set", "Live Set"), "Intro");
    EXPECT_EQ(search::titleOfRow("a --- b --- b", "b"), "a --- b");
    EXPECT_EQ(search::trackTitle("Outro.FLAC"), "Outro");
    EXPECT_EQ(search::trackTitle("Intro.mp3"), "Intro");
    EXPECT_EQ(search::trackTitle(".mp3"), "");
}

TEST_F(SearchFinder, AResultsFileIsFoundAgainByItsExactTitle)
{
    const auto found = [&](const QString& album, Qt::CaseSensitivity nameCase, const QString& title) {
        QStringList files;
        for (const search::Track& t : finder.tracksTitled(album, nameCase, title))
            files << finder.folderOnDisk(t.album) + t.file;
        return files;
    };
    const QString live = root + "/Live Set/";
    EXPECT_EQ(found("Live Set", Qt::CaseSensitive, "[Bracket] Song"), QStringList{live + "[Bracket] Song.ogg"});
    EXPECT_EQ(found("Live Set", Qt::CaseSensitive, "Track #1"), QStringList{live + "Track #1.mp3"});
    EXPECT_EQ(found("Live Set", Qt::CaseSensitive, "Outro"), QStringList{live + "Outro.FLAC"});
    EXPECT_EQ(found("Mode Test", Qt::CaseSensitive, "Track #1"), QStringList{root + "/Mode Test/Track #1.mp3"});
    EXPECT_EQ(found("live set", Qt::CaseInsensitive, "Intro"), QStringList{live + "Intro.mp3"});
    // Neither a pattern nor another letter case finds a file.
    for (const auto& [album, nameCase, title] : {std::tuple{"live set", Qt::CaseSensitive, "Intro"},
                                                 std::tuple{"Live Set", Qt::CaseSensitive, "intro"},
                                                 std::tuple{"Live Set", Qt::CaseSensitive, "Intr?"},
                                                 std::tuple{"Live Set", Qt::CaseSensitive, "*"},
                                                 std::tuple{"Gone", Qt::CaseSensitive, "Intro"}})
        EXPECT_EQ(found(album, nameCase, title), QStringList()) << album << " / " << title;
}

// A clock an hour ahead: every folder's last change is long past when it is listed.
qint64 anHourLater()
{
    return files::nowNs() + qint64(3600) * 1000 * 1000 * 1000;
}

TEST_F(SearchFinder, FoldersAreListedOnceThenAgainOnlyWhenTheyChange)
{
    finder = Finder(search::readAlbums(catalogue), root, anHourLater);
    const int folders = 4;
    EXPECT_EQ(rows("intro"), QStringList{"Intro --- Live Set"});
    EXPECT_EQ(finder.folderListings(), folders);
    EXPECT_EQ(rows("whiskey"), QStringList{"Whiskey --- O'Brien's Best"});
    EXPECT_EQ(finder.folderListings(), folders) << "an unchanged folder is not listed again";

    // Files added, removed and a missing folder come back: each changed folder alone is read again.
    writeFile(root + "/Live Set/Intro (Reprise).ogg", "x");
    EXPECT_EQ(rows("intro"), (QStringList{"Intro (Reprise) --- Live Set", "Intro --- Live Set"}));
    EXPECT_EQ(finder.folderListings(), folders + 1);
    ASSERT_TRUE(QFile::remove(root + "/Live Set/Intro.mp3"));
    writeFile(root + "/Gone/Intro.mp3", "x");
    EXPECT_EQ(rows("intro"), (QStringList{"Intro (Reprise) --- Live Set", "Intro --- Gone"}));
    EXPECT_EQ(finder.folderListings(), folders + 3);

    // A folder gone since has no tracks, not those of the folder listed before it.
    QDir(root + "/Mode Test").removeRecursively();
    EXPECT_EQ(rows("intro"), (QStringList{"Intro (Reprise) --- Live Set", "Intro --- Gone"}));
    EXPECT_EQ(rows("#"), QStringList{"Track #1 --- Live Set"});
}

TEST_F(SearchFinder, AFolderChangedAfterItsListingButBeforeTheFirstSearchIsSeen)
{
    finder = Finder(search::readAlbums(catalogue), root, anHourLater);
    while (finder.folderListings() < 4) // the listing ahead of the search
        std::this_thread::yield();
    writeFile(root + "/Live Set/Intro (Reprise).ogg", "x");
    EXPECT_EQ(rows("intro"), (QStringList{"Intro (Reprise) --- Live Set", "Intro --- Live Set"}));
}

TEST_F(SearchFinder, AFolderListedTooSoonAfterAChangeIsListedAgain)
{
    // Just made, the folders could change again without their times showing it.
    finder = Finder(search::readAlbums(catalogue), root);
    rows("intro");
    const int listed = finder.folderListings();
    rows("intro");
    EXPECT_EQ(finder.folderListings(), listed + 3) << "all but the missing folder";
}

TEST_F(SearchFinder, AListingStoppedHalfWayIsCompletedWhenSearched)
{
    const QStringList all = rows("");
    finder = Finder(search::readAlbums(catalogue), root, anHourLater);
    finder.stopListing(); // wherever the listing has got to
    EXPECT_EQ(rows(""), all);
}

TEST_F(SearchFinder, AnUnreadableCatalogueGivesNoAlbums)
{
    writeFile(catalogue, "this is no database");
    EXPECT_TRUE(search::readAlbums(catalogue).empty());
    EXPECT_EQ(Finder(search::readAlbums(catalogue), root).find("").rows, QStringList());
}

TEST(FavouriteSong, NamedSafelyWrittenWholeWithItsFolder)
{
    TempEnvironment env;
    EXPECT_EQ(search::favouriteSongName("Live Set", "Intro"), "Live Set - Intro.sng");
    EXPECT_EQ(search::favouriteSongName("AC/DC", "Intro"), std::nullopt);
    EXPECT_EQ(search::favouriteSongName("..", "x"), ".. - x.sng"); // the rule is on the whole name
    const QString folder = search::favouriteSongFolder(env.program());
    EXPECT_EQ(folder, env.program() + "/files/user");

    QString error;
    ASSERT_TRUE(search::writeFavouriteSong(folder + "/Live Set - Intro.sng", "/music/Live Set/Intro.mp3", &error)) << error.toStdString();
    EXPECT_EQ(readFile(folder + "/Live Set - Intro.sng"), "/music/Live Set/Intro.mp3\r\n");
    ASSERT_TRUE(search::writeFavouriteSong(folder + "/Live Set - Intro.sng", "\\Live Set/Intro.mp3", &error));
    EXPECT_EQ(readFile(folder + "/Live Set - Intro.sng"), "\\Live Set/Intro.mp3\r\n");

    // A folder that cannot be made: nothing written, and the reason given.
    writeFile(env.program() + "/blocked", "a file where the folder should be");
    EXPECT_FALSE(search::writeFavouriteSong(env.program() + "/blocked/user/x.sng", "y", &error));
    EXPECT_FALSE(error.isEmpty());

    // A disk that fills up half-way: the failure is told and the earlier file stays whole.
    error.clear();
    {
        FileSizeLimit full(8);
        EXPECT_FALSE(search::writeFavouriteSong(folder + "/Live Set - Intro.sng", QString(4000, 'x'), &error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readFile(folder + "/Live Set - Intro.sng"), "\\Live Set/Intro.mp3\r\n");
}

} // namespace
