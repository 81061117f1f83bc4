/*
 * Checks the working catalogue from the fixture's copy of the template: its tables and saved-state
 * row, what tableexists answers for each kind of file, and the dialogs checkAtStart shows when it
 * upgrades the file, makes it again, or refuses it. Each test first sees the template with its
 * songs removed. Cases that damage or replace the file rebuild it themselves. The tests judge
 * results from the dialog texts in env.dialogs, from Module1::dbpath, which a refusal sets to
 * empty, and from the file's fingerprint.
 */
#include "tests/jukebox/core/catalogue_fixture.h"

#include "platform/jet/database.h"
#include "tests/support/hostile_files.h"

#include <QDir>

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
    // The trailing bar shows that formcolor holds empty text: a NULL there would make the whole
    // concatenation NULL.
    EXPECT_EQ(stored("SELECT folders || '|' || formtext || '|' || formcolor FROM opts"), "50|False|");
    // tableexists answers the text "True", not a bool.
    EXPECT_EQ(Module1::tableexists("Playlists"), "True");

    // IDs come from the engine and a deleted album's ID is never given again.
    executeSql(catalogue, "INSERT INTO songs (Album) VALUES ('a'), ('b'); DELETE FROM songs WHERE Album = 'b';"
                          "INSERT INTO songs (Album) VALUES ('c')");
    // The rows get IDs 1 and 2, and after 2 is deleted the next row gets 3, not 2. IDs start at 1
    // only because the fixture emptied sqlite_sequence.
    EXPECT_EQ(stored("SELECT group_concat(ID) FROM songs"), "1,3");
}

// A plain test with no fixture, because the fixture deletes the songs from its copy; it reads the
// template directly. The paths start with a backslash and are relative to the music folder.
TEST(CatalogueTemplate, HoldsTheSampleAlbumsRelativeToTheMusicFolder)
{
    EXPECT_EQ(queryColumn(QStringLiteral(BRISELA_TEMPLATE_CATALOGUE),
                          "SELECT Path || '|' || Album || '|' || Picture || '|' || TrackNo FROM songs ORDER BY ID"),
              (QStringList{"\\Nadia Verel - Morning Circuits/|Nadia Verel - Morning Circuits|aa-cover.jpg|0",
                           "\\Orla Benn - Glass Rivers/|Orla Benn - Glass Rivers|aa-cover.jpg|0"}));
}

TEST_F(Catalogue, TableExistsAnswersTrueFalseOrEmpty)
{
    // expected is empty (nullopt) where the check must fail: the loop then wants the error set and
    // no answer.
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::optional<QString> expected;
    };
    // The cases run in order on the same file, each one starting from the state the previous case
    // left.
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
        // The name is asked in capitals, so a "True" for both spellings shows that the match
        // ignores letter case.
        EXPECT_EQ(Module1::tableexists("PLAYLISTS", &error), c.expected);
        EXPECT_EQ(error.isSet(), !c.expected.has_value());
    }
    EXPECT_FALSE(QFile::exists(catalogue)); // the check never made one
}

TEST_F(Catalogue, OlderCatalogueIsUpgradedOnceWithTheTwoMessages)
{
    // The template's Playlists columns are noted before the drop, so the rebuilt table can be
    // compared against them.
    const QString playlists = columnsOf(catalogue, "Playlists");
    executeSql(catalogue, "DROP TABLE Playlists; INSERT INTO songs (Album) VALUES ('Kept')");

    catalogue::checkAtStart();
    // Exactly two messages, one before the upgrade and one after, and each has the program's title
    // and an OK button only.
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
    // A second start finds the table and shows nothing, so the upgrade runs once.
    catalogue::checkAtStart();
    EXPECT_TRUE(env.dialogs.shown.empty());
}

TEST_F(Catalogue, CatalogueWithoutAnyTableIsNotUpgraded)
{
    // An empty file answers "" to tableexists, so it is not treated as an older catalogue, and its
    // size stays zero.
    writeFile(catalogue, {});
    catalogue::checkAtStart();
    EXPECT_TRUE(env.dialogs.shown.empty());
    EXPECT_EQ(readFile(catalogue), QByteArray());
}

// Overwrites one page of a database file, past the first (the header and the schema), so the
// file still opens and only a check of the whole file finds the damage.
void damagePage(const QString& path, int page)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Pages count from 1, so page 3 starts at (3 - 1) * 4096 = 8192.
    file.seek(qint64(page - 1) * 4096);
    file.write(QByteArray(4096, '\x55'));
}

