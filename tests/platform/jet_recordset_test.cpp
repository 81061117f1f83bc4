/*
 * Exercises jet::Database and jet::Recordset against a temporary catalogue built from
 * jetTestSchema plus a Playlists table and six songs. The tests open sets from one SELECT with
 * bound values, walk them with the Move methods, and write back through Edit or AddNew, SetField
 * and Update, or through Delete. Each test gets a fresh fixture, so the seeded songs always start
 * with IDs 1 to 6 in insert order. Results are read both through the set and through separate
 * connections (queryValue, queryColumn, executeSql), so a write must reach the file and a write
 * from another connection must show in an open set. Failures are checked by the error number the
 * set or database keeps, not only by return values.
 */
#include "platform/jet/database.h"
#include "tests/platform/jet_test_schema.h"
#include "tests/support/qt_printers.h"
#include "tests/support/sqlite_files.h"
#include "tests/support/temp_environment.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// catalogue is declared before db, so the file exists by the time db opens it during construction.
struct JetRecordsetTest : ::testing::Test {
    TempEnvironment env;
    // Seeded gaps that the cases use: the 'None' song has a NULL Track, O'Brien has a NULL
    // TrackNo, and two placeholder playlist rows differ only in letter case ('MyPlayList',
    // 'myplaylist'). Party gets four rows and Quiet gets two.
    QString catalogue = createDatabase(
        env.root() + "/tracks.jkd",
        jetTestSchema
            + "CREATE TABLE Playlists (Playlist varchar(100), Album varchar(100), Display varchar(150),"
              " Played varchar(10), Title varchar(100), Track varchar(100), Path varchar(250));"
              "INSERT INTO songs (Path, Album, Track, TrackNo) VALUES"
              " ('/m/z/', 'Zebra', 'Rock', 5), ('/m/o/', 'O''Brien', 'Jazz', NULL), ('/m/a/', 'Apple', 'Rock', 12),"
              " ('/m/b/', 'Bee', 'Rock', 2), ('/m/c/', 'Cat', 'Jazz', 0), ('/m/n/', 'None', NULL, 1);"
              "INSERT INTO Playlists (Playlist, Display, Title) VALUES ('Party', 'MyPlayList', NULL),"
              " ('Party', 'b - Bee', 'b'), ('Party', 'a - Apple', 'a'), ('Quiet', 'MyPlayList', NULL),"
              " ('Quiet', 'c - Cat', 'c'), ('Party', 'myplaylist', 'z');");
    jet::Database db = jet::OpenDatabase(catalogue);

    // Reads through a separate connection and joins the column's values with commas.
    QString stored(const QString& sql) const { return queryColumn(catalogue, sql).join(','); }

    // Every record of a set as "field|field|..." lines.
    static QStringList rows(jet::Recordset records)
    {
        // Walks from the set's current record to EOF, so a freshly opened set gives every row.
        // Null prints as "NULL", which keeps it apart from an empty text.
        QStringList lines;
        for (; !records.IsEOF(); records.MoveNext()) {
            QStringList fields;
            for (const QString& name : records.fieldNames()) {
                const QVariant value = records.Fields(name);
                fields << (value.isNull() ? QStringLiteral("NULL") : value.toString());
            }
            lines << fields.join('|');
        }
        return lines;
    }
};

