/*
 * Starts the main form in a throw-away environment and checks what start-up leaves behind: the
 * first-run set-up of sample albums and settings, a quiet second start, and starts over lost,
 * damaged, unreadable, hidden-leftover or FIFO files. StartedForm resets Module1's shared state,
 * builds a Form1 and runs Form_Load. Most tests start and drop one form in its own block to lay
 * down the files, change them, then start a second form on the same environment. LoggedWarnings
 * gathers Qt warnings for the saved-state test, and the layout tests measure controls in twips.
 */
#include "jukebox/core/ui/form1.h"
#include "jukebox/core/module1.h"
#include "platform/forms/twips.h"
#include "platform/shell/shell.h"
#include "tests/support/hostile_files.h"
#include "tests/support/killed_save.h"
#include "tests/support/scripted_engine.h"
#include "tests/support/sqlite_files.h"
#include "tests/support/temp_environment.h"

#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>
#include <QtGlobal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using forms::twips;

// Starting a form means resetting Module1's shared state, building the form, then running
// Form_Load, in that order; a later start in the same test therefore does not inherit what the
// earlier form left in Module1.
struct StartedForm {
    explicit StartedForm(TempEnvironment&)
    {
        Module1::resetShared();
        form = new Form1;
        form->Form_Load();
    }
    // Only deletes the form; tests that check what shutdown stores call unload() themselves before
    // the form goes.
    ~StartedForm() { delete form; }
    // Lets a test write form->Label1 as if StartedForm were the form pointer.
    Form1* operator->() const { return form; }
    ScriptedEngine::Scope engines; // made before the form, whose player takes one
    Form1* form;
};

// Collects the warnings logged while it lives.
class LoggedWarnings {
public:
    // Clears what an earlier collector gathered, then installs the collector and keeps the handler
    // it replaces.
    LoggedWarnings()
    {
        texts.clear();
        previous = qInstallMessageHandler(&collect);
    }
    // Puts back the handler that was in place, so warnings after the scope go where they went
    // before.
    ~LoggedWarnings() { qInstallMessageHandler(previous); }
    // Copying is shut off so the previous handler is restored once, by a single owner.
    LoggedWarnings(const LoggedWarnings&) = delete;
    LoggedWarnings& operator=(const LoggedWarnings&) = delete;
    // Static because a Qt message handler is a plain function with no object; the texts outlive
    // the collector until the next one is made.
    static inline QStringList texts;

private:
    // Keeps only warnings; other kinds are dropped, and nothing reaches the previous handler while
    // this one is installed.
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg)
            texts << text;
    }
    QtMessageHandler previous;
};

