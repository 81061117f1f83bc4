// New albums on real folders and a real catalogue: the folders they take, the files copied, the
// record written, and nothing left behind by a failure.
#include "jukebox/albums/new_album.h"
#include "tests/jukebox/core/catalogue_fixture.h"

#include "platform/jet/connection.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using albums::Creation;

// Each test points records.Data1 at the fixture's catalogue and refreshes it first, so createAlbum
// and the lookups work on the current rows.
struct NewAlbumTest : CatalogueFixture {
    MainRecords records;
    QString music() const { return env.music(); }

    void SetUp() override
    {
        CatalogueFixture::SetUp();
        records.Data1.setDatabaseName(catalogue);
        ASSERT_TRUE(records.Data1.Refresh());
    }
    // Source tracks are written under "picked", outside the music folder, so copying them into an
    // album is what puts them there.
    QString track(const QString& name, const QByteArray& bytes = "tune") const
    {
        return writeFile(env.root() + "/picked/" + name, bytes);
    }
    QStringList entries(const QString& folder) const
    {
        // Hidden entries are listed as well, in name order, so anything a failed creation left
        // behind shows up.
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    // Each record reads as Path|Album|Artist, in ID order, with an empty Artist shown as NULL.
    QString catalogued() const { return stored("SELECT Path || '|' || Album || '|' || ifnull(Artist, 'NULL') FROM songs ORDER BY ID"); }
};

TEST_F(NewAlbumTest, FoldersFollowTheLayoutAndRefuseNamesThatAreNoFolderName)
{
    // In the flat layout the album gets one folder "Artist - Album" directly in the music folder
    // and no artist folder of its own.
    const auto flat = albums::foldersFor(music(), "Artist", "Album", false);
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->artistFolder, "");
    EXPECT_EQ(flat->albumFolder, music() + "/Artist - Album");
    // A music folder given with a trailing "/" still yields single separators; the nested layout
    // puts the album folder inside the artist's folder.
    const auto nested = albums::foldersFor(music() + "/", "Artist", "Album", true);
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->artistFolder, music() + "/Artist");
    EXPECT_EQ(nested->albumFolder, music() + "/Artist/Album");
    // The file systems here hold ":" and "*": only what cannot be one name is refused.
    EXPECT_TRUE(albums::foldersFor(music(), "A:B*", "Live?", true));
    EXPECT_TRUE(albums::foldersFor(music(), "", "Album", false)); // " - Album"

    struct Case {
        QString artist;
        QString album;
        bool nested;
    };
    const QString longName = QString(128, QChar(0x00E4)); // 256 bytes in UTF-8
    // Refused are names holding "/" or "\", the names "." and "..", an empty part in the nested
    // layout, control characters, and any one folder name over 255 bytes in UTF-8.
    const Case refused[] = {
        {"AC/DC", "Back", false}, {"AC/DC", "Back", true}, {"A", "x/y", true},   {"A", "x\\y", false},
        {"..", "Album", true},    {".", "Album", true},    {"A", "..", true},    {"", "Album", true},
        {"A", "", true},          {"A\tB", "C", false},    {"A", "B\nC", true},  {longName, "x", true},
        {QString(126, QChar(0x00E4)), "x", false}, // with " - x", 256 bytes
    };
    for (const Case& c : refused)
        EXPECT_FALSE(albums::foldersFor(music(), c.artist, c.album, c.nested))
            << c.artist.toStdString() << " / " << c.album.toStdString() << (c.nested ? " nested" : " flat");
}

TEST_F(NewAlbumTest, AFlatAlbumGetsItsTracksAndOneRecord)
{
    // Only "a one.mp3" and "d ä.flac" are expected to arrive: "notes.txt" and "B.MP3", with its
    // upper-case extension, are left out.
    const QStringList files{track("a one.mp3"), track("B.MP3"), track("notes.txt"), track("d ä.flac", "flac")};
    const auto folders = albums::foldersFor(music(), "A", "Rock and Roll, Live-", false);
    const Creation created = albums::createAlbum(records, *folders, "A", "Rock and Roll, Live-", files);
    ASSERT_TRUE(created) << created.reason.toStdString();
    // The folder comes back with a trailing "/", and that is also the Path the record stores.
    const QString folder = music() + "/A - Rock and Roll, Live-/";
    EXPECT_EQ(created.folder, folder);
    EXPECT_EQ(entries(folder), (QStringList{"a one.mp3", "d ä.flac"}));
    EXPECT_EQ(readFile(folder + "d ä.flac"), "flac");
    // The record's Album is the joined "Artist - Album" text, with its commas and hyphen kept, and
    // its Artist field holds the artist.
    EXPECT_EQ(catalogued(), folder + "|A - Rock and Roll, Live-|A");
    // After creating, the control's bText7 holds the ID of the record just written.
    EXPECT_EQ(records.bText7.Text(), stored("SELECT ID FROM songs"));
}

