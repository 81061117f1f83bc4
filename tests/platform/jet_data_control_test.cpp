/*
 * Tests a data control that binds text boxes to the fields of one table in a SQLite catalogue and
 * moves, finds, adds, deletes and saves records through its recordset. The fixture writes a
 * catalogue of three songs and three opts rows, binds boxes to the control and refreshes it so the
 * first record shows. Each test then drives the control and checks two things: what the boxes show
 * and what SQLite actually stored, read back with queryColumn. Boxes are bound before Refresh
 * fills them, and edits made with setText reach the file only through UpdateRecord, Update or a
 * move.
 */
#include "platform/jet/bound_text.h"
#include "platform/jet/data_control.h"
#include "tests/platform/jet_test_schema.h"
#include "tests/support/qt_printers.h"
#include "tests/support/sqlite_files.h"
#include "tests/support/temp_environment.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Members are built in declaration order, so the temporary root exists before createDatabase
// writes the catalogue, and Data1 exists before any box binds to it.
struct JetDataControlTest : ::testing::Test {
    TempEnvironment env;
    // The three songs get IDs 1, 2 and 3, which the tests rely on: ID 1 is "ABBA", ID 2 is
    // "O'Brien" (the doubled quote stores one) and ID 3 is "abba", with NULL Track and
    // Probability.
    QString catalogue = createDatabase(
        env.root() + "/tracks.jkd",
        jetTestSchema
            + "INSERT INTO songs (Path, Album, Artist, Track, TrackNo, Probability) VALUES"
              " ('/m/a/', 'ABBA', 'Abba', 'Pop', 3, 'False'), ('/m/o/', 'O''Brien', 'Tim', 'Folk', NULL, 'True'),"
              " ('/m/x/', 'abba', 'Tribute', NULL, 0, NULL);"
              "INSERT INTO opts VALUES ('50', 'False', ''), ('60', 'True', 'jukebox'), ('70', 'False', '');");

    // The control names "Songs" while the rows are inserted into songs, and Refresh still
    // succeeds.
    jet::DataControl Data1{"Songs"};
    jet::BoundText path{Data1, "Path"};
    jet::BoundText album{Data1, "Album"};
    jet::BoundText id{Data1, "ID"};
    jet::BoundText genre{Data1, "Track"};
    jet::BoundText count{Data1, "TrackNo"};
    // The lower-case field name still binds to Probability; the first test reads "False" through
    // it.
    jet::BoundText skip{Data1, "probability"};
    jet::BoundText missing{Data1, "Picture"}; // a field this catalogue lacks

    void SetUp() override
    {
        Data1.setDatabaseName(catalogue);
        // A failed Refresh stops the test here and prints the control's error text.
        ASSERT_TRUE(Data1.Refresh()) << Data1.error().description.toStdString();
    }

    // Joins every value of the first column with commas, so a one-row query yields just its value,
    // e.g. "Disco:9".
    QString stored(const QString& sql) const { return queryColumn(catalogue, sql).join(','); }
};

TEST_F(JetDataControlTest, RefreshShowsTheFirstRecordInTheBoxes)
{
    EXPECT_EQ(path.Text(), "/m/a/");
    EXPECT_EQ(album.Text(), "ABBA");
    EXPECT_EQ(id.Text(), "1");
    EXPECT_EQ(count.Text(), "3");
    EXPECT_EQ(skip.Text(), "False");
    EXPECT_EQ(missing.Text(), "");
    EXPECT_FALSE(Data1.Recordset().IsBOF() || Data1.Recordset().IsEOF());
    EXPECT_EQ(Data1.Recordset().RecordCount(), 3);
}