// Lists "album/file" for the files one level down in each album folder, both sorted by name; files
// directly in the music folder and deeper folders are not listed, and a missing folder gives an
// empty list.
QStringList sampleFiles(const QString& musicFolder)
{
    QStringList files;
    const QDir root(musicFolder);
    for (const QString& album : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        for (const QString& file : QDir(root.filePath(album)).entryList(QDir::Files, QDir::Name))
            files << album + "/" + file;
    return files;
}

// A first start on a 1024 by 768 screen copies the two sample albums, writes the first-run
// settings, builds the catalogue and shows the welcome picture, which a click hides.
TEST(Form1Startup, FirstRunInstallsTheUsersFilesAndShowsTheWelcome)
{
    TempEnvironment env(QStringLiteral("1024x768"));
    env.installProgramFiles();
    StartedForm form(env);

    const QString music = env.music() + "/Brisela/Music";
    EXPECT_EQ(sampleFiles(music), (QStringList{
                                      "Nadia Verel - Morning Circuits/01.  Harbour Lights.mp3",
                                      "Nadia Verel - Morning Circuits/02.  Paper Lanterns.mp3",
                                      "Nadia Verel - Morning Circuits/aa-cover.jpg",
                                      "Orla Benn - Glass Rivers/01.  Northern Line.mp3",
                                      "Orla Benn - Glass Rivers/02.  Slow Tide.mp3",
                                      "Orla Benn - Glass Rivers/aa-cover.jpg",
                                  }));
    EXPECT_EQ(Module1::readsetting("Program", "Path to Music", ""), music);
    EXPECT_EQ(Module1::readsetting("Program", "First Run", ""), "False");
    EXPECT_EQ(Module1::readsetting("Display", "Thumbnail Size", ""), "2350");
    EXPECT_EQ(Module1::readsetting("Display", "Thumbnail Gap", ""), "140");
    // The first dialog is the welcome text, which names the screen size.
    ASSERT_FALSE(env.dialogs.shown.empty());
    EXPECT_TRUE(env.dialogs.shown[0].text.contains("1024x768"));
    EXPECT_EQ(Module1::dbpath, env.briselaData() + "/tracks.jkd");
    // The sample albums are in the catalogue, and their folders are found under the music folder.
    EXPECT_EQ(queryColumn(Module1::dbpath, "SELECT Album FROM songs ORDER BY ID"),
              (QStringList{"Nadia Verel - Morning Circuits", "Orla Benn - Glass Rivers"}));
    EXPECT_EQ(form->Label1[0]->text(), "Nadia Verel - Morning Circuits");
    EXPECT_EQ(form->Label1[1]->text(), "Orla Benn - Glass Rivers");
    EXPECT_EQ(form->BText1.Text(), music + "/Orla Benn - Glass Rivers/"); // the last album the page found
    EXPECT_EQ(env.dialogs.shown.size(), 1u); // the template needs no upgrade
    EXPECT_FALSE(form->Picture1->isHidden());
    EXPECT_EQ(form->Picture1->picture().size(), QSize(705, 547)); // the welcome picture
    form->Picture1_Click();
    EXPECT_TRUE(form->Picture1->isHidden());
}

// The first form is made and dropped in its own block, so the second start finds the settings it
// wrote and must not copy the samples over the user's edit.
TEST(Form1Startup, SecondStartCopiesNothingAndShowsNoWelcome)
{
    TempEnvironment env(QStringLiteral("1024x768"));
    env.installProgramFiles();
    { StartedForm first(env); }
    const QString track = env.music() + "/Brisela/Music/Orla Benn - Glass Rivers/02.  Slow Tide.mp3";
    writeFile(track, "the user's own edit");
    env.dialogs.shown.clear();

    StartedForm second(env);
    EXPECT_TRUE(env.dialogs.shown.empty());
    EXPECT_TRUE(second->Picture1->isHidden());
    EXPECT_TRUE(second->Picture1->picture().isNull()); // not even drawn
    EXPECT_EQ(readFile(track), "the user's own edit");
}

// With no settings the set-up runs again, but the catalogue and a track already in place must come
// through unchanged.
TEST(Form1Startup, LostSettingsRerunTheSetUpButKeepTheUsersFiles)
{
    TempEnvironment env(QStringLiteral("1024x768"));
    env.installProgramFiles();
    const QString catalogue = writeFile(env.briselaData() + "/tracks.jkd", "the user's catalogue");
    const QString track =
        writeFile(env.music() + "/Brisela/Music/Orla Benn - Glass Rivers/01.  Northern Line.mp3", "own");
    StartedForm form(env);
    EXPECT_EQ(readFile(catalogue), "the user's catalogue");
    EXPECT_EQ(readFile(track), "own");
    EXPECT_EQ(Module1::readsetting("Program", "First Run", ""), "False");
}

// A shared music folder named in Latin-1 reaches the program with replacement characters: the
// first start says so, puts the samples in the data folder and stores only text it reads back,
// so the next start reads its settings without a word.
TEST(Form1Startup, FirstRunWithAMusicFolderNamedInLatin1StoresOnlyReadableSettings)
{
    TempEnvironment env(QStringLiteral("1024x768"));
    env.installProgramFiles();
    // The name is built as bytes and made with mkdir because the byte after "d'" is not valid
    // UTF-8, so no QString path could name it.
    const QByteArray latin1 = QFile::encodeName(env.music()) + "/Musique d'\xe9t\xe9";
    ASSERT_EQ(::mkdir(latin1.constData(), 0755), 0);
    env.setEnv("BRISELA_MUSIC", latin1);
    const QString own = env.briselaData() + "/Music";
    {
        StartedForm first(env);
        // Two messages: the warning about the folder name first, then the welcome.
        ASSERT_EQ(env.dialogs.texts().size(), 2u);
        EXPECT_EQ(env.dialogs.texts()[0], "The music folder " + QFile::decodeName(latin1) + " has a name that is not "
                                          "valid UTF-8 text, so Brisela cannot store it. The sample albums go to " + own
                                          + " instead; choose your own music folder on the settings screen.");
        EXPECT_TRUE(env.dialogs.texts()[1].contains("1024x768"));
        EXPECT_EQ(sampleFiles(own).size(), 6);
        EXPECT_EQ(first->Label1[0]->text(), "Nadia Verel - Morning Circuits");
        EXPECT_EQ(first->BText1.Text(), own + "/Orla Benn - Glass Rivers/");
    }
    const QByteArray settings = readFile(Module1::settingsPath());
    EXPECT_TRUE(QByteArrayView(settings).isValidUtf8());
    EXPECT_FALSE(settings.contains("\xef\xbf\xbd"));
    EXPECT_TRUE(settings.contains("First Run=False"));
    EXPECT_TRUE(settings.contains("Path to Music=" + QFile::encodeName(own)));
    // The folder under the decoded name must not exist; only the Latin-1 one made above may.
    EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(latin1))) << "no folder made under the name Qt read";

    env.dialogs.shown.clear();
    StartedForm second(env);
    EXPECT_TRUE(env.dialogs.shown.empty());
    EXPECT_TRUE(second->Picture1->isHidden());
    EXPECT_EQ(second->Label1[0]->text(), "Nadia Verel - Morning Circuits");
}

