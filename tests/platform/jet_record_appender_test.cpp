// Records added in bulk against the same records added through the bound boxes (AddNew, texts
// set, Update): stored alike, column for column, with the value's kind; and the change mark a
// reader keeps to know whether the rows changed since it read them.
#include "platform/jet/bound_text.h"
#include "platform/jet/change_mark.h"
#include "platform/jet/data_control.h"
#include "platform/jet/record_appender.h"
#include "tests/support/qt_printers.h"
#include "tests/support/sqlite_files.h"
#include "tests/support/temp_environment.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::optional<QString>>;

// Each test gets its own catalogue holding one seeded row, a data control and six boxes bound to
// it; SetUp must open the control before any box or appender is used.
struct JetRecordAppenderTest : ::testing::Test {
    TempEnvironment env;
    // The seeded row is what the boxes show after SetUp, and the Probability default 'False' is
    // expected in every stored row, whichever path wrote it.
    QString catalogue = createDatabase(env.root() + "/tracks.jkd",
                                       "CREATE TABLE songs (ID INTEGER PRIMARY KEY AUTOINCREMENT, Path TEXT, "
                                       "TrackNo INTEGER, Track TEXT, Album TEXT, Probability TEXT DEFAULT 'False');"
                                       "INSERT INTO songs (Path, Album) VALUES ('/first/', 'First');");

    jet::DataControl Data1{"Songs"};
    jet::BoundText path{Data1, "Path"};
    jet::BoundText count{Data1, "TrackNo"};
    jet::BoundText genre{Data1, "Track"};
    jet::BoundText album{Data1, "Album"};
    jet::BoundText id{Data1, "ID"};
    jet::BoundText picture{Data1, "Picture"}; // a field this catalogue lacks
    // The boxes in the order of the appender's fields.
    const std::vector<jet::BoundText*> boxes = {&path, &count, &genre, &album, &id, &picture};
    // Same order as the boxes and as each Texts vector. "path" is written in lower case while the
    // column is Path, and the first case still expects the path stored.
    const QStringList fields = {"path", "TrackNo", "Track", "Album", "ID", "Picture"};

    void SetUp() override
    {
        Data1.setDatabaseName(catalogue);
        // An ASSERT in SetUp ends the test before its body runs, printing the control's error.
        ASSERT_TRUE(Data1.Refresh()) << Data1.error().description.toStdString();
    }

    // Fails at the first step that fails. A nullopt text leaves its box untouched, so the column
    // gets what AddNew gives it. texts must have at least as many entries as there are boxes,
    // since it is indexed by the box's position.
    bool addThroughBoxes(const Texts& texts)
    {
        if (!Data1.Recordset().AddNew())
            return false;
        for (size_t i = 0; i < boxes.size(); ++i)
            if (texts[i])
                boxes[i]->setText(*texts[i]);
        return Data1.Recordset().Update();
    }

    // Every column of the record but its ID, each as SQL quotes it and with its kind.
    QString stored(qint64 rowid) const
    {
        // Album and Probability are quoted without typeof, and ID is left out because the two
        // paths give each record a different ID; the first case, for example, yields "'/m/a/'text
        // 12integer 'Jazz'text 'O''Brien' 'False'".
        return queryValue(catalogue, QString("SELECT quote(Path) || typeof(Path) || ' ' || quote(TrackNo) || "
                                             "typeof(TrackNo) || ' ' || quote(Track) || typeof(Track) || ' ' || "
                                             "quote(Album) || ' ' || quote(Probability) FROM songs WHERE rowid = %1")
                                         .arg(rowid))
            .toString();
    }
    // Only appends happen here, so the highest rowid is the record that was just added, by either
    // path.
    qint64 lastRowid() const { return queryValue(catalogue, "SELECT max(rowid) FROM songs").toLongLong(); }
};

// Each case adds the same texts twice, first through the boxes and then through the appender, and
// needs the two stored forms to match each other and the expected string.
TEST_F(JetRecordAppenderTest, StoresEachRecordAsTheBoundBoxesWould)
{
    struct Case {
        const char* what;
        Texts texts; // Path, TrackNo, Track, Album, ID, Picture
        const char* expected;
    };
    const Case cases[] = {
        {"every field", {"/m/a/", "12", "Jazz", "O'Brien", std::nullopt, "x.jpg"},
         "'/m/a/'text 12integer 'Jazz'text 'O''Brien' 'False'"},
        {"empty texts: Null in the number, empty text elsewhere", {"", "", "", "", std::nullopt, ""},
         "''text NULLnull ''text '' 'False'"},
        {"a count with blanks around it", {"/m/b/", " 7 ", std::nullopt, "B", std::nullopt, std::nullopt},
         "'/m/b/'text 7integer NULLnull 'B' 'False'"},
        {"unset fields take the default", {"/m/c/", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
         "'/m/c/'text NULLnull NULLnull NULL 'False'"},
        {"an ID is the engine's to give", {"/m/d/", "0", "Folk", "D", "99", std::nullopt},
         "'/m/d/'text 0integer 'Folk'text 'D' 'False'"},
    };
    jet::RecordAppender appender(Data1, fields);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(addThroughBoxes(c.texts)) << Data1.error().description.toStdString();
        // Read before the appender runs, because lastRowid moves to the appender's record once it
        // appends.
        const QString throughBoxes = stored(lastRowid());
        ASSERT_TRUE(appender.append(c.texts)) << appender.error().description.toStdString();
        // The ID text "99" of the last case must not become the record's rowid.
        EXPECT_NE(lastRowid(), 99);
        EXPECT_EQ(stored(lastRowid()), throughBoxes);
        EXPECT_EQ(throughBoxes, c.expected);
    }
}

