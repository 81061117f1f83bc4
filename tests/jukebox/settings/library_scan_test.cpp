// The library scan on folder trees made on disk, written into a real catalogue file through the
// main screen's album data control.
#include "jukebox/albums/new_album.h"
#include "jukebox/core/module1.h"
#include "jukebox/settings/library_scan.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/qt_printers.h"
#include "tests/support/sqlite_files.h"
#include "tests/support/temp_environment.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using libraryscan::Layout;

// Every test starts from a fresh temporary environment with an emptied copy of the template
// catalogue. The music root is stored as PathToMusic before MainRecords opens the file.
struct LibraryScan : ::testing::Test {
    TempEnvironment env;
    QString catalogue;
    QString root;
    std::unique_ptr<MainRecords> records;
    libraryscan::Records scans; // one opening of the settings screen

    void SetUp() override
    {
        catalogue = env.briselaData() + "/tracks.jkd";
        QDir().mkpath(env.briselaData());
        ASSERT_TRUE(QFile::copy(BRISELA_TEMPLATE_CATALOGUE, catalogue));
        QFile::setPermissions(catalogue, QFile::ReadOwner | QFile::WriteOwner);
        // With the table emptied, every row a test sees was written by that test.
        ASSERT_TRUE(executeSql(catalogue, "DELETE FROM songs"));
        root = env.music() + "/Library";
        QDir().mkpath(root);
        // Relative catalogue paths such as '\A/One/' resolve against this setting; the last
        // catalogue-look test shows them moving when it changes.
        Module1::writesetting(settingkeys::PathToMusic, root);
        openRecords();
    }
    // Every test here writes settings through Module1, so its shared state is reset after each
    // one.
    void TearDown() override { Module1::resetShared(); }

    // Tests call this again after changing the file with executeSql, so the control reads the rows
    // that were written outside it.
    void openRecords()
    {
        records = std::make_unique<MainRecords>();
        records->Data1.setDatabaseName(catalogue);
        ASSERT_TRUE(records->Data1.Refresh());
    }

    // Files are judged by name alone. Text content under an audio extension still makes its folder
    // an album.
    void file(const QString& relative) const { writeFile(root + "/" + relative, "not really music"); }
    // Folders end with a slash, the same form the Path column stores.
    QString folder(const QString& relative) const { return root + "/" + relative + "/"; }

    QString covers() const { return env.program() + "/files/covers"; }

    // As the scan panel scans: the catalogue's folders read first, then the walk, then the write.
    libraryscan::Records::Written scan(Layout layout, bool rebuild, bool centralCovers = false)
    {
        // EXPECT is used instead of ASSERT because the function returns a value. On a failure the
        // write still goes ahead, with empty lists, and the caller's own checks then fail. The
        // walk's callback always returns true, so it never cancels.
        const auto catalogued = libraryscan::cataloguedFolders(*records);
        EXPECT_TRUE(catalogued);
        const auto walked = libraryscan::walk(root, catalogued.value_or(QSet<QString>{}), [](const QString&) { return true; });
        EXPECT_TRUE(walked);
        return scans.write(*records, walked ? walked->albums : std::vector<libraryscan::FoundAlbum>{}, layout,
                           rebuild, centralCovers, covers());
    }

    // Every record: folder, album, artist, then picture, genre and count as SQL shows them.
    QStringList rows() const
    {
        // quote() tells an empty text ('') apart from NULL, which shows whether a field was
        // written empty or left unset.
        return queryColumn(catalogue, "SELECT Path || ' | ' || ifnull(Album, 'NULL') || ' | ' || ifnull(Artist, 'NULL') "
                                      "|| ' | ' || quote(Picture) || ' | ' || quote(Track) || ' | ' || quote(TrackNo) "
                                      "FROM songs ORDER BY ID");
    }
    QString row(const QString& relative, const QString& rest) const
    {
        // An empty relative name stands for the root itself; folder("") would give root + "//".
        return (relative.isEmpty() ? root + "/" : folder(relative)) + " | " + rest;
    }
};