// The music path is an ordinary file, so neither samples nor a catalogue can be put under it; the
// start still ends with First Run stored as False and the welcome shown.
TEST(Form1Startup, MissingProgramFilesAndAnUnwritableMusicFolderStillStart)
{
    TempEnvironment env(QStringLiteral("1024x768"));
    // No program files at all, and the music folder is a file, so nothing can go under it.
    QDir(env.music()).removeRecursively();
    writeFile(env.music(), "not a folder");
    StartedForm form(env);
    EXPECT_EQ(Module1::readsetting("Program", "First Run", ""), "False");
    EXPECT_FALSE(QFileInfo::exists(env.briselaData() + "/tracks.jkd"));
    EXPECT_FALSE(form->Picture1->isHidden());
}

TEST(Form1Startup, VolumeAndModeRoundTripThroughTheSavedState)
{
    TempEnvironment env;
    env.installProgramFiles();
    {
        StartedForm first(env);
        EXPECT_EQ(first->media1.settings().volume(), 50); // the template's saved volume
        EXPECT_EQ(first->Fader1->value(), 50);
        // Two more rows are put in the saved-state table; after unload only one row is left, so
        // shutdown stores a single row whatever was there.
        executeSql(Module1::dbpath, "INSERT INTO opts VALUES ('9', 'False', ''), ('8', 'True', 'jukebox')");
        // Volume 37 goes to the folders column, the "True" of Text2 to formtext, and jukebox mode
        // to formcolor as "jukebox".
        first->media1.settings().setVolume(37);
        first->Data2.Refresh();
        first->Text2.setText("True");
        first->jukeboxon = true;
        first->unload();
    }
    EXPECT_EQ(queryColumn(Module1::dbpath, "SELECT folders || '|' || formtext || '|' || formcolor FROM opts"),
              QStringList{"37|True|jukebox"});
    {
        StartedForm second(env);
        EXPECT_EQ(second->media1.settings().volume(), 37);
        EXPECT_EQ(second->Fader1->value(), 37);
        // The first page switched back into jukebox mode and used the marker up.
        EXPECT_TRUE(second->jukeboxon);
        // Text14 held the marker read at start, and the first page fill emptied it.
        EXPECT_EQ(second->Text14.Text(), "");
        second->jukeboxon = false;
        second->unload();
    }
    // The grid build took Add Random Songs from the settings again.
    EXPECT_EQ(queryColumn(Module1::dbpath, "SELECT folders || '|' || formtext || '|' || formcolor FROM opts"),
              QStringList{"37|False|"});
}

