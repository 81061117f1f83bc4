#include "platform/jet/data_control.h"
#include "platform/jet/bound_text.h"
#include "platform/jet/album_order.h"
#include "platform/jet/albumsort.h"
#include "platform/jet/database.h"
#include "tests/platform/jet_test_schema.h"
#include "tests/support/qt_printers.h"
#include "tests/support/sqlite_files.h"
#include "tests/support/temp_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <vector>

namespace {

struct JetDatabaseTest : ::testing::Test {
    TempEnvironment env;
    QString catalogue = env.root() + "/tracks.jkd";

    void SetUp() override
    {
        createDatabase(catalogue, jetTestSchema
                           + "INSERT INTO songs (Path, Album, TrackNo) VALUES"
                             " ('/m/a/', 'Alpha', 3), ('/m/b/', 'Beta', 1);"
                             "INSERT INTO opts VALUES ('50', 'False', '');");
    }

    QStringList filesBeside() const { return QDir(env.root()).entryList(QDir::Files, QDir::Name); }
    QStringList collated(const QStringList& names);
    void expectKeyedOrderIsCollated(const QStringList& names);
};

TEST_F(JetDatabaseTest, BadCataloguesFailToOpenAndAreLeftAsTheyWere)
{
    jet::setLockWait(50);
    const QByteArray good = readFile(catalogue);
    struct Case {
        const char* name;
        std::function<QString()> make; // the path to open
        int number;
    };
    const std::vector<Case> cases{
        {"missing", [&] { return env.root() + "/nothing.jkd"; }, SQLITE_CANTOPEN},
        {"folder", [&] { return env.root(); }, SQLITE_CANTOPEN},
        {"no name", [] { return QString(); }, SQLITE_CANTOPEN},
        {"text file",
         [&] { return writeFile(env.root() + "/notes.jkd", QByteArray("Not a catalogue\n").repeated(300)); },
         SQLITE_NOTADB},
        {"cut in the header", [&] { return writeFile(env.root() + "/short.jkd", good.left(60)); }, SQLITE_CORRUPT},
        {"cut after the first page", [&] { return writeFile(env.root() + "/cut.jkd", good.left(good.size() - 4096)); },
         SQLITE_CORRUPT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = c.make();
        const bool existed = !path.isEmpty() && QFileInfo::exists(path);
        const QByteArray before = existed ? readFile(path) : QByteArray();
        const QStringList filesBefore = filesBeside();

        jet::Database db = jet::OpenDatabase(path);
        EXPECT_FALSE(db.isOpen());
        EXPECT_EQ(db.error().number, c.number) << db.error().description.toStdString();
        EXPECT_FALSE(db.error().description.isEmpty());

        // A reader whose open failed finds no records.
        jet::Recordset records = db.OpenRecordset("SELECT * FROM songs");
        EXPECT_FALSE(records.isOpen());
        EXPECT_TRUE(records.IsBOF() && records.IsEOF());
        EXPECT_EQ(records.RecordCount(), 0);
        EXPECT_TRUE(records.error().isSet());
        EXPECT_FALSE(db.Execute("DELETE FROM songs"));
        EXPECT_FALSE(db.TableDefs());

        if (existed) {
            EXPECT_EQ(readFile(path), before);
        }
        EXPECT_EQ(filesBeside(), filesBefore); // nothing created, no journal left behind
    }
}

TEST_F(JetDatabaseTest, ReadOnlyCatalogueIsRefusedRatherThanLosingEveryChange)
{
    const QByteArray before = readFile(catalogue);
    ReadOnlyFile readOnly(catalogue);
    if (!readOnly.unwritable())
        GTEST_SKIP() << "this file system cannot make the file unwritable";
    jet::Database db = jet::OpenDatabase(catalogue);
    EXPECT_FALSE(db.isOpen());
    EXPECT_EQ(db.error().number, SQLITE_READONLY);
    EXPECT_EQ(readFile(catalogue), before);
}

TEST_F(JetDatabaseTest, LockedCatalogueFailsAfterTheLockWaitAndOpensOnceFree)
{
    jet::setLockWait(50);
    {
        ExclusiveLock lock(catalogue);
        ASSERT_TRUE(lock.locked());
        jet::Database db = jet::OpenDatabase(catalogue);
        EXPECT_FALSE(db.isOpen());
        EXPECT_EQ(db.error().number, SQLITE_BUSY);

        jet::DataControl data("songs");
        data.setDatabaseName(catalogue);
        EXPECT_FALSE(data.Refresh());
        EXPECT_TRUE(data.Recordset().IsEOF() && data.Recordset().IsBOF());
    }
    jet::Database db = jet::OpenDatabase(catalogue);
    EXPECT_TRUE(db.isOpen()) << db.error().description.toStdString();
}

TEST_F(JetDatabaseTest, EveryOpenOfOneFileSharesOneConnection)
{
    jet::Database first = jet::OpenDatabase(catalogue);
    jet::Database second = jet::OpenDatabase(env.root() + "/../" + QFileInfo(env.root()).fileName() + "/tracks.jkd");
    ASSERT_TRUE(first.isOpen());
    EXPECT_EQ(first.sharedConnection(), second.sharedConnection());

    // Closing one leaves the other working.
    first.Close();
    EXPECT_FALSE(first.isOpen());
    EXPECT_EQ(second.OpenRecordset("SELECT * FROM songs").RecordCount(), 2);
    EXPECT_EQ(first.OpenRecordset("SELECT * FROM songs").error().number, jet::ObjectClosed);

    // Once nobody holds it, the file is free for another program to lock.
    second.Close();
    jet::setLockWait(0);
    ExclusiveLock lock(catalogue);
    EXPECT_TRUE(lock.locked());
}

TEST_F(JetDatabaseTest, TableDefsListTheCatalogueTablesOnly)
{
    jet::Database db = jet::OpenDatabase(catalogue);
    // AUTOINCREMENT keeps its counters in an engine table, which is not the catalogue's.
    EXPECT_EQ(db.TableDefs(), (QStringList{"songs", "opts"}));

    const QString empty = writeFile(env.root() + "/empty.jkd", {});
    jet::Database none = jet::OpenDatabase(empty);
    ASSERT_TRUE(none.isOpen());
    EXPECT_EQ(none.TableDefs(), QStringList());
    EXPECT_EQ(readFile(empty), QByteArray());
}

TEST_F(JetDatabaseTest, ExecuteRunsOneStatementWithBoundValues)
{
    jet::Database db = jet::OpenDatabase(catalogue);
    EXPECT_TRUE(db.Execute("CREATE TABLE Playlists (Playlist varchar(100), Display varchar(150))"));
    EXPECT_EQ(db.TableDefs()->last(), "Playlists");

    EXPECT_FALSE(db.Execute("create table PLAYLISTS (x)"));
    EXPECT_EQ(db.error().number, SQLITE_ERROR);
    EXPECT_EQ(db.error().description, "table PLAYLISTS already exists");

    EXPECT_TRUE(
        db.Execute("UPDATE songs SET TrackNo = TrackNo + 1 WHERE Album = ?", {"Robert'); DROP TABLE songs;--"}));
    EXPECT_TRUE(db.Execute("UPDATE songs SET TrackNo = TrackNo + ?2 WHERE Album = ?1", {"Alpha", 4}));
    EXPECT_EQ(queryValue(catalogue, "SELECT TrackNo FROM songs WHERE Album = 'Alpha'").toInt(), 7);

    // Only one statement: a second one is never run.
    EXPECT_FALSE(db.Execute("UPDATE songs SET TrackNo = 0; DELETE FROM songs"));
    EXPECT_EQ(queryValue(catalogue, "SELECT count(*) FROM songs").toInt(), 2);
    EXPECT_EQ(queryValue(catalogue, "SELECT TrackNo FROM songs WHERE Album = 'Alpha'").toInt(), 7);
    EXPECT_FALSE(db.Execute("UPDATE songs SET TrackNo = ?", {}));
}

TEST_F(JetDatabaseTest, TransactionKeepsAllOrNothing)
{
    executeSql(catalogue, "CREATE TRIGGER refuse BEFORE INSERT ON opts WHEN NEW.folders = 'refused' "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    jet::Database db = jet::OpenDatabase(catalogue);

    EXPECT_TRUE(db.Transaction([&] {
        return db.Execute("DELETE FROM opts") && db.Execute("INSERT INTO opts VALUES ('70', 'True', 'jukebox')");
    }));
    EXPECT_EQ(queryColumn(catalogue, "SELECT folders FROM opts"), QStringList{"70"});

    EXPECT_FALSE(db.Transaction([&] {
        return db.Execute("DELETE FROM opts") && db.Execute("INSERT INTO opts VALUES ('refused', '', '')");
    }));
    EXPECT_EQ(db.error().description, "refused");
    EXPECT_EQ(queryColumn(catalogue, "SELECT folders FROM opts"), QStringList{"70"});

    // A body that gives up undoes what it did, and a nested one only its own part.
    EXPECT_FALSE(db.Transaction([&] { return db.Execute("DELETE FROM songs") && false; }));
    EXPECT_EQ(queryValue(catalogue, "SELECT count(*) FROM songs").toInt(), 2);
    EXPECT_TRUE(db.Transaction([&] {
        db.Transaction([&] { return db.Execute("DELETE FROM songs") && false; });
        return db.Execute("DELETE FROM opts");
    }));
    EXPECT_EQ(queryValue(catalogue, "SELECT count(*) FROM songs").toInt(), 2);
    EXPECT_EQ(queryValue(catalogue, "SELECT count(*) FROM opts").toInt(), 0);
}

TEST_F(JetDatabaseTest, AlbumSortOrdersAccentsAndCaseAsAReaderExpects)
{
    executeSql(catalogue, "DELETE FROM songs");
    const QStringList stored{"Zappa", "abba", "Ólafur", "ABBA", "01 Hits", "", "Oasis", "_under",
                             "Émile", "eagles", "O'Brien", "zz top", "Ängel", "Ant"};
    jet::Database db = jet::OpenDatabase(catalogue);
    for (const QString& name : stored)
        ASSERT_TRUE(db.Execute("INSERT INTO songs (Album) VALUES (?)", {name}));
    db.Execute("INSERT INTO songs (Album) VALUES (NULL)");

    jet::Recordset records = db.OpenRecordset("SELECT Album, ID FROM songs ORDER BY Album COLLATE ALBUMSORT, ID");
    QStringList order;
    for (; !records.IsEOF(); records.MoveNext())
        order << (records.Fields("Album").isNull() ? "NULL" : records.Fields("Album").toString());
    // Names equal but for case keep the order they were added in (the ID).
    EXPECT_EQ(order, (QStringList{"NULL", "", "_under", "01 Hits", "abba", "ABBA", "Ängel", "Ant", "eagles", "Émile",
                                  "O'Brien", "Oasis", "Ólafur", "Zappa", "zz top"}));
}

// The names in the order SQLite's ALBUMSORT gives them, equal names in ID order.
QStringList JetDatabaseTest::collated(const QStringList& names)
{
    executeSql(catalogue, "DELETE FROM songs");
    jet::Database db = jet::OpenDatabase(catalogue);
    EXPECT_TRUE(db.Transaction([&] {
        for (const QString& name : names)
            if (!db.Execute("INSERT INTO songs (Album) VALUES (?)", {name}))
                return false;
        return true;
    }));
    QStringList order;
    for (jet::Recordset rs = db.OpenRecordset("SELECT Album FROM songs ORDER BY Album COLLATE ALBUMSORT, ID");
         !rs.IsEOF(); rs.MoveNext())
        order << rs.Fields("Album").toString();
    return order;
}

// Sorting names by their keys gives what SQLite's ALBUMSORT gives, equal names in ID order.
void JetDatabaseTest::expectKeyedOrderIsCollated(const QStringList& names)
{
    QStringList keyed = names; // in ID order
    jet::sortAlbumNames(keyed);
    EXPECT_EQ(keyed, collated(names));
}

// Names of up to `maxParts` parts drawn from the given ones, the same every run.
QStringList namesFrom(const QStringList& parts, int count, int maxParts)
{
    QStringList names;
    quint32 seed = 7;
    for (int i = 0; i < count; ++i) {
        QString name;
        seed = seed * 1103515245u + 12345u;
        const int partCount = int((seed >> 16) % quint32(maxParts + 1));
        for (int p = 0; p < partCount; ++p) {
            seed = seed * 1103515245u + 12345u;
            name += parts[int((seed >> 16) % quint32(parts.size()))];
        }
        names << name;
    }
    return names;
}

// Sorting names by their keys gives exactly the collation's order, names equal to it keeping
// their order: checked on thousands of names of mixed case, accents, digits, signs and
// blanks, duplicates and names the collation ignores altogether among them.
TEST_F(JetDatabaseTest, AlbumNamesSortedByKeyInTheCollationsOrder)
{
    static const QStringList parts{"ab", "AB", "Zap", "pa", "Ó", "la", "fur", "é", "É", "mi", "O'", "Bri", "en",
                                   " ", "Ä", "ngel", "Sig", "ur", "rós", "100%", "_", "01", "2", "-", "Œ", "ß",
                                   "ss", "\x01", "日本", "ǅ", "\t", ".", "Ø"};
    expectKeyedOrderIsCollated(QStringList{"", "\x01", "", "\x01\x02"} + namesFrom(parts, 3000, 3));
}

// Languages whose letters join in pairs ("ch", "aa", "l·", "ñ" written in two, "č" with a
// mark between), sort after "z" or compare accents from the end, and names alike in their
// first twenty letters.
TEST_F(JetDatabaseTest, AlbumNamesSortedInTheCollationsOrderInOtherLanguages)
{
    static const QStringList parts{
        "ch", "Ch", "CH", "c", "h", "aa", "Aa", "a", "l", "L", "ll", "l·", "L·", "·", "n", "ñ", "n\u0303", "N\u0303",
        "dz", "dzs", "cs", "gy", "ö", "ø", "å", "æ", "þ", "ð", "ı", "İ", "i", "ç", "ł", "ż", "č", "c\u030c", "c\u0323\u030c", "ř", "š",
        "ß", "œ", "ij", "é", "e", "ü", "u", "z", "\u00a0", "4", "'", " ", "Best of the Best of the ", "日本"};
    const QStringList names = namesFrom(parts, 3000, 4);
    const QLocale before;
    for (const char* language :
         {"en_US", "cs_CZ", "da_DK", "es_ES", "sv_SE", "tr_TR", "hu_HU", "pl_PL", "fr_CA", "de_DE", "ja_JP"}) {
        SCOPED_TRACE(language);
        const QLocale locale(QString::fromLatin1(language));
        QLocale::setDefault(locale); // for ALBUMSORT
        jet::detail::AlbumOrder order(locale);
        order.lookUpLeadingPrimaries();
        QStringList placed;
        for (const quint32 at : order.of(names))
            placed << names[at];
        EXPECT_EQ(placed, collated(names));
    }
    QLocale::setDefault(before);
}

// Lists where every name is empty (no key has a byte to compare) or made only of characters the
// collation ignores, a byte order mark among them, which the stored text keeps.
TEST_F(JetDatabaseTest, EmptyAndIgnoredNamesSortedInTheCollationsOrder)
{
    const QString bom(QChar(0xFEFF));
    const QString zeroWidthSpace(QChar(0x200B));
    const std::vector<QStringList> cases{
        {"", ""},
        {"", "", ""},
        {bom, ""},
        {bom + bom, bom, "", bom},
        {"b", bom + "a", "", bom, zeroWidthSpace, "a", bom + bom},
    };
    for (const QStringList& names : cases) {
        SCOPED_TRACE(names.join(u'|').toStdString());
        expectKeyedOrderIsCollated(names);
    }
}

// Names that come several times running (a row per track) and names in decomposed and
// unnormalised forms, which the key maker treats apart from plain Latin text.
TEST_F(JetDatabaseTest, RepeatedAndDecomposedNamesSortedInTheCollationsOrder)
{
    const QStringList forms{QStringLiteral("e\u0301"), QStringLiteral("\u00e9"), QStringLiteral("a\u0323\u0301"),
                            QStringLiteral("a\u0301\u0323"), QStringLiteral("\u1ea1\u0301"), QStringLiteral("E"),
                            QStringLiteral("Zap"), QStringLiteral("zap"), QStringLiteral("Ólafur"), QString()};
    QStringList names;
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < forms.size(); ++i)
            for (int repeat = 0; repeat <= (i + round) % 3; ++repeat)
                names << forms[(i * 7 + round) % forms.size()];
    expectKeyedOrderIsCollated(names);
}

} // namespace