// A tree with what the rules turn on: several audio files and a picture in one folder, an upper-case
// audio name, a hidden folder, an album with an album below it, pictures of three kinds, a folder
// without audio, and an audio file in the root itself.
void makeRuleTree(const LibraryScan& t)
{
    // Only five folders should become albums: the root (because of loose.wav), Artist/Album, Only
    // Wma (matched despite its upper-case extension), Pictures and Bonus. The hidden folder and
    // the folders that hold only text stay out.
    for (const char* name : {"Artist/Album/02 Two.mp3", "Artist/Album/01 One.mp3", "Artist/Album/03.ogg",
                             "Artist/Album/notes.txt", "Artist/Only Wma/TRACK01.WMA", "Artist/Pictures/01.flac",
                             "Artist/Pictures/c.png", "Artist/Album/Bonus/01.m4a", ".hidden/Secret/01.mp3",
                             "Empty Artist/No Music/readme.txt", "loose.wav"})
        t.file(name);
    writeFile(t.folder("Artist/Album") + "cover.jpg", "picture");
    writeFile(t.folder("Artist/Pictures") + "b.JPG", "picture");
    writeFile(t.folder("Artist/Pictures") + "a.gif", "picture");
    // This dot-named picture would sort first among the Pictures folder's images, so the expected
    // 'a.gif' shows that hidden files are skipped when a picture is chosen.
    writeFile(t.folder("Artist/Pictures") + ".x.bmp", "hidden picture");
}

TEST_F(LibraryScan, NestedAndFlatScansMakeTheRecordsOfTheRules)
{
    makeRuleTree(*this);
    const QString music = QDir(env.music()).dirName();
    struct Case {
        Layout layout;
        QStringList expected;
    };
    // Nested names are "parent, folder" with the parent as artist; for the root that is the music
    // folder's name followed by ", Library". Flat names are the folder alone. A folder without a
    // picture gets '' rather than NULL.
    const Case cases[] = {
        {Layout::Nested,
         {row("", music + ", Library | " + music + " | '' | NULL | NULL"),
          row("Artist/Album", "Artist, Album | Artist | 'cover.jpg' | NULL | NULL"),
          row("Artist/Only Wma", "Artist, Only Wma | Artist | '' | NULL | NULL"),
          row("Artist/Pictures", "Artist, Pictures | Artist | 'a.gif' | NULL | NULL"),
          row("Artist/Album/Bonus", "Album, Bonus | Album | '' | NULL | NULL")}},
        // A rebuild over the records just made: an album without a count comes back with 0.
        {Layout::Flat,
         {row("", "Library | " + music + " | '' | NULL | 0"),
          row("Artist/Album", "Album | Artist | 'cover.jpg' | NULL | 0"),
          row("Artist/Only Wma", "Only Wma | Artist | '' | NULL | 0"),
          row("Artist/Pictures", "Pictures | Artist | 'a.gif' | NULL | 0"),
          row("Artist/Album/Bonus", "Bonus | Album | '' | NULL | 0")}},
    };
    // Rows ordered by ID give the write order: the root first, then folders in name order, with
    // Bonus after its parent's siblings.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout == Layout::Nested ? "nested" : "flat");
        ASSERT_TRUE(scan(c.layout, true).ok);
        EXPECT_EQ(rows(), c.expected);
        EXPECT_EQ(scans.foundCount(), 5);
    }
    // firstAudio is the first audio file by name: "01 One.mp3" beats "02 Two.mp3" and "03.ogg"
    // although "02 Two.mp3" was created first.
    const auto walked = libraryscan::walk(root, {}, [](const QString&) { return true; });
    ASSERT_TRUE(walked);
    QStringList firstAudio;
    for (const auto& album : walked->albums)
        firstAudio << album.firstAudio;
    EXPECT_EQ(firstAudio, QStringList({root + "/loose.wav", folder("Artist/Album") + "01 One.mp3",
                                       folder("Artist/Only Wma") + "TRACK01.WMA", folder("Artist/Pictures") + "01.flac",
                                       folder("Artist/Album/Bonus") + "01.m4a"}));
}

TEST_F(LibraryScan, NamesAtTheTopOfTheFileSystem)
{
    // The parent of "/" and of "/Music/" is empty, so the nested name keeps its comma with nothing
    // in front of it. The flat name keeps the folder's own dash unsplit.
    EXPECT_EQ(libraryscan::albumName(Layout::Nested, "/"), ", ");
    EXPECT_EQ(libraryscan::albumName(Layout::Nested, "/Music/"), ", Music");
    EXPECT_EQ(libraryscan::albumName(Layout::Flat, "/Music/Artist - Album/"), "Artist - Album");
    EXPECT_EQ(libraryscan::parentName("/Music/Artist - Album/"), "Music");
}