TEST_F(NewAlbumTest, ANestedAlbumJoinsItsArtistsFolderAndNeverFillsAnExistingOne)
{
    // The artist folder already exists and holds another album, which the new one must join
    // without disturbing.
    writeFile(music() + "/Artist/First/01.mp3", "first");
    const auto folders = albums::foldersFor(music(), "Artist", "Second", true);
    ASSERT_TRUE(albums::createAlbum(records, *folders, "Artist", "Second", {track("x.ogg")}));
    EXPECT_EQ(entries(music() + "/Artist"), (QStringList{"First", "Second"}));
    EXPECT_EQ(entries(music() + "/Artist/Second"), QStringList{"x.ogg"});

    // The same album again, and a flat album whose folder exists: refused, nothing touched.
    const Creation again = albums::createAlbum(records, *folders, "Artist", "Second", {track("y.ogg")});
    // An album folder that already exists is refused even when it is the one this test just made.
    EXPECT_EQ(again.failure, Creation::Failure::Folder);
    writeFile(music() + "/B - C/keep.mp3", "keep");
    const Creation flat = albums::createAlbum(records, *albums::foldersFor(music(), "B", "C", false), "B", "C",
                                              {track("z.mp3")});
    EXPECT_EQ(flat.failure, Creation::Failure::Folder);
    EXPECT_EQ(entries(music() + "/Artist/Second"), QStringList{"x.ogg"});
    EXPECT_EQ(entries(music() + "/B - C"), QStringList{"keep.mp3"});
    // Neither refused attempt added a record; only the first album is in the catalogue.
    EXPECT_EQ(catalogued(), music() + "/Artist/Second/|Artist - Second|Artist");

    // A music folder that is not there holds no album.
    const Creation nowhere = albums::createAlbum(records, *albums::foldersFor(music() + "/gone", "B", "D", false),
                                                 "B", "D", {track("z.mp3")});
    EXPECT_EQ(nowhere.failure, Creation::Failure::Folder);
    // When the music folder is missing, creation fails and does not make that folder.
    EXPECT_FALSE(QDir(music() + "/gone").exists());
}

TEST_F(NewAlbumTest, AFailurePartWayTakesBackEverythingItMade)
{
    const QString vanished = track("vanished.mp3");
    QFile::remove(vanished);
    // A folder named like a track, so that copying it as a file fails.
    QDir().mkpath(env.root() + "/picked/a folder.mp3");
    const QString folderSource = env.root() + "/picked/a folder.mp3";
    struct Case {
        const char* what;
        bool nested;
        bool artistExists;
        QStringList files;
        // The source path that the failure's reason must name.
        QString failing;
    };
    const Case cases[] = {
        {"vanished source, flat", false, false, {track("good.mp3"), vanished, track("later.mp3")}, vanished},
        {"folder as source, new artist", true, false, {track("good.mp3"), folderSource}, folderSource},
        {"vanished source, artist with albums", true, true, {track("good.mp3"), vanished}, vanished},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The music folder is rebuilt empty for each case, so "before" shows only what that case
        // set up.
        QDir(music()).removeRecursively();
        QDir().mkpath(music());
        if (c.artistExists)
            writeFile(music() + "/Artist/Old/01.mp3", "old");
        const QStringList before = entries(music());
        const Creation created =
            albums::createAlbum(records, *albums::foldersFor(music(), "Artist", "New", c.nested), "Artist", "New", c.files);
        EXPECT_EQ(created.failure, Creation::Failure::Copy);
        EXPECT_TRUE(created.reason.contains(c.failing)) << created.reason.toStdString();
        // The album folder, and any artist folder made for it, are gone again, while an artist
        // folder that held albums before is kept.
        EXPECT_EQ(entries(music()), before);
        if (c.artistExists) {
            EXPECT_EQ(entries(music() + "/Artist"), QStringList{"Old"});
        }
        // A failed copy writes no record.
        EXPECT_EQ(stored("SELECT count(*) FROM songs"), "0");
    }
}

