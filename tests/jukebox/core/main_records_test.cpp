/*
 * Exercises MainRecords on a copy of the catalogue. Data1 is bound to the songs table and fills
 * the album text boxes, while Text12, Text2 and Text14 show the opts row. The tests cover what the
 * boxes show, how a folder written with backslashes is expanded under Path to Music and written
 * back, how saveState collapses opts into one row or leaves it alone on failure, and how albums
 * with quotes, wildcards and accents are stored, sorted and found exactly.
 */
#include "tests/jukebox/core/catalogue_fixture.h"

#include "jukebox/core/main_records.h"
#include "platform/jet/database.h"

namespace {

struct MainRecordsTest : CatalogueFixture {
    MainRecords records;

    // Both data controls must be pointed at the catalogue and refreshed after the test has written
    // its rows, so that the boxes show those rows.
    void open()
    {
        records.Data1.setDatabaseName(Module1::dbpath);
        records.Data2.setDatabaseName(Module1::dbpath);
        records.Data1.Refresh();
        records.Data2.Refresh();
    }
    void setOpts(const QString& rows)
    {
        // An empty rows string leaves opts with no row at all, a case saveState must still handle.
        executeSql(catalogue, "DELETE FROM opts;" + (rows.isEmpty() ? QString() : "INSERT INTO opts VALUES " + rows));
    }
};

TEST_F(MainRecordsTest, BoundBoxesShowTheCurrentAlbumAndTheSavedState)
{
    executeSql(catalogue, "INSERT INTO songs (Path, Album, Artist, Picture, Track, TrackNo, Probability) VALUES"
                          " ('/music/Blue/', 'Blue', 'Joni', 'folder.jpg', 'Folk', 12, 'True');"
                          "UPDATE opts SET folders = '35', formtext = 'True', formcolor = 'jukebox'");
    open();
    const MainRecords& r = records;
    EXPECT_EQ((QStringList{r.BText1.Text(), r.BText6.Text(), r.bText7.Text(), r.bText9.Text(), r.bText11.Text(),
                           r.genretext.Text(), r.Text6.Text(), r.bText16.Text()}),
              (QStringList{"/music/Blue/", "Blue", "1", "folder.jpg", "Joni", "Folk", "12", "True"}));
    EXPECT_EQ((QStringList{r.Text12.Text(), r.Text2.Text(), r.Text14.Text()}), (QStringList{"35", "True", "jukebox"}));
}

TEST_F(MainRecordsTest, RelativeAlbumFoldersAreExpandedUnderPathToMusic)
{
    struct Case {
        const char* root;
        QString text;
        QString expected;
    };
    // A folder that starts with a backslash is relative: it is joined to Path to Music with one
    // slash between them, and both kinds of separator become '/'. Anything else, including the
    // empty text, is kept as given.
    const std::vector<Case> cases{
        {"/srv/music", "\\Some Album\\", "/srv/music/Some Album/"},
        {"/srv/music/", "\\Some Album/", "/srv/music/Some Album/"},
        {"/srv/music", "\\Artist\\Album\\", "/srv/music/Artist/Album/"},
        // An absolute Linux folder is never relative.
        {"/srv/music", "/home/me/Other/", "/home/me/Other/"},
        {"/srv/music", "Other/", "Other/"},
        {"/srv/music", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Module1::writesetting(settingkeys::PathToMusic, c.root);
        records.BText1.setText(c.text);
        EXPECT_EQ(records.BText1.Text(), c.expected);
    }
}

TEST_F(MainRecordsTest, RelativeFolderOfAStoredAlbumIsShownExpandedAndStoredSo)
{
    // The first row is relative, so moving on to the second makes the first be written back in
    // expanded form.
    executeSql(catalogue, "INSERT INTO songs (Path, Album) VALUES ('\\Sample Album/', 'Sample'), ('/abs/', 'Other')");
    open();
    // Path to Music has its default: the music folder's Brisela/Music.
    EXPECT_EQ(records.BText1.Text(), env.music() + "/Brisela/Music/Sample Album/");

    // Leaving the record stores the absolute folder, which the play count then finds.
    records.Data1.Recordset().MoveNext();
    EXPECT_EQ(records.BText1.Text(), "/abs/");
    EXPECT_EQ(stored("SELECT Path FROM songs WHERE Album = 'Sample'"), env.music() + "/Brisela/Music/Sample Album/");
}

TEST_F(MainRecordsTest, SavedStateIsRewrittenAsOneRow)
{
    struct Case {
        const char* what;
        QString before;
        int volume;
        bool addrandomsongs, jukeboxon;
        const char* after;
    };
    // However many opts rows there were, one row remains: the volume, then True or False for
    // addrandomsongs, then 'jukebox' only when jukeboxon is set; 35, true, true gives
    // 35|True|jukebox.
    const std::vector<Case> cases{
        {"three rows", "('10', 'True', ''), ('20', 'False', 'jukebox'), ('30', '', '')", 35, true, true,
         "35|True|jukebox"},
        {"no row", "", 100, false, false, "100|False|"},
        {"one row", "('50', 'False', '')", 0, false, true, "0|False|jukebox"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setOpts(c.before);
        open();
        EXPECT_TRUE(records.saveState(c.volume, c.addrandomsongs, c.jukeboxon));
        EXPECT_EQ(queryColumn(catalogue, "SELECT folders || '|' || formtext || '|' || formcolor FROM opts"),
                  QStringList{c.after});
        EXPECT_EQ(records.Text12.Text(), QString::number(c.volume));
    }
}

TEST_F(MainRecordsTest, FailedSavedStateRewriteKeepsTheRowsThereWere)
{
    setOpts("('10', 'True', ''), ('20', 'False', 'jukebox')");
    // The trigger makes every insert into opts fail, so the rewrite must leave both old rows in
    // place, and Text12 still shows the first row's 10.
    executeSql(catalogue, "CREATE TRIGGER full_disk BEFORE INSERT ON opts BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    open();
    EXPECT_FALSE(records.saveState(80, true, true));
    EXPECT_EQ(queryColumn(catalogue, "SELECT folders || formcolor FROM opts"), (QStringList{"10", "20jukebox"}));
    EXPECT_EQ(records.Text12.Text(), "10");

    // Without a catalogue there is nothing to save and nothing breaks.
    QFile::remove(catalogue);
    // With the catalogue file gone, saveState returns false and must not create a file in its
    // place.
    MainRecords unopened;
    unopened.Data2.setDatabaseName(catalogue);
    unopened.Data2.Refresh();
    EXPECT_FALSE(unopened.saveState(80, true, true));
    EXPECT_FALSE(QFile::exists(catalogue));
}

TEST_F(MainRecordsTest, AlbumsAddedThroughData1StoreSortAndFindExactly)
{
    // The names are chosen so that only an exact match will do: 100% Hits and 100_ Hits, and abba
    // and ABBA, must each find only their own row.
    const QStringList names{"O'Brien's Best", "100% Hits", "100_ Hits", "Songs; Vol. 2", "\"Quoted\" Live",
                            "Ólafur Arnalds", "abba", "ABBA", "Zoë", "Édith Piaf"};
    open();
    for (const QString& name : names) {
        ASSERT_TRUE(records.Data1.Recordset().AddNew());
        records.BText1.setText("/music/" + name + "/");
        records.BText6.setText(name);
        records.bText11.setText("Artist of " + name);
        ASSERT_TRUE(records.Data1.UpdateRecord()) << records.Data1.error().description.toStdString();
    }

    jet::Database db = jet::OpenDatabase(Module1::dbpath);
    QStringList listed;
    for (jet::Recordset rs = db.OpenRecordset("SELECT Album FROM songs " + catalogue::albumOrder); !rs.IsEOF();
         rs.MoveNext())
        listed << rs.Fields("Album").toString();
    // The expected order ignores case and accents, so Édith Piaf follows ABBA and Ólafur Arnalds
    // follows O'Brien's Best.
    EXPECT_EQ(listed, (QStringList{"\"Quoted\" Live", "100_ Hits", "100% Hits", "abba", "ABBA", "Édith Piaf",
                                   "O'Brien's Best", "Ólafur Arnalds", "Songs; Vol. 2", "Zoë"}));

    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(records.Data1.Recordset().FindFirst("Album", name));
        ASSERT_FALSE(records.Data1.Recordset().NoMatch());
        EXPECT_EQ(records.BText6.Text(), name);
        EXPECT_EQ(records.BText1.Text(), "/music/" + name + "/");
        const QString id = records.bText7.Text();
        // Each album is found by name, then by its ID after going back to the first record, then
        // by its folder, and every lookup must land on the same record.
        records.Data1.Recordset().MoveFirst();
        ASSERT_TRUE(records.Data1.Recordset().FindFirst("ID", id));
        EXPECT_EQ(records.BText6.Text(), name);
        ASSERT_TRUE(records.Data1.Recordset().FindFirst("Path", "/music/" + name + "/"));
        EXPECT_EQ(records.bText7.Text(), id);
    }
}

} // namespace