// An empty or non-numeric saved volume is ignored and the player keeps its own 50; the values hold
// no quote because they go into the SQL text as they are.
TEST(Form1Startup, EmptyOrGarbledSavedVolumeLeavesThePlayersOwn)
{
    TempEnvironment env;
    env.installProgramFiles();
    { StartedForm first(env); }
    for (const char* saved : {"", "loud"}) {
        executeSql(Module1::dbpath, QString("UPDATE opts SET folders = '%1'").arg(saved));
        StartedForm form(env);
        EXPECT_EQ(form->media1.settings().volume(), 50);
        EXPECT_EQ(form->Fader1->value(), 50);
    }
}

TEST(Form1Startup, OlderCatalogueIsUpgradedOnce)
{
    TempEnvironment env;
    env.installProgramFiles();
    { StartedForm first(env); }
    // Dropping the Playlists table makes the catalogue look like an older version.
    executeSql(Module1::dbpath, "DROP TABLE Playlists");
    env.dialogs.shown.clear();
    { StartedForm second(env); }
    EXPECT_EQ(env.dialogs.texts(), (QStringList{"Brisela has detected an older database version.  About to update Database.",
                                                "Database has been updated."}));
    // The third start shows nothing, so the upgrade brought back whatever the version check looks
    // for.
    env.dialogs.shown.clear();
    { StartedForm third(env); }
    EXPECT_TRUE(env.dialogs.shown.empty());
}

// A catalogue file holding plain text gives exactly one message, an empty BText6, and after unload
// the same bytes on disk.
TEST(Form1Startup, DamagedCatalogueGetsOneMessageAndIsLeftAsItWas)
{
    TempEnvironment env;
    env.installProgramFiles();
    { StartedForm first(env); }
    const QString catalogue = Module1::dbpath;
    writeFile(catalogue, "this is no catalogue");
    env.dialogs.shown.clear();
    {
        StartedForm form(env);
        // Neither the upgrade nor the advice to add albums: the one message names the file and its fault.
        EXPECT_EQ(env.dialogs.texts(), QStringList{"Brisela cannot use its catalogue " + catalogue + ": it is damaged. "
                                                   "Brisela starts without albums and leaves the file as it is."});
        EXPECT_EQ(form->BText6.Text(), "");
        form->unload();
    }
    EXPECT_EQ(readFile(catalogue), "this is no catalogue");
}

// Without its saved-state table the catalogue still gives its albums; the state that cannot be
// opened at start, nor stored at shutdown, is logged rather than passed over.
TEST(Form1Startup, SavedStateThatCannotBeOpenedOrStoredIsLogged)
{
    TempEnvironment env;
    env.installProgramFiles();
    { StartedForm first(env); }
    // Only the saved-state table goes; the albums stay, so the first slot still shows a sample
    // album.
    executeSql(Module1::dbpath, "DROP TABLE opts");
    {
        LoggedWarnings warnings;
        StartedForm form(env);
        EXPECT_EQ(form->Label1[0]->text(), "Nadia Verel - Morning Circuits");
        const QStringList atStart = LoggedWarnings::texts;
        // Exactly one warning starts with this prefix, and none speaks of the album records.
        EXPECT_EQ(atStart.filter("open saved state failed: ").size(), 1) << atStart.join('\n').toStdString();
        EXPECT_TRUE(atStart.filter("open album records").isEmpty());
        form->unload();
        // After unload the list must hold this exact warning text, since QStringList::contains
        // matches whole entries.
        EXPECT_TRUE(LoggedWarnings::texts.contains("saved state failed"));
    }
}