TEST_F(JetRecordsetTest, QueriesTheProgramRunsGiveTheirRecordsInOrder)
{
    struct Case {
        const char* sql;
        QVariantList values;
        QStringList expected;
    };
    // Worked cases: the group counts are Rock 3, Jazz 2 and NULL 1, from the one song without a
    // Track. For the first NOT LIKE, Party has four rows; both placeholder rows are dropped
    // whatever their case, leaving 'a' and 'b' in Title order.
    const std::vector<Case> cases{
        {"SELECT Album from songs Order by Album ASC", {}, {"Apple", "Bee", "Cat", "None", "O'Brien", "Zebra"}},
        {"SELECT Track, count(1) as cntr from songs group by Track order by count(1) desc", {},
         {"Rock|3", "Jazz|2", "NULL|1"}},
        // Table and column names in any letter case.
        {"SELECT Playlist, count(1) as cntr from playlists group by Playlist", {}, {"Party|4", "Quiet|2"}},
        {"SELECT  Path, Trackno FROM Songs where Path = '/m/o/'", {}, {"/m/o/|NULL"}},
        {"SELECT Album FROM songs WHERE Album = 'O''Brien'", {}, {"O'Brien"}},
        {"SELECT Album FROM songs WHERE Album = ?", {"O'Brien"}, {"O'Brien"}},
        // Play counts order as numbers, an empty count last.
        {"SELECT Album, TrackNo from Songs Order by TrackNo DESC", {},
         {"Apple|12", "Zebra|5", "Bee|2", "None|1", "Cat|0", "O'Brien|NULL"}},
        // NOT LIKE ignores letter case, as the placeholder rows were written in any case.
        {"SELECT Display from Playlists where Playlist = ?  AND Display NOT LIKE 'MyPlayList' ORDER by Title",
         {"Party"}, {"a - Apple", "b - Bee"}},
        {"SELECT Display from Playlists where Display NOT LIKE 'MyPlayList' ORDER by Title", {},
         {"a - Apple", "b - Bee", "c - Cat"}},
        {"SELECT Album FROM songs WHERE Track = ? ORDER BY Album", {"Pop"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        jet::Recordset records = db.OpenRecordset(c.sql, c.values);
        EXPECT_FALSE(records.error().isSet()) << records.error().description.toStdString();
        // RecordCount is checked before rows() walks the set, so the count must be known as soon
        // as the set opens.
        EXPECT_EQ(records.RecordCount(), c.expected.size());
        EXPECT_EQ(rows(records), c.expected);
    }
}

// A set larger than the blocks its values are kept in, with a value larger than a block,
// read, changed in the middle and read again by a later set in the blocks the first let go.
TEST_F(JetRecordsetTest, LargeSetsReadBackExactly)
{
    // At 200 × 1024 characters, this value is larger than the blocks that, by the comment above,
    // hold a set's values. It is stored only at i == 5000.
    const QString large(200 * 1024, QChar(u'é'));
    // The loop stops at the first failed statement, so the lambda returns false whenever any
    // insert fails and the ASSERT then fails.
    ASSERT_TRUE(db.Transaction([&] {
        bool stored = db.Execute("DELETE FROM songs");
        for (int i = 0; i < 10000 && stored; ++i)
            stored = db.Execute("INSERT INTO songs (Album, TrackNo) VALUES (?, ?)",
                                {i == 5000 ? large : QString("Album %1").arg(i), i});
        return stored;
    }));
    // deleted < 0 means nothing was deleted. Otherwise the index skips the deleted one: with
    // deleted 4200, the record read at i == 4200 must carry TrackNo 4201. An ASSERT here returns
    // only from the lambda, not from the test.
    const auto expectAll = [&](int deleted) {
        jet::Recordset records = db.OpenRecordset("SELECT Album, TrackNo FROM songs ORDER BY ID");
        ASSERT_EQ(records.RecordCount(), deleted < 0 ? 10000 : 9999);
        for (int i = 0; !records.IsEOF(); ++i, records.MoveNext()) {
            if (i == deleted)
                ++i;
            ASSERT_EQ(records.Fields("TrackNo").toInt(), i);
            ASSERT_EQ(records.Fields("Album").toString(), i == 5000 ? large : QString("Album %1").arg(i));
        }
    };
    expectAll(-1);
    {
        jet::Recordset records = db.OpenRecordset("SELECT Album, TrackNo FROM songs ORDER BY ID");
        // Rows hold TrackNo 0 upward in ID order, so 4200 moves from the first record land on
        // TrackNo 4200.
        for (int i = 0; i < 4200; ++i)
            records.MoveNext();
        ASSERT_TRUE(records.Delete());
        // After Delete, the next move must reach the record that followed the deleted one.
        records.MoveNext();
        EXPECT_EQ(records.Fields("TrackNo").toInt(), 4201);
        records.MoveLast();
        EXPECT_EQ(records.Fields("Album").toString(), "Album 9999");
    }
    // This set opens after the editing set has gone out of scope, so it reads again from the
    // released blocks the comment above describes.
    expectAll(4200);
}

// The plain column read: the first column as text, Null as a null string, only for a SELECT.
TEST_F(JetRecordsetTest, TextColumnReadsTheFirstColumnOfASelect)
{
    // The second column is ignored. In Album order (Apple, Bee, Cat, None, O'Brien, Zebra), None's
    // NULL Track is the fourth entry.
    EXPECT_EQ(db.readTextColumn("SELECT Track, Album FROM songs ORDER BY Album"),
              (QStringList{"Rock", "Rock", "Jazz", QString(), "Jazz", "Rock"}));
    // QString() compares equal to an empty string in a QStringList, so the null value is checked
    // on its own.
    EXPECT_TRUE(db.readTextColumn("SELECT Track FROM songs ORDER BY Album").value()[3].isNull());
    EXPECT_EQ(db.readTextColumn("SELECT TrackNo FROM songs WHERE Album = ?", {"Apple"}), QStringList{"12"});
    // No rows gives an empty list, which counts as success; the refusals below give no list at
    // all.
    EXPECT_EQ(db.readTextColumn("SELECT Album FROM songs WHERE Track = ?", {"Pop"}), QStringList{});

    // Refused in turn: a statement that is not a SELECT, two statements, and a missing table.
    for (const char* refused : {"DELETE FROM songs", "SELECT 1; DELETE FROM songs", "SELECT * FROM nowhere"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(db.readTextColumn(refused));
        EXPECT_TRUE(db.error().isSet());
    }
    EXPECT_FALSE(db.readTextColumn("SELECT Album FROM songs WHERE Album = ?", {"a", "b"}));
    EXPECT_EQ(db.error().number, SQLITE_RANGE);
    // Six songs remain, so neither DELETE ran, including the one after "SELECT 1;".
    EXPECT_EQ(queryValue(catalogue, "SELECT count(*) FROM songs").toInt(), 6);
}

TEST_F(JetRecordsetTest, CursorMovesAndFailsWhereTheProgramExpects)
{
    jet::Recordset records = db.OpenRecordset("SELECT Album FROM songs WHERE Track = 'Jazz' ORDER BY Album");
    // The count is known before the walk starts: walks stop when their count reaches it.
    EXPECT_EQ(records.RecordCount(), 2);
    // An open set with records starts on its first record.
    EXPECT_FALSE(records.IsBOF() || records.IsEOF());
    // Field names match whatever their letter case, as here and below with "ALBUM".
    EXPECT_EQ(records.Fields("album").toString(), "Cat");
    EXPECT_TRUE(records.MoveNext());
    EXPECT_EQ(records.Fields("ALBUM").toString(), "O'Brien");
    EXPECT_TRUE(records.MoveNext());
    EXPECT_TRUE(records.IsEOF());
    // At EOF a field read gives an invalid value and records NoCurrentRecord. A further MoveNext
    // fails with the same error.
    EXPECT_FALSE(records.Fields("Album").isValid());
    EXPECT_EQ(records.error().number, jet::NoCurrentRecord);
    EXPECT_FALSE(records.MoveNext());
    EXPECT_EQ(records.error().number, jet::NoCurrentRecord);
    EXPECT_TRUE(records.MoveLast());
    EXPECT_EQ(records.Fields("Album").toString(), "O'Brien");
    // From the last of two records, two steps back reach BOF; the third step fails, and MoveNext
    // from BOF returns to the first record.
    EXPECT_TRUE(records.MovePrevious());
    EXPECT_TRUE(records.MovePrevious());
    EXPECT_TRUE(records.IsBOF());
    EXPECT_FALSE(records.MovePrevious());
    EXPECT_TRUE(records.MoveNext());
    EXPECT_EQ(records.Fields("Album").toString(), "Cat");

    // An unknown field is reported as ItemNotFound, and the set stays on "Cat".
    EXPECT_FALSE(records.Fields("Genre").isValid());
    EXPECT_EQ(records.error().number, jet::ItemNotFound);

    // An empty set is open: it is not a failure.
    jet::Recordset none = db.OpenRecordset("SELECT * FROM songs WHERE Album = ?", {"missing"});
    // Both IsBOF and IsEOF are true for an empty set, and MoveFirst and MoveLast fail on it with
    // NoCurrentRecord.
    EXPECT_TRUE(none.isOpen());
    EXPECT_TRUE(none.IsBOF() && none.IsEOF());
    EXPECT_EQ(none.RecordCount(), 0);
    EXPECT_FALSE(none.MoveFirst());
    EXPECT_FALSE(none.MoveLast());
    EXPECT_EQ(none.error().number, jet::NoCurrentRecord);
}

// The set is opened before another connection changes Album and Path. The Update must write only
// TrackNo, so the other writer's changes survive.
TEST_F(JetRecordsetTest, PlayCountStepWritesOnlyTheCountAndKeepsOtherWriters)
{
    jet::Recordset records = db.OpenRecordset("SELECT  Path, Trackno FROM Songs where Path = ?", {"/m/o/"});
    ASSERT_EQ(records.RecordCount(), 1);
    // Another program renames the album while the set is open.
    executeSql(catalogue, "UPDATE songs SET Album = 'Renamed', Path = '/elsewhere/' WHERE Path = '/m/o/'");

    const QVariant count = records.Fields("Trackno");
    // The count is still Null; toInt() of a null QVariant is 0, so the new count is 1.
    EXPECT_TRUE(count.isNull());
    ASSERT_TRUE(records.Edit());
    ASSERT_TRUE(records.SetField("Trackno", count.toInt() + 1));
    ASSERT_TRUE(records.Update());
    EXPECT_EQ(records.Fields("TrackNo").toInt(), 1);
    EXPECT_EQ(records.Fields("Path").toString(), "/elsewhere/"); // read back as stored

    // ID 2 is '/m/o/', the second seeded song.
    EXPECT_EQ(queryColumn(catalogue, "SELECT Album || ' ' || Path || ' ' || TrackNo FROM songs WHERE ID = 2"),
              QStringList{"Renamed /elsewhere/ 1"});
    // The count must be stored as an integer, not as the text "1".
    EXPECT_EQ(queryValue(catalogue, "SELECT typeof(TrackNo) FROM songs WHERE ID = 2").toString(), "integer");
}

TEST_F(JetRecordsetTest, NumbersAreConvertedForNumericColumns)
{
    struct Case {
        QVariant value;
        bool accepted;
        const char* stored; // typeof:value after the update, or the value kept when refused
    };
    // Blank and whitespace-only text becomes NULL; " 7 " is trimmed to 7; a double is accepted
    // only when it is whole (4.0 becomes 4). "4.5", 2.5, "1,000" and "12abc" are refused, and the
    // 5 put there before each case stays.
    const std::vector<Case> cases{
        {QString(""), true, "null:NULL"},        {QString("  "), true, "null:NULL"},
        {QString("42"), true, "integer:42"},     {QString(" 7 "), true, "integer:7"},
        {QString("-3"), true, "integer:-3"},     {QVariant(9), true, "integer:9"},
        {QVariant(4.0), true, "integer:4"},      {QVariant(), true, "null:NULL"},
        {QString("abc"), false, "integer:5"},    {QString("4.5"), false, "integer:5"},
        {QString("1,000"), false, "integer:5"},  {QVariant(2.5), false, "integer:5"},
        {QString("12abc"), false, "integer:5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        // Each case starts from TrackNo 5, written by another connection, and opens a fresh set.
        executeSql(catalogue, "UPDATE songs SET TrackNo = 5 WHERE ID = 1");
        jet::Recordset records = db.OpenRecordset("SELECT TrackNo FROM songs WHERE ID = 1");
        ASSERT_TRUE(records.Edit());
        EXPECT_EQ(records.SetField("TrackNo", c.value), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(records.error().number, jet::TypeConversion);
        }
        // Update still succeeds after a refused SetField, keeping the earlier value.
        EXPECT_TRUE(records.Update());
        // typeof keeps 42 apart from '42', and ifnull prints Null as "NULL".
        EXPECT_EQ(stored("SELECT typeof(TrackNo) || ':' || ifnull(TrackNo, 'NULL') FROM songs WHERE ID = 1"),
                  c.stored);
    }

    jet::Recordset records = db.OpenRecordset("SELECT * FROM songs WHERE ID = 1");
    ASSERT_TRUE(records.Edit());
    // The primary key is refused with FieldNotUpdatable rather than written.
    EXPECT_FALSE(records.SetField("ID", 99));
    EXPECT_EQ(records.error().number, jet::FieldNotUpdatable);
    // Text columns keep text as it is, an empty one included.
    EXPECT_TRUE(records.SetField("Probability", ""));
    EXPECT_TRUE(records.Update());
    EXPECT_EQ(queryValue(catalogue, "SELECT typeof(Probability) FROM songs WHERE ID = 1").toString(), "text");
}

TEST_F(JetRecordsetTest, AddNewAppendsARowWithTheFieldsSet)
{
    jet::Recordset records = db.OpenRecordset("SELECT Playlist, Display FRom Playlists");
    ASSERT_EQ(records.RecordCount(), 6);
    // Moves to the second record, 'b - Bee', which the set must still be on after the Update.
    ASSERT_TRUE(records.MoveNext());
    ASSERT_TRUE(records.AddNew());
    EXPECT_TRUE(records.SetField("playlist", "Road Trip"));
    EXPECT_TRUE(records.SetField("Display", "MyPlayList"));
    ASSERT_TRUE(records.Update());

    // The count rises from 6 to 7 after the Update, and MoveLast below reaches the new record.
    EXPECT_EQ(records.RecordCount(), 7);
    EXPECT_EQ(records.Fields("Display").toString(), "b - Bee"); // still on the record it was on
    ASSERT_TRUE(records.MoveLast());
    EXPECT_EQ(records.Fields("Playlist").toString(), "Road Trip");
    // Title was never set, so the new row holds NULL there.
    EXPECT_EQ(queryColumn(catalogue, "SELECT ifnull(Title, 'NULL') FROM Playlists WHERE Playlist = 'Road Trip'"),
              QStringList{"NULL"});

    // Update needs an AddNew or Edit before it; a move drops an unsaved edit.
    EXPECT_FALSE(records.Update());
    // The earlier Update ended the add, so a second Update has no edit to save.
    EXPECT_EQ(records.error().number, jet::UpdateWithoutEdit);
    ASSERT_TRUE(records.Edit());
    records.SetField("Display", "dropped");
    records.MoveFirst();
    // The move dropped the edit: no 'dropped' row exists.
    EXPECT_EQ(queryValue(catalogue, "SELECT count(*) FROM Playlists WHERE Display = 'dropped'").toInt(), 0);

    // Adding to an empty set makes the new record current.
    jet::Recordset empty = db.OpenRecordset("SELECT * FROM Playlists WHERE Playlist = ?", {"New"});
    ASSERT_TRUE(empty.AddNew());
    empty.SetField("Playlist", "New");
    ASSERT_TRUE(empty.Update());
    // After the update, an empty set's new record is current and the set is no longer at EOF.
    EXPECT_FALSE(empty.IsEOF());
    EXPECT_EQ(empty.Fields("Playlist").toString(), "New");
}

TEST_F(JetRecordsetTest, DeletingEveryRecordOfAWalk)
{
    // Party has four rows; each Delete leaves the cursor on the deleted spot until MoveNext.
    jet::Recordset records = db.OpenRecordset("SELECT * FROM Playlists where Playlist = ?", {"Party"});
    ASSERT_EQ(records.RecordCount(), 4);
    int deleted = 0;
    while (!records.IsEOF()) {
        ASSERT_TRUE(records.Delete());
        ++deleted;
        EXPECT_FALSE(records.Fields("Display").isValid());
        // On a deleted record, a field read gives RecordDeleted and a second Delete is refused.
        EXPECT_EQ(records.error().number, jet::RecordDeleted);
        EXPECT_FALSE(records.Delete());
        records.MoveNext();
    }
    EXPECT_EQ(deleted, 4);
    EXPECT_EQ(records.RecordCount(), 0);
    // Only the two Quiet rows remain.
    EXPECT_EQ(queryColumn(catalogue, "SELECT Display FROM Playlists"), (QStringList{"MyPlayList", "c - Cat"}));

    // Backwards from the last record until before the first.
    jet::Recordset rest = db.OpenRecordset("SELECT * FROM Playlists");
    // Starts at the last record and walks back; after each Delete, MovePrevious goes to the record
    // before the deleted one.
    rest.MoveLast();
    while (!rest.IsBOF()) {
        ASSERT_TRUE(rest.Delete());
        rest.MovePrevious();
    }
    EXPECT_EQ(queryValue(catalogue, "SELECT count(*) FROM Playlists").toInt(), 0);
}

TEST_F(JetRecordsetTest, SetsThatAreNotRowsOfOneTableAreReadOnly)
{
    // genres is left empty, so the join cases give sets with no rows; ReadOnlyRecordset must be
    // reported for them too, not only NoCurrentRecord.
    executeSql(catalogue, "CREATE TABLE genres (Track TEXT)");
    const char* readOnly[] = {
        "SELECT Track FROM songs GROUP BY Track",
        "SELECT Track, count(1) AS cntr FROM songs GROUP BY Track",
        "SELECT DISTINCT Track FROM songs",
        "SELECT Album || '!' AS Album FROM songs",
        "SELECT songs.Album FROM songs JOIN genres ON songs.Track = genres.Track",
        "SELECT songs.Album FROM songs, genres",
        "SELECT Album FROM songs UNION SELECT Track FROM genres",
    };
    // The Albums joined before and after the cases must match, so no refused call wrote anything.
    const QString before = queryColumn(catalogue, "SELECT group_concat(Album) FROM songs").join("");
    for (const char* sql : readOnly) {
        SCOPED_TRACE(sql);
        jet::Recordset records = db.OpenRecordset(sql);
        EXPECT_FALSE(records.error().isSet()) << records.error().description.toStdString();
        EXPECT_FALSE(records.Edit());
        EXPECT_EQ(records.error().number, jet::ReadOnlyRecordset);
        EXPECT_FALSE(records.AddNew());
        EXPECT_FALSE(records.Delete());
    }
    EXPECT_EQ(queryColumn(catalogue, "SELECT group_concat(Album) FROM songs").join(""), before);
}

// Refused in turn: a non-SELECT statement, two statements, an UPDATE that returns rows, a BEGIN,
// and an empty string.
TEST_F(JetRecordsetTest, OnlyOneSelectOpensARecordSet)
{
    const char* refused[] = {
        "DELETE FROM songs",
        "SELECT 1; DELETE FROM songs",
        "UPDATE songs SET Album = 'x' RETURNING Album",
        "BEGIN",
        "",
    };
    for (const char* sql : refused) {
        SCOPED_TRACE(sql);
        jet::Recordset records = db.OpenRecordset(sql);
        EXPECT_FALSE(records.isOpen());
        EXPECT_TRUE(records.error().isSet());
        EXPECT_EQ(records.RecordCount(), 0);
    }
    // All six songs keep their Album, so neither the DELETE nor the UPDATE ran.
    EXPECT_EQ(queryColumn(catalogue, "SELECT count(*) FROM songs WHERE Album <> 'x'"), QStringList{"6"});

    // Two values for one placeholder give SQLITE_RANGE; a missing table gives SQLITE_ERROR, and
    // that set reads as EOF.
    jet::Recordset wrongValues = db.OpenRecordset("SELECT * FROM songs WHERE Album = ?", {"a", "b"});
    EXPECT_EQ(wrongValues.error().number, SQLITE_RANGE);
    jet::Recordset damaged = db.OpenRecordset("SELECT * FROM nowhere");
    EXPECT_EQ(damaged.error().number, SQLITE_ERROR);
    EXPECT_TRUE(damaged.IsEOF());
}

TEST_F(JetRecordsetTest, NamesFromOutsideStoreAndFindExactly)
{
    // Names with quotes, LIKE wildcards (% and _), SQL text, non-ASCII letters, a backslash,
    // control characters, and a pair that differs only in letter case.
    const QStringList names{"O'Brien's \"Best\"", "100% Hits", "100_ Hits", "a;DROP TABLE songs;--", "Ólafur Arnalds",
                            "Sigur Rós – ( ) [ ]", "日本の歌", "back\\slash", "tab\tand\nnewline", "' OR '1'='1",
                            "o'brien's \"best\""};
    for (const QString& name : names) {
        // The set finds no record yet; the new record is added through that empty set.
        jet::Recordset records = db.OpenRecordset("SELECT Album, Path FROM songs WHERE Album = ?", {name});
        ASSERT_TRUE(records.AddNew());
        ASSERT_TRUE(records.SetField("Album", name));
        ASSERT_TRUE(records.SetField("Path", "/music/" + name + "/"));
        ASSERT_TRUE(records.Update());
    }
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        jet::Recordset found = db.OpenRecordset("SELECT Album, Path FROM songs WHERE Album = ?", {name});
        // Each name is found exactly once: "100% Hits" and "100_ Hits" don't match each other, and
        // the two names that differ only in case stay apart.
        ASSERT_EQ(found.RecordCount(), 1);
        EXPECT_EQ(found.Fields("Album").toString(), name);
        EXPECT_EQ(found.Fields("Path").toString(), "/music/" + name + "/");
        const QString folder = "/music/" + name + "/";
        EXPECT_EQ(db.OpenRecordset("SELECT Album FROM songs WHERE Path = ?", {folder}).RecordCount(), 1);
    }
    // Six seeded songs plus one per name: the table outlived the name that holds DROP TABLE.
    EXPECT_EQ(queryValue(catalogue, "SELECT count(*) FROM songs").toInt(), 6 + names.size());
}

} // namespace
