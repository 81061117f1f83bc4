#include "tests/jukebox/core/catalogue_fixture.h"

#include "platform/jet/database.h"

#include <functional>
#include <sqlite3.h>

namespace {

using Catalogue = CatalogueFixture;

QString columnsOf(const QString& file, const QString& table)
{
    return queryColumn(file, "SELECT name || ' ' || type FROM pragma_table_info('" + table + "')").join(", ");
}

TEST_F(Catalogue, TemplateHoldsTheThreeTablesAndOneSavedStateRow)
{
    EXPECT_EQ(catalogue::templatePath(), env.program() + "/Tracks.jkd");
    EXPECT_EQ(catalogue, env.appData() + "/Brisela/tracks.jkd");
    EXPECT_EQ(columnsOf(catalogue, "songs"), "ID INTEGER, Path TEXT, Album TEXT, Artist TEXT, Picture TEXT, "
                                             "Track TEXT, TrackNo INTEGER, Probability TEXT");
    EXPECT_EQ(columnsOf(catalogue, "opts"), "folders TEXT, formtext TEXT, formcolor TEXT");
    EXPECT_EQ(stored("SELECT folders || '|' || formtext || '|' || formcolor FROM opts"), "50|False|");
    EXPECT_EQ(Module1::tableexists("Playlists"), "True");

    // IDs come from the engine and a deleted album's ID is never given again.
    executeSql(catalogue, "INSERT INTO songs (Album) VALUES ('a'), ('b'); DELETE FROM songs WHERE Album = 'b';"
                          "INSERT INTO songs (Album) VALUES ('c')");
    EXPECT_EQ(stored("SELECT group_concat(ID) FROM songs"), "1,3");
}

TEST(CatalogueTemplate, HoldsTheSampleAlbumsRelativeToTheMusicFolder)
{
    EXPECT_EQ(queryColumn(QStringLiteral(BRISELA_TEMPLATE_CATALOGUE),
                          "SELECT Path || '|' || Album || '|' || Picture || '|' || TrackNo FROM songs ORDER BY ID"),
              (QStringList{"\\Nadia Verel - Morning Circuits/|Nadia Verel - Morning Circuits|aa-cover.jpg|0",
                           "\\Orla Benn - Glass Rivers/|Orla Benn - Glass Rivers|aa-cover.jpg|0"}));
}

TEST_F(Catalogue, TableExistsAnswersTrueFalseOrEmpty)
{
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::optional<QString> expected;
    };
    const std::vector<Case> cases{
        {"the template", [] {}, "True"},
        {"another letter case",
         [&] { executeSql(catalogue, "ALTER TABLE Playlists RENAME TO x; ALTER TABLE x RENAME TO playlists"); },
         "True"},
        {"an older catalogue", [&] { executeSql(catalogue, "DROP TABLE playlists"); }, "False"},
        {"a file without tables", [&] { writeFile(catalogue, {}); }, ""},
        {"a file that is not a catalogue", [&] { writeFile(catalogue, "Brisela\n"); }, std::nullopt},
        {"no file", [&] { QFile::remove(catalogue); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        jet::Error error;
        EXPECT_EQ(Module1::tableexists("PLAYLISTS", &error), c.expected);
        EXPECT_EQ(error.isSet(), !c.expected.has_value());
    }
    EXPECT_FALSE(QFile::exists(catalogue)); // the check never made one
}

TEST_F(Catalogue, OlderCatalogueIsUpgradedOnceWithTheTwoMessages)
{
    const QString playlists = columnsOf(catalogue, "Playlists");
    executeSql(catalogue, "DROP TABLE Playlists; INSERT INTO songs (Album) VALUES ('Kept')");

    catalogue::checkVersion();
    ASSERT_EQ(env.dialogs.texts(),
              (QStringList{"Brisela has detected an older database version.  About to update Database.",
                           "Database has been updated."}));
    for (const auto& shown : env.dialogs.shown) {
        EXPECT_EQ(shown.title, "Brisela");
        EXPECT_EQ(shown.buttons, dialogs::OKOnly);
    }
    // The upgrade gives the table the template has, and the albums stay.
    EXPECT_EQ(columnsOf(catalogue, "Playlists"), playlists);
    EXPECT_EQ(stored("SELECT Album FROM songs"), "Kept");

    env.dialogs.shown.clear();
    catalogue::checkVersion();
    EXPECT_TRUE(env.dialogs.shown.empty());
}

TEST_F(Catalogue, CatalogueWithoutAnyTableIsNotUpgraded)
{
    writeFile(catalogue, {});
    catalogue::checkVersion();
    EXPECT_TRUE(env.dialogs.shown.empty());
    EXPECT_EQ(readFile(catalogue), QByteArray());
}

TEST_F(Catalogue, FailedUpgradeReportsTheEngineErrorAndChangesNothing)
{
    jet::setLockWait(50);
    const QString older = "Brisela has detected an older database version.  About to update Database.";
    struct Case {
        const char* what;
        std::function<QByteArray()> prepare; // the bytes the file must keep
        QString report;
    };
    std::unique_ptr<ExclusiveLock> lock;
    const std::vector<Case> cases{
        {"no file", [&] { QFile::remove(catalogue); return QByteArray(); },
         "Error 14 creating table.\r\nunable to open database file"},
        {"not a catalogue", [&] { return readFile(writeFile(catalogue, QByteArray(3000, '\x01'))); },
         "Error 26 creating table.\r\nfile is not a database"},
        {"locked by another program", [&] {
             executeSql(catalogue, "DROP TABLE Playlists");
             lock = std::make_unique<ExclusiveLock>(catalogue);
             return readFile(catalogue);
         },
         "Error 5 creating table.\r\ndatabase is locked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(catalogue);
        QFile::copy(QStringLiteral(BRISELA_TEMPLATE_CATALOGUE), catalogue);
        QFile::setPermissions(catalogue, QFile::ReadOwner | QFile::WriteOwner);
        env.dialogs.shown.clear();
        const QByteArray before = c.prepare();

        catalogue::checkVersion();
        EXPECT_EQ(env.dialogs.texts(), (QStringList{older, c.report}));
        EXPECT_EQ(env.dialogs.shown.back().title, dialogs::defaultTitle);
        EXPECT_EQ(readFile(catalogue), before);
        lock.reset();
    }
}

TEST_F(Catalogue, UpgradingACatalogueThatHasTheTableReportsTheEngineError)
{
    Module1::updatedatabase("Playlists");
    EXPECT_EQ(env.dialogs.texts(), QStringList{"Error 1 creating table.\r\ntable Playlists already exists"});
}

} // namespace