// Removing the catalogue after a first start brings a new one from the template with a message
// naming its path, and the sample albums show again.
TEST(Form1Startup, CatalogueLostSinceTheFirstStartComesBackFromTheTemplate)
{
    TempEnvironment env;
    env.installProgramFiles();
    { StartedForm first(env); }
    QFile::remove(Module1::dbpath);
    env.dialogs.shown.clear();
    StartedForm form(env);
    EXPECT_EQ(env.dialogs.texts(), QStringList{"Brisela's catalogue " + env.briselaData() + "/tracks.jkd was missing: a "
                                               "new one has been made from the template."});
    EXPECT_EQ(form->Label1[0]->text(), "Nadia Verel - Morning Circuits");
}

// A settings file that exists but cannot be read is said so once; the start goes on with the
// defaults, writes nothing and never takes it for a first start (which would copy the samples back).
TEST(Form1Startup, UnreadableSettingsAreReportedAndNeitherWrittenNorTakenForAFirstStart)
{
    TempEnvironment env;
    env.installProgramFiles();
    { StartedForm first(env); }
    const QString settings = Module1::settingsPath();
    // Removing an album folder shows whether a first-start set-up ran by mistake: it would copy
    // the folder back.
    const QString removedAlbum = env.music() + "/Brisela/Music/Orla Benn - Glass Rivers";
    QDir(removedAlbum).removeRecursively();
    // Kept outside the cases so the FIFO case can store its trap here and the loop can ask whether
    // it was sprung.
    std::shared_ptr<FifoTrap> fifo;
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<std::shared_ptr<void>()> hold;
        QString problem;
    };
    const auto none = [] { return std::shared_ptr<void>(); };
    // The settings as the first start wrote them; each case starts again from these bytes.
    const QByteArray written = readFile(settings);
    // Each case has a change made before the fingerprint and a holder kept alive while the form
    // starts; the holder keeps the file unreadable or keeps the FIFO in place. Garbage replaces
    // every newline with a NUL byte.
    const std::vector<Case> cases{
        {"no permission", [] {}, [&] { return std::make_shared<UnreadableFile>(settings); }, "reading it is not allowed"},
        {"a folder", [&] { QFile::remove(settings); QDir().mkpath(settings); }, none, "it is a folder, not a file"},
        {"garbage", [&] { writeFile(settings, QByteArray(written).replace('\n', '\0')); }, none, "it does not hold text"},
        {"a FIFO", [&] { QFile::remove(settings); }, [&] { return fifo = std::make_shared<FifoTrap>(settings); },
         "it is not an ordinary file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the folder the folder case made, so the file can be written again where it
        // stood.
        QDir(settings).removeRecursively();
        writeFile(settings, written);
        c.change();
        // Taken after the change, so the start is checked against the broken file and not the good
        // one.
        const QByteArray before = fingerprint(settings);
        env.dialogs.shown.clear();
        {
            // Made before the form and so destroyed after it, which keeps the file broken through
            // the whole start.
            const std::shared_ptr<void> held = c.hold();
            StartedForm form(env);
            EXPECT_TRUE(form->Picture1->isHidden());
            EXPECT_EQ(form->Label1[0]->text(), "Nadia Verel - Morning Circuits");
            EXPECT_FALSE(fifo && fifo->sprung());
            // Cleared for the next case, whose check then finds no trap.
            fifo.reset();
        }
        // Exactly one message per case, naming the file and the cause.
        EXPECT_EQ(env.dialogs.texts(), QStringList{"Brisela cannot read its settings file " + settings + ": " + c.problem
                                                   + ". Brisela starts with the default settings and leaves the file "
                                                     "as it is."});
        EXPECT_EQ(fingerprint(settings), before);
        EXPECT_FALSE(QFileInfo::exists(removedAlbum));
    }
}