// A count that is no number makes the whole append fail. The appender keeps the failure: index 1
// is TrackNo's position in fields, along with the text it refused. The next good append clears
// that failure.
TEST_F(JetRecordAppenderTest, ACountThatIsNoNumberStoresNothingAndTheBoxesWaitForAMove)
{
    jet::RecordAppender appender(Data1, fields);
    EXPECT_FALSE(appender.append({"/m/bad/", "seven", "Jazz", "Bad", std::nullopt, std::nullopt}));
    EXPECT_EQ(appender.error().number, jet::TypeConversion);
    EXPECT_TRUE(appender.error().description.contains("TrackNo")) << appender.error().description.toStdString();
    ASSERT_TRUE(appender.unconverted());
    EXPECT_EQ(appender.unconverted()->field, 1);
    EXPECT_EQ(appender.unconverted()->text, "seven");
    EXPECT_TRUE(appender.unconverted()->wholeNumbersOnly);
    // One record means only the seeded row: no part of the failed record was stored.
    EXPECT_EQ(queryValue(catalogue, "SELECT count(*) FROM songs").toInt(), 1);

    ASSERT_TRUE(appender.append({"/m/one/", "1", std::nullopt, "One", std::nullopt, std::nullopt}));
    EXPECT_FALSE(appender.unconverted());
    ASSERT_TRUE(appender.append({"/m/two/", "2", "Soul", "Two", std::nullopt, std::nullopt}));
    // Appending does not move the control's recordset, so the boxes keep the seeded record until a
    // move.
    EXPECT_EQ(path.Text(), "/first/") << "the boxes still show the record they showed";
    // MoveLast reaches the appender's second record, so rows the appender writes show in the
    // control's own set.
    ASSERT_TRUE(Data1.Recordset().MoveLast());
    EXPECT_EQ(path.Text(), "/m/two/");
    EXPECT_EQ(count.Text(), "2");
    EXPECT_EQ(genre.Text(), "Soul");
}

TEST_F(JetRecordAppenderTest, AClosedControlStoresNothing)
{
    // Never given a catalogue or refreshed, so the appender reports ObjectClosed instead of
    // writing.
    jet::DataControl closed{"songs"};
    jet::RecordAppender appender(closed, fields);
    EXPECT_FALSE(appender.append({"/m/a/", "1", "Jazz", "A", std::nullopt, std::nullopt}));
    EXPECT_EQ(appender.error().number, jet::ObjectClosed);
}

// The mark must stay the same across a read, and must change after a write on this connection,
// after a write on another connection and on a fresh connection.
TEST_F(JetRecordAppenderTest, TheChangeMarkMovesOnEveryWriteAndOnlyThen)
{
    jet::Database& db = Data1.database();
    const auto before = jet::changeMark(db);
    ASSERT_TRUE(before);
    ASSERT_TRUE(db.OpenRecordset("SELECT * FROM songs").isOpen());
    EXPECT_EQ(jet::changeMark(db), before) << "a read changes nothing";

    ASSERT_TRUE(db.Execute("UPDATE songs SET TrackNo = 3"));
    const auto afterOwnWrite = jet::changeMark(db);
    EXPECT_NE(afterOwnWrite, before);

    // executeSql writes through its own connection to the same file.
    ASSERT_TRUE(executeSql(catalogue, "UPDATE songs SET TrackNo = 4")); // another connection
    const auto afterOtherWrite = jet::changeMark(db);
    EXPECT_NE(afterOtherWrite, afterOwnWrite);

    // Opened afresh, the connection counts from nothing again: still another mark.
    jet::DataControl other{"songs"};
    // Clearing the name and refreshing closes Data1's connection before the other control opens
    // the catalogue; the result of Refresh is not checked.
    Data1.setDatabaseName({});
    Data1.Refresh();
    other.setDatabaseName(catalogue);
    ASSERT_TRUE(other.Refresh());
    EXPECT_NE(jet::changeMark(other.database()), afterOtherWrite);
    // A default Database has no connection, so it has no mark at all.
    EXPECT_EQ(jet::changeMark(jet::Database()), std::nullopt);
}

} // namespace