TEST_F(JetDataControlTest, MovesWalkTheTableInItsOrder)
{
    jet::BoundRecordset& rs = Data1.Recordset();
    // Each step is one move, the value it should return, and the album and BOF/EOF flags expected
    // after it.
    struct Step {
        const char* what;
        std::function<bool()> run;
        bool ok;
        const char* album; // the box afterwards
        bool bof, eof;
    };
    // From record 1, two nexts reach "abba". A third next passes the end and returns true with EOF
    // set, while the boxes keep the last record. A fourth next fails. BOF behaves the same way
    // from the first record.
    const std::vector<Step> steps{
        {"next", [&] { return rs.MoveNext(); }, true, "O'Brien", false, false},
        {"next", [&] { return rs.MoveNext(); }, true, "abba", false, false},
        {"next past the last", [&] { return rs.MoveNext(); }, true, "abba", false, true},
        {"next at EOF", [&] { return rs.MoveNext(); }, false, "abba", false, true},
        {"previous from EOF", [&] { return rs.MovePrevious(); }, true, "abba", false, false},
        {"first", [&] { return rs.MoveFirst(); }, true, "ABBA", false, false},
        {"previous before the first", [&] { return rs.MovePrevious(); }, true, "ABBA", true, false},
        {"previous at BOF", [&] { return rs.MovePrevious(); }, false, "ABBA", true, false},
        {"next from BOF", [&] { return rs.MoveNext(); }, true, "ABBA", false, false},
        {"last", [&] { return rs.MoveLast(); }, true, "abba", false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(step.run(), step.ok);
        EXPECT_EQ(album.Text(), step.album);
        EXPECT_EQ(rs.IsBOF(), step.bof);
        EXPECT_EQ(rs.IsEOF(), step.eof);
        if (!step.ok) {
            // Every refused move reports NoCurrentRecord.
            EXPECT_EQ(Data1.error().number, jet::NoCurrentRecord);
        }
    }
}

TEST_F(JetDataControlTest, CursorIsLiveAgainstPlayCountsWrittenElsewhere)
{
    // The album stays current while the play count is raised by SQL on the program's own
    // connection and by another program.
    jet::Database direct = jet::OpenDatabase(catalogue);
    ASSERT_TRUE(direct.Execute("UPDATE songs SET TrackNo = TrackNo + 1 WHERE Path = ?", {"/m/a/"}));
    // The boxes do not re-read on their own; leaving the record and coming back shows the count of
    // 4.
    EXPECT_EQ(count.Text(), "3");
    Data1.Recordset().MoveNext();
    Data1.Recordset().MovePrevious();
    EXPECT_EQ(count.Text(), "4");

    executeSql(catalogue, "UPDATE songs SET TrackNo = 9 WHERE ID = 1");
    // Saving another field writes that field only: the newer count is kept, and the boxes show it.
    genre.setText("Disco");
    ASSERT_TRUE(Data1.UpdateRecord());
    // Only Track was edited, so only Track is written, and the outside count of 9 survives.
    EXPECT_EQ(stored("SELECT Track || ':' || TrackNo FROM songs WHERE ID = 1"), "Disco:9");
    EXPECT_EQ(count.Text(), "9");

    // A find re-reads the record as well.
    direct.Execute("UPDATE songs SET TrackNo = 10 WHERE ID = 1");
    Data1.Recordset().FindFirst("ID", 1);
    EXPECT_EQ(count.Text(), "10");
}

TEST_F(JetDataControlTest, MovingSavesTheEditedBoxesOnly)
{
    album.setText("ABBA Gold");
    executeSql(catalogue, "UPDATE songs SET TrackNo = 20, Artist = 'Someone' WHERE ID = 1");
    // The move saves the edited album but leaves the Artist and TrackNo written outside: "ABBA
    // Gold:Someone:20".
    ASSERT_TRUE(Data1.Recordset().MoveNext());
    EXPECT_EQ(stored("SELECT Album || ':' || Artist || ':' || TrackNo FROM songs WHERE ID = 1"),
              "ABBA Gold:Someone:20");

    // Setting a box back to what it shows writes nothing.
    executeSql(catalogue, "UPDATE songs SET Album = 'Changed' WHERE ID = 2");
    // Record 2's box already shows "O'Brien", so this is not an edit and the outside "Changed"
    // stays.
    album.setText("O'Brien");
    ASSERT_TRUE(Data1.UpdateRecord());
    EXPECT_EQ(stored("SELECT Album FROM songs WHERE ID = 2"), "Changed");
}

TEST_F(JetDataControlTest, NumbersInBoundBoxes)
{
    // Empty text in a numeric field stores NULL, and the box reads back empty.
    count.setText("");
    ASSERT_TRUE(Data1.UpdateRecord());
    EXPECT_EQ(stored("SELECT typeof(TrackNo) FROM songs WHERE ID = 1"), "null");
    EXPECT_EQ(count.Text(), "");

    count.setText("7");
    ASSERT_TRUE(Data1.UpdateRecord());
    // "7" is stored as an integer, not as text.
    EXPECT_EQ(stored("SELECT typeof(TrackNo) || ':' || TrackNo FROM songs WHERE ID = 1"), "integer:7");

    // Text that is no number fails, changes nothing, and keeps the control on its record.
    count.setText("seven");
    genre.setText("Rock");
    // The failed save also drops the genre edit: the stored value stays "Pop:7".
    EXPECT_FALSE(Data1.UpdateRecord());
    EXPECT_EQ(Data1.error().number, jet::TypeConversion);
    // The pending edit cannot be saved, so the move is refused and the control stays on record 1.
    EXPECT_FALSE(Data1.Recordset().MoveNext());
    EXPECT_EQ(album.Text(), "ABBA");
    EXPECT_EQ(stored("SELECT Track || ':' || TrackNo FROM songs WHERE ID = 1"), "Pop:7");
    // Refresh is the way out: the edit is dropped.
    EXPECT_FALSE(Data1.Refresh());
    EXPECT_EQ(count.Text(), "7");
    EXPECT_TRUE(Data1.Recordset().MoveNext());

    // The ID is the engine's: a box bound to it is never written.
    id.setText("99");
    ASSERT_TRUE(Data1.UpdateRecord());
    EXPECT_EQ(id.Text(), "2");
}

TEST_F(JetDataControlTest, FindFirstMatchesExactlyWithBoundValues)
{
    jet::BoundRecordset& rs = Data1.Recordset();
    struct Case {
        const char* field;
        QVariant value;
        const char* album; // the current album afterwards; nullptr for no match
    };
    // Every case starts from ID 2. Text "2" finds integer ID 2, and field names ignore case.
    // Values match exactly, so "Abba" finds neither "ABBA" nor "abba". Text that reads as SQL is
    // compared as a plain value and matches nothing.
    const std::vector<Case> cases{
        {"ID", QString("2"), "O'Brien"},
        {"ID", 3, "abba"},
        {"Album", QString("abba"), "abba"},
        {"album", QString("ABBA"), "ABBA"},
        {"Album", QString("O'Brien"), "O'Brien"},
        {"Path", QString("/m/x/"), "abba"},
        {"Album", QString("Abba"), nullptr},
        {"Album", QString("' OR '1'='1"), nullptr},
        {"ID", QString(""), nullptr},
        {"ID", QString("2 OR 1=1"), nullptr},
        {"ID", 42, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.toString().toStdString());
        ASSERT_TRUE(rs.FindFirst("ID", 2));
        // FindFirst returns true even without a match; NoMatch is what reports the miss.
        EXPECT_TRUE(rs.FindFirst(c.field, c.value));
        EXPECT_EQ(rs.NoMatch(), c.album == nullptr);
        // Without a match the current record stays.
        EXPECT_EQ(album.Text(), c.album ? c.album : "O'Brien");
    }
    // The genre box is bound to Track; no field is named Genre, so the find fails.
    EXPECT_FALSE(rs.FindFirst("Genre", "Pop"));
    EXPECT_EQ(Data1.error().number, jet::ItemNotFound);
}

TEST_F(JetDataControlTest, AddNewThenUpdateRecordStoresANewAlbum)
{
    jet::BoundRecordset& rs = Data1.Recordset();
    ASSERT_TRUE(rs.AddNew());
    // AddNew clears every box, and ID stays empty until the record is saved.
    EXPECT_EQ(album.Text(), "");
    EXPECT_EQ(id.Text(), "");
    path.setText("/m/new/");
    album.setText("New Album");
    genre.setText("");
    ASSERT_TRUE(Data1.UpdateRecord());
    EXPECT_EQ(id.Text(), "4");
    EXPECT_EQ(album.Text(), "New Album");
    // Artist was never set and stays NULL; Track was set to empty text and stores ''.
    EXPECT_EQ(stored("SELECT Path || '|' || Album || '|' || quote(Artist) || '|' || quote(Track) || '|' "
                     "|| quote(TrackNo) FROM songs WHERE ID = 4"),
              "/m/new/|New Album|NULL|''|NULL");

    // An AddNew nothing was set in is dropped by a move; one that was set in is saved by it.
    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(rs.MoveFirst());
    // The untouched AddNew was dropped, so the table still holds four records.
    EXPECT_EQ(rs.RecordCount(), 4);
    ASSERT_TRUE(rs.AddNew());
    album.setText("Saved by the move");
    ASSERT_TRUE(rs.MoveFirst());
    // The move saved the edited new record as ID 5.
    EXPECT_EQ(stored("SELECT Album FROM songs WHERE ID = 5"), "Saved by the move");
}

TEST_F(JetDataControlTest, DeletingFromTheLastRecordBackwardsEmptiesTheTable)
{
    jet::DataControl Data2("opts");
    jet::BoundText folders(Data2, "folders");
    Data2.setDatabaseName(catalogue);
    ASSERT_TRUE(Data2.Refresh());
    jet::BoundRecordset& rs = Data2.Recordset();

    int deleted = 0;
    rs.MoveLast();
    // Each Delete leaves no current record, so UpdateRecord fails. MovePrevious then lands on the
    // record before. After the first record is deleted, it reaches BOF and ends the loop after
    // three deletes.
    while (!rs.IsBOF()) {
        ASSERT_TRUE(rs.Delete());
        ++deleted;
        EXPECT_FALSE(Data2.UpdateRecord()); // nothing current to store into
        rs.MovePrevious();
    }
    EXPECT_EQ(deleted, 3);
    EXPECT_EQ(stored("SELECT count(*) FROM opts"), "0");

    // An empty table: no record to move to, BOF and EOF both.
    EXPECT_FALSE(rs.MoveLast());
    // An empty table sets both BOF and EOF.
    EXPECT_TRUE(rs.IsBOF() && rs.IsEOF());
    EXPECT_FALSE(rs.Delete());
    ASSERT_TRUE(rs.AddNew());
    folders.setText("80");
    ASSERT_TRUE(rs.Update());
    // formtext was never set and is stored as NULL.
    EXPECT_EQ(stored("SELECT folders || quote(formtext) FROM opts"), "80NULL");
}

TEST_F(JetDataControlTest, ChangeIsRaisedWhenTheTextChanges)
{
    int raised = 0;
    QString albumSeen;
    // Counts each raise and records the album box as it stood when the handler ran.
    path.Change = [&] {
        ++raised;
        albumSeen = album.Text();
        // A handler that rewrites the text raises Change once more, and nothing further.
        if (path.Text().startsWith('\\'))
            path.setText("/root/" + path.Text().mid(1));
    };
    // The path changes from "/m/a/" to "/m/o/", so Change is raised once.
    Data1.Recordset().MoveNext();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(albumSeen, "O'Brien"); // every box shows the record before any handler runs

    path.setText("\\Relative/");
    // One raise for the backslash text and one for the handler's rewrite. The rewrite does not
    // start with a backslash, so it stops there.
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(path.Text(), "/root/Relative/");
    path.setText("/root/Relative/");
    EXPECT_EQ(raised, 3);

    // The rewritten text is stored with the record.
    Data1.Recordset().MoveNext();
    EXPECT_EQ(stored("SELECT Path FROM songs WHERE ID = 2"), "/root/Relative/");
}

TEST_F(JetDataControlTest, ControlOnAMissingOrForeignFileHasNoRecords)
{
    const QString garbage = writeFile(env.root() + "/garbage.jkd", QByteArray(5000, 'x'));
    struct Case {
        const char* what;
        QString file;
        const char* source;
    };
    // Each case fails differently: the file is absent, the file is not SQLite, or the table does
    // not exist.
    const std::vector<Case> cases{
        {"missing file", env.root() + "/gone.jkd", "songs"},
        {"not a database", garbage, "songs"},
        {"no such table", catalogue, "albums"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        jet::DataControl data(c.source);
        jet::BoundText box(data, "Album");
        // Text set before the failed Refresh is cleared by it.
        box.setText("left over");
        data.setDatabaseName(c.file);
        EXPECT_FALSE(data.Refresh());
        EXPECT_TRUE(data.error().isSet());
        EXPECT_EQ(box.Text(), "");
        EXPECT_TRUE(data.Recordset().IsBOF() && data.Recordset().IsEOF());
        EXPECT_EQ(data.Recordset().RecordCount(), 0);
        EXPECT_FALSE(data.Recordset().MoveFirst());
        EXPECT_FALSE(data.Recordset().AddNew());
        EXPECT_FALSE(data.UpdateRecord());
        EXPECT_FALSE(data.Recordset().FindFirst("ID", 1));
    }
    // A failed open neither creates the missing file nor changes the bytes of the foreign one.
    EXPECT_FALSE(QFile::exists(env.root() + "/gone.jkd"));
    EXPECT_EQ(readFile(garbage), QByteArray(5000, 'x'));
}

} // namespace