// Rewrites killed part-way leave their hidden files beside the files they rewrite: the settings,
// the recent folders, a collection. The next start takes them away, and leaves alone what only
// resembles them.
TEST(Form1Startup, WhatKilledRewritesLeftIsRemovedAtTheNextStart)
{
    TempEnvironment env;
    env.installProgramFiles();
    { StartedForm first(env); }
    const QString settings = Module1::settingsPath();
    const QString program = shell::programFolder();
    // Rewrites of these two files can be killed part-way only if they exist.
    writeFile(program + "/files/paths.txt", "/kept\r\n");
    writeFile(program + "/Party.ply", "Album 1\r\n");
    const auto entries = [](const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    };
    const QStringList folders{QFileInfo(settings).path(), program + "/files", program};
    QList<QStringList> expected;
    for (const QString& folder : folders) {
        // A file shaped like a leftover but not the program's own; it is listed among the entries
        // the next start must keep.
        writeFile(folder + "/.brisela-0123456789abcdef.part.old", "not ours");
        expected << entries(folder);
    }
    for (const QString& file : {settings, program + "/files/paths.txt", program + "/Party.ply"})
        ASSERT_TRUE(killSaveMidway(file));
    // Each killed rewrite leaves exactly one hidden file beside those counted before.
    for (qsizetype i = 0; i < folders.size(); ++i)
        ASSERT_EQ(entries(folders[i]).size(), expected[i].size() + 1) << folders[i].toStdString();

    StartedForm second(env);
    EXPECT_TRUE(second->Picture1->isHidden()) << "the settings were read: no first start";
    for (qsizetype i = 0; i < folders.size(); ++i)
        EXPECT_EQ(entries(folders[i]), expected[i]) << folders[i].toStdString();
    EXPECT_EQ(readFile(program + "/files/paths.txt"), "/kept\r\n");
}

TEST(Form1Startup, Utf16SettingsAreReadAsUtf16)
{
    TempEnvironment env;
    env.installProgramFiles();
    { StartedForm first(env); }
    const QString settings = Module1::settingsPath();
    // Every "Thumbnail Gap=" gets a "1" in front of its value, so a stored gap of 140 must read
    // back as 1140.
    const QString gap = "1" + Module1::readsetting("Display", "Thumbnail Gap", "");
    const QString text = QString::fromUtf8(readFile(settings)).replace("Thumbnail Gap=", "Thumbnail Gap=1");
    // A byte-order mark for little-endian UTF-16 comes before the same text encoded that way.
    writeFile(settings, "\xFF\xFE" + QStringEncoder(QStringConverter::Utf16LE)(text));
    env.dialogs.shown.clear();
    StartedForm second(env);
    EXPECT_TRUE(env.dialogs.shown.empty()); // no first-run set-up, no message
    EXPECT_TRUE(second->Picture1->isHidden());
    EXPECT_EQ(Module1::readsetting("Display", "Thumbnail Gap", ""), gap);
}

// Every file the start-up reads by name is a FIFO here: the start must end, and no reader may
// have been caught in one.
TEST(Form1Startup, FifosWhereFilesAreExpectedNeverHoldTheStartUp)
{
    TempEnvironment env(QStringLiteral("1024x768"));
    env.installProgramFiles();
    // The album folder is made first so a FIFO can take the place of its cover file.
    const QString album = env.music() + "/Brisela/Music/Nadia Verel - Morning Circuits/";
    QDir().mkpath(album);
    std::vector<std::unique_ptr<FifoTrap>> traps;
    for (const QString& path : {env.program() + "/genres.txt", env.program() + "/files/vis.jpg",
                                env.program() + "/skins/black-vista/left-up.gif", env.program() + "/Tracks.jkd",
                                env.program() + "/Music/Orla Benn - Glass Rivers/01.  Northern Line.mp3",
                                album + "aa-cover.jpg"}) {
        // Any file already there is removed so the FIFO can be made under its name.
        QFile::remove(path);
        traps.push_back(std::make_unique<FifoTrap>(path));
        ASSERT_TRUE(traps.back()->made());
    }
    StartedForm form(env);
    // A trap is sprung only if a reader opened it; the start must have finished without that.
    for (const auto& trap : traps)
        EXPECT_FALSE(trap->sprung()) << trap->where().toStdString();
    EXPECT_FALSE(form->Picture1->isHidden()); // the first start went on to its end
}