// A central cover is copied into the covers folder as "<album>.jpg", replacing any older file of
// that name, and Picture names the copy. An album without a cover gets its bare album name and no
// file.
TEST_F(LibraryScan, CentralCoversAreCopiesNamedAfterTheAlbum)
{
    file("Artist/Album/01.mp3");
    writeFile(folder("Artist/Album") + "cover.jpg", "the cover");
    file("Artist/Bare/01.mp3");
    const QString covers = env.program() + "/files/covers";
    writeFile(covers + "/Artist, Album.jpg", "an older copy");

    ASSERT_TRUE(scan(Layout::Nested, true, true).ok);
    EXPECT_EQ(rows(), QStringList({row("Artist/Album", "Artist, Album | Artist | 'Artist, Album.jpg' | NULL | NULL"),
                                   row("Artist/Bare", "Artist, Bare | Artist | 'Artist, Bare' | NULL | NULL")}));
    EXPECT_EQ(readFile(covers + "/Artist, Album.jpg"), "the cover");
    EXPECT_EQ(QDir(covers).entryList(QDir::Files), QStringList{"Artist, Album.jpg"});
}

// The name-ordered rows show the rules. A/One takes Jazz 7 from its exact folder, and the "a/one"
// row, which differs only in letter case, is dropped. The relative '\A/Two/' matches A/Two and
// gives Folk 3. A/Three's NULL count comes back as 0. A/Renamed Now matches no old folder, so it
// stays NULL NULL.
TEST_F(LibraryScan, RebuildCarriesCountsAndGenresOverByExactFolder)
{
    for (const char* name : {"A/One/01.mp3", "A/Two/01.mp3", "A/Three/01.mp3", "A/Renamed Now/01.mp3"})
        file(name);
    // The old catalogue: a count and genre each, one relative folder, one empty count, one folder
    // since renamed, one in another letter case.
    ASSERT_TRUE(executeSql(catalogue, QString("INSERT INTO songs (Path, Album, Track, TrackNo) VALUES "
                                              "('%1', 'Old One', 'Jazz', 7), ('\\A/Two/', 'Old Two', 'Folk', 3), "
                                              "('%2', 'Old Three', NULL, NULL), ('%3', 'Renamed', 'Blues', 9), "
                                              "('%4', 'Case', 'Soul', 4)")
                                          .arg(folder("A/One"), folder("A/Three"), folder("A/Renamed Before"),
                                               folder("a/one"))));
    openRecords();
    ASSERT_TRUE(scan(Layout::Nested, true).ok);
    EXPECT_EQ(rows(), QStringList({row("A/One", "A, One | A | '' | 'Jazz' | 7"),
                                   row("A/Renamed Now", "A, Renamed Now | A | '' | NULL | NULL"),
                                   row("A/Three", "A, Three | A | '' | NULL | 0"),
                                   row("A/Two", "A, Two | A | '' | 'Folk' | 3")}));

    // Plays since: the next rebuild carries today's counts, not those the first one remembered.
    ASSERT_TRUE(executeSql(catalogue, QString("UPDATE songs SET TrackNo = 12 WHERE Path = '%1'").arg(folder("A/One"))));
    ASSERT_TRUE(scan(Layout::Nested, true).ok);
    // Ordered by Path: One keeps the 12 written since. Renamed Now is now carried over from its
    // NULL count, so it shows 0, like Three. Two keeps 3.
    EXPECT_EQ(queryColumn(catalogue, "SELECT TrackNo FROM songs ORDER BY Path"), QStringList({"12", "0", "0", "3"}));
}

TEST_F(LibraryScan, AdditionAddsOnlyFoldersNotCataloguedYet)
{
    file("A/One/01.mp3");
    ASSERT_TRUE(executeSql(catalogue, "INSERT INTO songs (Path, Album, TrackNo) VALUES ('\\A/One/', 'Kept', 5)"));
    openRecords();
    // Addition is the false rebuild flag. The relative '\A/One/' counts as already catalogued, so
    // its row stays untouched and nothing is added.
    ASSERT_TRUE(scan(Layout::Flat, false).ok);
    EXPECT_EQ(queryColumn(catalogue, "SELECT Album || ' ' || TrackNo FROM songs"), QStringList{"Kept 5"})
        << "nothing new: nothing added";
    EXPECT_EQ(scans.foundCount(), 0);

    file("A/Two/01.mp3");
    ASSERT_TRUE(scan(Layout::Flat, false).ok);
    EXPECT_EQ(queryColumn(catalogue, "SELECT Album FROM songs ORDER BY ID"), QStringList({"Kept", "Two"}));
    EXPECT_EQ(scans.foundCount(), 1);
}