TEST_F(Catalogue, EachStateOfAnUnusableCatalogueGetsOneMessageAndTheFileIsLeftAlone)
{
    // Sets a short lock wait, so the "in use" case does not wait long on the held lock.
    jet::setLockWait(50);
    const QString cannotUse = "Brisela cannot use its catalogue " + catalogue + ": %1. Brisela starts without albums "
                              "and leaves the file as it is.";
    // Shared with the FIFO case's hold, so after the check the loop can ask whether the trap was
    // sprung and then drop it.
    std::shared_ptr<FifoTrap> fifo;
    struct Case {
        const char* what;
        std::function<void()> change;                 // the file's content or kind
        std::function<std::shared_ptr<void>()> hold;  // a state held while the start-up looks
        QString detail;
    };
    const auto none = [] { return std::shared_ptr<void>(); };
    // The held cases start from an older catalogue, so without the refusal the start-up would go
    // on to upgrade the file and so change it.
    const auto olderCatalogue = [&] { executeSql(catalogue, "DROP TABLE Playlists"); };
    const std::vector<Case> cases{
        {"not a database", [&] { writeFile(catalogue, QByteArray(3000, '\x01')); }, none, "it is damaged"},
        {"damaged inside", [&] { damagePage(catalogue, 3); }, none, "it is damaged"},
        {"not readable", olderCatalogue, [&] { return std::make_shared<UnreadableFile>(catalogue); },
         "reading it is not allowed"},
        {"a folder", [&] { QFile::remove(catalogue); QDir().mkpath(catalogue); }, none, "it is a folder, not a file"},
        {"a FIFO", [&] { QFile::remove(catalogue); }, [&] { return fifo = std::make_shared<FifoTrap>(catalogue); },
         "it is not an ordinary file"},
        {"read-only", olderCatalogue, [&] { return std::make_shared<ReadOnlyFile>(catalogue); }, "it is read-only"},
        {"in use", olderCatalogue, [&] { return std::make_shared<ExclusiveLock>(catalogue); },
         "it is in use by another program"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is rebuilt from the template for every case: a folder left by the folder case
        // is removed, and dbpath is restored because the previous refusal set it to empty.
        QDir(catalogue).removeRecursively();
        QFile::remove(catalogue);
        QFile::copy(QStringLiteral(BRISELA_TEMPLATE_CATALOGUE), catalogue);
        QFile::setPermissions(catalogue, QFile::ReadOwner | QFile::WriteOwner);
        Module1::dbpath = catalogue;
        env.dialogs.shown.clear();
        c.change();
        // Taken after the change but before the hold, so the later comparison shows the check
        // itself wrote nothing.
        const QByteArray before = fingerprint(catalogue);
        {
            // The held state ends when this scope closes, so the dialogs and the fingerprint are
            // checked on the file as it is when nothing holds it.
            const std::shared_ptr<void> held = c.hold();
            catalogue::checkAtStart();
            EXPECT_FALSE(fifo && fifo->sprung());
            fifo.reset();
        }
        // Each case shows exactly one message, with the reason filled into the shared text.
        EXPECT_EQ(env.dialogs.texts(), QStringList{cannotUse.arg(c.detail)});
        EXPECT_EQ(env.dialogs.shown.back().title, "Brisela");
        EXPECT_EQ(Module1::dbpath, ""); // nothing in this run opens it
        EXPECT_EQ(fingerprint(catalogue), before);
    }
}

TEST_F(Catalogue, MissingCatalogueIsCopiedFromTheTemplateAgain)
{
    // The template is put where checkAtStart copies from, in the program folder.
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRISELA_TEMPLATE_CATALOGUE), catalogue::templatePath()));
    QFile::remove(catalogue);
    catalogue::checkAtStart();
    EXPECT_EQ(env.dialogs.texts(),
              QStringList{"Brisela's catalogue " + catalogue + " was missing: a new one has been made from the template."});
    // The new file is the template byte for byte, its sample albums included.
    EXPECT_EQ(fingerprint(catalogue), fingerprint(QStringLiteral(BRISELA_TEMPLATE_CATALOGUE)));
    EXPECT_EQ(Module1::dbpath, catalogue);

    // Without a template to copy, the one message says so and the run goes on without a catalogue.
    QFile::remove(catalogue::templatePath());
    QFile::remove(catalogue);
    env.dialogs.shown.clear();
    catalogue::checkAtStart();
    EXPECT_EQ(env.dialogs.texts(),
              QStringList{"Brisela cannot use its catalogue " + catalogue + ": it does not exist, and no new one could "
                          "be made from the template " + catalogue::templatePath() + ". Brisela starts without albums "
                          "and leaves the file as it is."});
    EXPECT_FALSE(QFile::exists(catalogue));
    EXPECT_EQ(Module1::dbpath, "");
}

TEST_F(Catalogue, UpgradingACatalogueThatHasTheTableReportsTheEngineError)
{
    Module1::updatedatabase("Playlists");
    // The engine's error number and message are joined by CRLF in a single dialog.
    EXPECT_EQ(env.dialogs.texts(), QStringList{"Error 1 creating table.\r\ntable Playlists already exists"});
}

} // namespace