// The application-data path is an ordinary file, yet the start still shows the welcome and leaves
// that file's text untouched.
TEST(Form1Startup, UnwritableApplicationDataStillStarts)
{
    TempEnvironment env;
    env.installProgramFiles();
    // The application-data folder is a file: nothing can be created or written under it.
    QDir(env.appData()).removeRecursively();
    writeFile(env.appData(), "not a folder");
    StartedForm form(env);
    EXPECT_FALSE(form->Picture1->isHidden());
    EXPECT_EQ(readFile(env.appData()), "not a folder");
    form->unload();
}

// All sizes are in twips. For 1024 by 768 the album frame is 10660 wide, so Image3 stands at 9360
// and Image5 at 8060, 1300 twips apart; Picture2 starts 140 below the frame, and List1 ends level
// with the bottom of RtFrame.
TEST(Form1Startup, LayoutFollowsTheScreenSize)
{
    struct Case {
        const char* screen;
        int frameW, frameH, rtLeft, rtHeight, welcomeLeft;
    };
    for (const Case& c : {Case{"1024x768", 10660, 9420, 11060, 10400, 2180},
                          Case{"1280x1024", 14500, 13260, 14900, 14240, 4100}}) {
        SCOPED_TRACE(c.screen);
        TempEnvironment env(QString::fromLatin1(c.screen));
        // First Run is stored as False before the start, so no set-up runs and no program files
        // are needed.
        Module1::writesetting("Program", "First Run", "False");
        StartedForm form(env);
        EXPECT_EQ(twips(form->albumframe).size(), QSize(c.frameW, c.frameH));
        EXPECT_EQ(twips(form->Image13).size(), QSize(c.frameW, c.frameH));
        EXPECT_EQ(twips(form->Picture2).top(), c.frameH + 140);
        EXPECT_EQ(twips(form->Picture2).width(), c.frameW);
        EXPECT_EQ(twips(form->Image19).width(), c.frameW);
        EXPECT_EQ(twips(form->RtFrame).left(), c.rtLeft);
        EXPECT_EQ(twips(form->RtFrame).height(), c.rtHeight);
        EXPECT_EQ(twips(form->Image3).left(), c.frameW - 1300);
        EXPECT_EQ(twips(form->Image5).left(), c.frameW - 2600);
        EXPECT_EQ(twips(form->Label6).width(), c.frameW);
        EXPECT_EQ(twips(form->List1).top() + twips(form->List1).height(), c.rtHeight);
        EXPECT_EQ(twips(form->Picture1).left(), c.welcomeLeft);
        EXPECT_EQ(twips(form->Picture1).top(), 600);
    }
}

// Each letter is 390 twips wide from 0, so the 26 letters end at 26 × 390 = 10140, where "#"
// begins.
TEST(Form1Startup, LetterBarHasTwentySixLettersAndHash)
{
    TempEnvironment env;
    StartedForm form(env);
    ASSERT_EQ(form->Charlabel.size(), 26u);
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(form->Charlabel[size_t(i)]->text(), QString(QChar('A' + i)));
        EXPECT_EQ(twips(form->Charlabel[size_t(i)]).left(), 390 * i);
        EXPECT_EQ(twips(form->Charlabel[size_t(i)]).width(), 390);
    }
    EXPECT_EQ(twips(form->Label7).left(), 10140);
    EXPECT_EQ(form->Label7->text(), "#");
}

} // namespace