TEST_F(LibraryScan, AFailedWriteKeepsTheOldCatalogueAndTheOldCovers)
{
    file("A/Fine/01.mp3");
    writeFile(folder("A/Fine") + "cover.jpg", "the new cover");
    file("A/Zed/01.mp3");
    writeFile(covers() + "/A, Fine.jpg", "an older copy");
    // The trigger aborts the insert for 'A, Zed', which comes after 'A, Fine' in name order. A
    // rollback therefore has to undo a row that was already written.
    ASSERT_TRUE(executeSql(catalogue, "INSERT INTO songs (Path, Album, TrackNo) VALUES ('/old/', 'Old', 2);"
                                      "CREATE TRIGGER refuse BEFORE INSERT ON songs WHEN NEW.Album = 'A, Zed' "
                                      "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    openRecords();
    const auto written = scan(Layout::Nested, true, true);
    EXPECT_FALSE(written.ok);
    EXPECT_TRUE(written.problem.contains("refused")) << written.problem.toStdString();
    // The whole write is undone: the old row remains, nothing counts as found, the staging folder
    // is gone and the older cover copy was not replaced.
    EXPECT_EQ(rows(), QStringList({"/old/ | Old | NULL | NULL | NULL | 2"}));
    EXPECT_EQ(scans.foundCount(), 0);
    EXPECT_EQ(QDir(covers()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"A, Fine.jpg"});
    EXPECT_EQ(readFile(covers() + "/A, Fine.jpg"), "an older copy");
}

TEST_F(LibraryScan, ACoverThatCannotBeWrittenIsReportedAndItsRecordNamesNone)
{
    file("A/Big/01.mp3");
    writeFile(folder("A/Big") + "cover.jpg", QByteArray(64 * 1024, 'x'));
    file("A/Small/01.mp3");
    writeFile(folder("A/Small") + "cover.jpg", "small");
    // Declared outside the block so the size limit ends before the checks read files.
    libraryscan::Records::Written written;
    {
        FileSizeLimit full(48 * 1024); // the catalogue still fits, the big cover no more
        written = scan(Layout::Nested, true, true);
    }
    // A cover that cannot be copied does not fail the write. It is listed in unwrittenCovers as
    // its file name followed by the reason, and its record takes the bare album name, just as an
    // album without a cover does.
    ASSERT_TRUE(written.ok) << written.problem.toStdString();
    ASSERT_EQ(written.unwrittenCovers.size(), 1);
    EXPECT_TRUE(written.unwrittenCovers[0].startsWith("A, Big.jpg (")) << written.unwrittenCovers[0].toStdString();
    EXPECT_EQ(rows(), QStringList({row("A/Big", "A, Big | A | 'A, Big' | NULL | NULL"),
                                   row("A/Small", "A, Small | A | 'A, Small.jpg' | NULL | NULL")}));
    EXPECT_EQ(QDir(covers()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"A, Small.jpg"});
}

TEST_F(LibraryScan, MissingOrUnreadableRootIsNamed)
{
    writeFile(root + "/plain.txt", "x");
    // rootProblem trims blanks before judging, so a padded real folder gives no problem and a
    // blank one counts as no folder at all.
    EXPECT_TRUE(libraryscan::rootProblem(root + "/nowhere")->contains("does not exist"));
    EXPECT_TRUE(libraryscan::rootProblem(root + "/plain.txt")->contains("is not a folder"));
    EXPECT_TRUE(libraryscan::rootProblem("  ")->contains("no music folder"));
    EXPECT_EQ(libraryscan::rootProblem(" " + root + " "), std::nullopt);
    if (geteuid() != 0) { // root reads any folder
        QDir().mkpath(root + "/locked");
        ::chmod(QFile::encodeName(root + "/locked").constData(), 0);
        EXPECT_TRUE(libraryscan::rootProblem(root + "/locked")->contains("cannot be read"));
        ::chmod(QFile::encodeName(root + "/locked").constData(), 0700);
    }
}

TEST_F(LibraryScan, AlbumsMadeUnderHiddenNamesSurviveARebuildAndOtherHiddenFoldersStayUnentered)
{
    // Album creation, flat and nested, under names that begin with ".".
    const QString track = env.music() + "/Elsewhere/01 Hold On Loosely.mp3";
    writeFile(track, "x");
    struct Made {
        const char* artist;
        const char* album;
        bool nested;
    };
    for (const Made& made : {Made{".38 Special", "Live", false}, Made{".38 Special", "Studio", true}}) {
        const auto folders = albums::foldersFor(root, made.artist, made.album, made.nested);
        ASSERT_TRUE(folders);
        ASSERT_TRUE(albums::createAlbum(*records, *folders, made.artist, made.album, {track}));
    }
    // Giving both new records a count and a genre shows that they carry over; '/gone/' is a
    // catalogued folder that no walk will find.
    ASSERT_TRUE(executeSql(catalogue, "UPDATE songs SET TrackNo = 7, Track = 'Rock';"
                                      "INSERT INTO songs (Path, Album, TrackNo) VALUES ('/gone/', 'Gone', 3)"));
    openRecords();
    // What the hidden-name rule is for: a trash folder, a repository, a hidden folder beside an album.
    for (const char* name : {".Trash-1000/files/Deleted/01.mp3", ".git/objects/01.mp3", ".38 Special/.cache/01.mp3"})
        file(name);

    const auto catalogued = libraryscan::cataloguedFolders(*records);
    ASSERT_TRUE(catalogued);
    // Passing the catalogued folders lets the walk reach the two albums under dot names. The three
    // new dot folders are not catalogued and stay unentered.
    const auto walked = libraryscan::walk(root, *catalogued, [](const QString&) { return true; });
    ASSERT_TRUE(walked);
    // Only '/gone/' is missing, so both dot-named albums were found. In the flat layout, the album
    // made directly under the root takes the root's name, Library, as its artist.
    EXPECT_EQ(libraryscan::notFound(*catalogued, walked->albums), QStringList{"/gone/"});
    ASSERT_TRUE(scans.write(*records, walked->albums, Layout::Flat, true, false, covers()).ok);
    EXPECT_EQ(rows(), QStringList({row(".38 Special - Live", ".38 Special - Live | Library | '' | 'Rock' | 7"),
                                   row(".38 Special/Studio", "Studio | .38 Special | '' | 'Rock' | 7")}));
}

TEST_F(LibraryScan, FoldersAreWalkedInNameOrderWithoutLetterCaseTiesInExactOrder)
{
    // Plain names beside others: text beyond the first plane (a surrogate pair) comes before the
    // full-width letters, as QString orders them, though their UTF-8 bytes would not.
    const QStringList inOrder = {"_x", "a", "a b", "Ab", "aB", "ab", "B", "b", "E", "f", "Z", "\u00e9",
                                 QString::fromUtf8("\xf0\x9f\x98\x80"), "\uff21"};
    for (const QString& name : inOrder)
        file(name + "/01.mp3");
    const auto walked = libraryscan::walk(root, {}, [](const QString&) { return true; });
    ASSERT_TRUE(walked);
    QStringList folders;
    for (const auto& album : walked->albums)
        folders << libraryscan::folderName(album.folder);
    EXPECT_EQ(folders, inOrder);
}

TEST_F(LibraryScan, ALookAtTheCatalogueSeesTheChangesSinceTheLast)
{
    ASSERT_TRUE(executeSql(catalogue, "INSERT INTO songs (Path, Album, Track, TrackNo) VALUES "
                                      "('/a/', 'A', 'Jazz', 1), ('/b/', 'B', NULL, NULL), ('/a/', 'A again', 'Folk', 2)"));
    openRecords();
    libraryscan::CataloguedAlbums looks;
    // Gives "none" when the look fails or does not know the folder. Otherwise it gives the count
    // and genre joined by a space.
    const auto remembered = [&](const QString& folder) {
        const auto albums = looks.remembered(*records);
        if (!albums || !albums->contains(folder))
            return QString("none");
        return albums->value(folder).playCount + " " + albums->value(folder).genre;
    };
    EXPECT_EQ(looks.folders(*records), QSet<QString>({"/a/", "/b/"}));
    EXPECT_EQ(remembered("/a/"), "2 Folk") << "the last record of a folder, the first a rebuild deletes";
    // A NULL count reads as "0" and a NULL genre as empty text.
    EXPECT_EQ(remembered("/b/"), "0 ");

    // A play count stored through the program's own connection, an album added by another program.
    ASSERT_TRUE(records->Data1.database().Execute("UPDATE songs SET TrackNo = 5 WHERE Path = '/b/'"));
    // The look is asked again without reopening MainRecords and still sees a count written through
    // the program's own connection.
    EXPECT_EQ(remembered("/b/"), "5 ");
    ASSERT_TRUE(executeSql(catalogue, "INSERT INTO songs (Path, Album) VALUES ('\\C/', 'C')"));
    // The relative '\C/' is resolved against the stored music folder at the moment of looking.
    EXPECT_EQ(looks.folders(*records), QSet<QString>({"/a/", "/b/", root + "/C/"}));
    // Another music folder moves the folders kept relative to it.
    Module1::writesetting(settingkeys::PathToMusic, "/elsewhere");
    EXPECT_EQ(looks.folders(*records), QSet<QString>({"/a/", "/b/", "/elsewhere/C/"}));
}

TEST_F(LibraryScan, LinksThatLeadBackEndTheWalk)
{
    file("A/One/01.mp3");
    // "up" inside A/One leads back to A, "again" leads to the root and B leads to A/One; the
    // dangling link leads nowhere. None of these may cause a loop or a second album.
    ASSERT_EQ(::symlink("..", QFile::encodeName(folder("A/One") + "up").constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(root).constData(), QFile::encodeName(root + "/again").constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(folder("A/One")).constData(), QFile::encodeName(root + "/B").constData()), 0);
    ASSERT_EQ(::symlink("nowhere", QFile::encodeName(root + "/dangling.mp3").constData()), 0);
    const auto walked = libraryscan::walk(root, {}, [](const QString&) { return true; });
    ASSERT_TRUE(walked);
    // B is met before A/One in the breadth-first walk; A/One is then the folder seen before.
    ASSERT_EQ(walked->albums.size(), 1u);
    EXPECT_EQ(walked->albums[0].folder, folder("B"));
}

TEST_F(LibraryScan, HostileNamesScanAsTheyAreOrArePassedOverWithANote)
{
    const QStringList names = {"It's \"Quoted\"", "100% Pure", "#1 Hits", "Café Ñandú", "Robert'); DROP TABLE songs;--"};
    for (const QString& name : names)
        file("Artist/" + name + "/01 It's.mp3");
    // The raw bytes are not valid text, so the folder and its file are made through POSIX calls on
    // byte paths rather than through QString.
    const QByteArray badName = QFile::encodeName(root + "/Artist/") + "Bad \xff\xfe Name";
    ASSERT_EQ(::mkdir(badName.constData(), 0700), 0);
    ASSERT_EQ(::close(::open((badName + "/01.mp3").constData(), O_CREAT | O_WRONLY, 0600)), 0);

    const auto walked = libraryscan::walk(root, {}, [](const QString&) { return true; });
    ASSERT_TRUE(walked);
    // The undecodable folder is noted once and left out; every other name is written as plain
    // text, quotes and SQL-like text included.
    EXPECT_EQ(walked->unreadableNames.size(), 1);
    ASSERT_TRUE(scans.write(*records, walked->albums, Layout::Nested, true, false, env.program() + "/files/covers").ok);
    QStringList expected;
    for (const QString& name : names)
        expected << "Artist, " + name;
    // Rows are written in walk order, which matches a case-insensitive sort of the album names.
    expected.sort(Qt::CaseInsensitive);
    EXPECT_EQ(queryColumn(catalogue, "SELECT Album FROM songs ORDER BY ID"), expected);
    // The accented folder is stored exactly once, under the same path the test built.
    EXPECT_EQ(queryValue(catalogue, "SELECT count(*) FROM songs WHERE Path = '" + folder("Artist/Café Ñandú") + "'").toInt(), 1);
    ::unlink((badName + "/01.mp3").constData()); // a name the temporary folder cannot remove
    ::rmdir(badName.constData());
}

TEST_F(LibraryScan, ACancelledWalkGivesNothing)
{
    file("A/One/01.mp3");
    file("A/Two/01.mp3");
    int yields = 0;
    // The callback returns false on its third call. The walk then gives back nothing, and calls it
    // no more, as yields stays at 3.
    EXPECT_FALSE(libraryscan::walk(root, {}, [&](const QString&) { return ++yields < 3; }));
    EXPECT_EQ(yields, 3);
}

TEST_F(LibraryScan, DoneTextDropsTheFraction)
{
    // 3999 gives 3 seconds, not 4: the fraction is cut off, not rounded.
    EXPECT_EQ(libraryscan::doneText(3999, 12), "Done! Time taken: 3 seconds.    Music folders found: 12");
}

} // namespace