TEST_F(NewAlbumTest, ARecordTheCatalogueCannotStoreTakesBackTheFolderAndIsNotStoredLater)
{
    // The control opens afresh with a short wait for the lock.
    jet::setLockWait(50);
    // Refreshing after the new wait is set makes the control use it.
    ASSERT_TRUE(records.Data1.Refresh());
    {
        // While the catalogue is locked, no record can be written, so the write fails once the 50
        // ms wait runs out.
        ExclusiveLock lock(catalogue);
        ASSERT_TRUE(lock.locked());
        const Creation created = albums::createAlbum(records, *albums::foldersFor(music(), "Artist", "New", true),
                                                     "Artist", "New", {track("good.mp3")});
        EXPECT_EQ(created.failure, Creation::Failure::Record);
        // The folders made for the album are taken back, leaving the music folder empty.
        EXPECT_EQ(entries(music()), QStringList{});
        // Cataloguing a folder under the same lock is refused too, with a reason given.
        EXPECT_NE(albums::catalogueFolder(records, music() + "/Elsewhere", "X", "Z"), "");
    }
    jet::setLockWait(2000);
    EXPECT_EQ(stored("SELECT count(*) FROM songs"), "0");
    // The control works on once the catalogue is free again; the refused record does not come back.
    ASSERT_TRUE(records.Data1.Refresh());
    // Once the lock is released, the same control can store records again, and the refused "X - Z"
    // does not reappear.
    EXPECT_EQ(albums::catalogueFolder(records, music() + "/Elsewhere", "X", "Y"), "");
    EXPECT_EQ(catalogued(), music() + "/Elsewhere/|X - Y|NULL");
}

TEST_F(NewAlbumTest, ALocatedFolderIsCataloguedWhereItIs)
{
    writeFile(music() + "/Some Where/My Album/01 ä.mp3", "tune");
    // The folder is catalogued with a trailing "/" and no artist, and its files stay where they
    // are.
    EXPECT_EQ(albums::catalogueFolder(records, music() + "/Some Where/My Album", "X", "My Album"), "");
    EXPECT_EQ(catalogued(), music() + "/Some Where/My Album/|X - My Album|NULL");
    EXPECT_EQ(entries(music() + "/Some Where/My Album"), QStringList{"01 ä.mp3"});
}

TEST_F(NewAlbumTest, TheDuplicateTestComparesTheWholeDisplayName)
{
    executeSql(catalogue, "INSERT INTO songs (Path, Album) VALUES ('/m/a/', 'A - B'), ('/m/b/', 'B')");
    records.Data1.Refresh();
    // The test matches the whole Album text with letter case counted, so "B" finds only the record
    // stored as "B", not the tail of "A - B".
    EXPECT_TRUE(albums::isCatalogued(records, "A - B"));
    EXPECT_TRUE(albums::isCatalogued(records, "B"));
    EXPECT_FALSE(albums::isCatalogued(records, "a - b"));
    EXPECT_FALSE(albums::isCatalogued(records, "C - B"));
    // A name holding a quote is looked up like any other and simply is not found.
    EXPECT_FALSE(albums::isCatalogued(records, "O'Brien - B"));
}

// The grid opens the first album of a name, and shows a relative folder under the music folder.
TEST_F(NewAlbumTest, TheFolderOfANameIsTheFirstCataloguedUnderTheWholeName)
{
    // The music folder setting is what a stored path beginning with "\" is resolved against.
    Module1::writesetting(settingkeys::PathToMusic, music());
    executeSql(catalogue, "INSERT INTO songs (Path, Album) VALUES ('\\A - B/', 'A - B'), ('/m/second/', 'A - B'), "
                          "('/m/o/', 'O''Brien - B'), ('/m/b/', 'B')");
    records.Data1.Refresh();
    // Of the two "A - B" records, the first one stored wins, and its relative path "\A - B/"
    // becomes a path inside the music folder.
    EXPECT_EQ(albums::folderNamed(records, "A - B"), music() + "/A - B/");
    EXPECT_EQ(albums::folderNamed(records, "O'Brien - B"), "/m/o/");
    // Letter case counts here too, so a name matching only when case is ignored gives no folder.
    EXPECT_EQ(albums::folderNamed(records, "a - b"), std::nullopt);
    EXPECT_EQ(albums::folderNamed(records, "X - B"), std::nullopt);
}

TEST_F(NewAlbumTest, JbIniNamesTheDefaultMusicFolder)
{
    const QString program = env.program();
    // With no jb.ini there is no default music folder.
    EXPECT_EQ(albums::jbIniMusicFolder(program), "");
    writeFile(program + "/jb.ini", "(Brisela default)\r\n");
    // The default line in parentheses stands for the program's own Music folder.
    EXPECT_EQ(albums::jbIniMusicFolder(program), program + "/Music");
    writeFile(program + "/jb.ini", "/srv/müsic\r\nsecond line\r\n");
    // Only the first line is used, its CR LF is stripped, and non-ASCII letters are kept.
    EXPECT_EQ(albums::jbIniMusicFolder(program), "/srv/müsic");
    writeFile(program + "/jb.ini", "");
    EXPECT_EQ(albums::jbIniMusicFolder(program), "");
}

} // namespace
