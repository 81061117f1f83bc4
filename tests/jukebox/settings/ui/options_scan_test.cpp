// The scan panel of the settings screen on a shown main screen, driven by the pointer: folder
// trees scanned into the catalogue and shown in the grid, the scans that must change nothing,
// and what a scan tells: albums a rebuild would drop, covers it could not copy.
#include "tests/jukebox/settings/ui/options_fixture.h"

#include "jukebox/albums/ui/form6.h"
#include "platform/forms/controls.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/killed_save.h"
#include "tests/support/pointer_input.h"
#include "tests/support/sqlite_files.h"
#include "tests/support/unwritable_folder.h"

#include <QFile>
#include <QTimer>
#include <functional>

namespace {

// Adds a scratch tree under the music folder, a helper that writes a dummy track into it, and the
// catalogue read as each song's Path joined to its Album in ID order, the list most tests compare
// before and after a scan.
struct ScanPanel : OptionsFixture {
    QString tree() const { return shelf.env.music() + "/New"; }
    void track(const QString& relative) const { writeFile(tree() + "/" + relative, "not really music"); }
    QStringList catalogued() const { return queryColumn(shelf.catalogue(), "SELECT Path || Album FROM songs ORDER BY ID"); }

    // The settings screen with its scan panel open, the music folder chosen through the picker.
    Options& openPanel(const QString& folder)
    {
        // Command5 opens the scan panel, Picture2, and Okay and Cancel are disabled while it
        // shows.
        Options& options = openSettings();
        clickWidget(options.Command5);
        EXPECT_TRUE(options.Picture2->isVisible());
        EXPECT_FALSE(options.Command1->isEnabled());
        EXPECT_FALSE(options.Command2->isEnabled());
        // The queued folder is what the picker returns; Command9 opens the picker and puts its
        // answer into Combo1.
        shelf.env.dialogs.folders = {folder};
        clickWidget(options.Command9);
        EXPECT_EQ(shelf.env.dialogs.shown.back().kind, "folder");
        EXPECT_EQ(shelf.env.dialogs.shown.back().title, "Locate the area that contains your music files");
        EXPECT_EQ(options.Combo1->currentText(), folder);
        // The record is cleared here so each test sees only the dialogs its scan shows.
        shelf.env.dialogs.shown.clear();
        return options;
    }

    // A click on the button with `during` queued so that it runs at the scan's first yield to
    // the event loop (the pointer's move runs the events queued before).
    void clickWithDuringScan(QWidget* button, const std::function<void()>& during)
    {
        // mouseMove first delivers the events already queued, so the zero-time timer armed after
        // it is left alone in the queue and fires only when the scan, started inside the click,
        // lets the event loop run.
        const QPoint at = button->rect().center();
        QTest::mouseMove(button, at);
        QTimer::singleShot(0, button, during);
        QTest::mouseClick(button, Qt::LeftButton, {}, at);
        // Events posted during or after the scan, such as a closed screen's deferred deletion, are
        // delivered before the test checks anything.
        drainPostedEvents();
    }
};

// Three album folders sit two levels deep, artist then album; Command3's left button reads that
// nested layout and names each album "Artist, Album".
TEST_F(ScanPanel, RebuildFillsTheCatalogueAndTheGridShowsTheNewAlbums)
{
    track("Artist B/Third/01.mp3");
    track("Artist A/Second/01.mp3");
    track("Artist A/First/01 Song.flac");
    writeCover(tree() + "/Artist A/First/cover.jpg", QColor(0, 200, 0));
    start();
    ASSERT_EQ(shelf.names(), QStringList({"Album 0", "Album 1", "Album 2"}));
    Options& options = openPanel(tree());
    EXPECT_EQ(options.lbltime->text(), "Time taken: 0 second(s)");

    clickWidget(options.Command3); // left button: rebuild, nested layout

    EXPECT_EQ(options.lbltime->text(), "Done! Time taken: 0 seconds.    Music folders found: 3");
    EXPECT_TRUE(options.Command1->isEnabled()) << "the user leaves through Okay";
    EXPECT_FALSE(options.Command2->isEnabled());
    EXPECT_FALSE(options.Command10->isEnabled());
    // Rows come out in ID order, which follows the sorted walk, First, Second, Third, not the
    // order the folders were written in.
    EXPECT_EQ(catalogued(), QStringList({tree() + "/Artist A/First/Artist A, First", tree() + "/Artist A/Second/Artist A, Second",
                                         tree() + "/Artist B/Third/Artist B, Third"}));
    EXPECT_EQ(shelf.names(), QStringList({"Artist A, First", "Artist A, Second", "Artist B, Third"}));
    // The cover.jpg written into First becomes that album's picture, its centre matching the green
    // written.
    EXPECT_TRUE(sameColour(centreColour(form->Image1[0]->picture()), QColor(0, 200, 0)));
    EXPECT_EQ(stored("Program", "Path to Music"), tree());
    // The shelf's three albums, not in the new tree, were dropped on the user's word.
    ASSERT_EQ(shelf.env.dialogs.texts().size(), 2) << "the cover size fitted to the screen is told";
    // The question about the three comes first, so its text is checked by its opening count.
    EXPECT_TRUE(shelf.env.dialogs.texts()[0].startsWith("3 catalogued albums were not found"));

    clickWidget(options.Command1);
    // Nested is checked after Okay, which closes the screen with the layout of the last scan,
    // nested here.
    EXPECT_EQ(stored("Program", "Nested"), "True");
}

// With Nested stored True, a right click on Command8 adds only folders the catalogue lacks and
// reads them flat, so the folder name "Extra - One" is itself the album; the existing rows keep
// their order and the new one is appended.
TEST_F(ScanPanel, RightPressAddsTheFoldersNotCataloguedYet)
{
    shelf.setting("Program", "Nested", "True");
    start();
    writeFile(shelf.library() + "/Extra - One/01.mp3", "x");
    const QStringList before = catalogued();
    Options& options = openPanel(shelf.library());

    clickWidget(options.Command8, Qt::RightButton); // right button: addition, flat layout

    EXPECT_EQ(catalogued(), QStringList(before) << shelf.library() + "/Extra - One/Extra - One");
    EXPECT_EQ(shelf.names(), QStringList({"Album 0", "Album 1", "Album 2", "Extra - One"}));
    EXPECT_EQ(options.lbltime->text(), "Done! Time taken: 0 seconds.    Music folders found: 1");
    clickWidget(options.Command1);
    EXPECT_EQ(stored("Program", "Nested"), "False");
}

// A cover save killed part-way left its hidden file in an album folder; a scan passing through
// takes it away, and leaves what only looks like one.
TEST_F(ScanPanel, AScanTakesAwayWhatAKilledCoverSaveLeftInAnAlbumFolder)
{
    track("Artist A/First/01.mp3");
    track("Artist A/First/.brisela-notes.part");
    ASSERT_TRUE(killSaveMidway(tree() + "/Artist A/First/00-Artist A, First.jpg"));
    ASSERT_TRUE(killSaveMidway(tree() + "/Artist A/cover.jpg"));
    start();
    Options& options = openPanel(tree());
    clickWidget(options.Command8, Qt::RightButton);
    // QDir::Hidden with Files lists hidden and ordinary files alike, which is why the track
    // appears in the first list.
    const auto hidden = [](const QString& folder) { return QDir(folder).entryList(QDir::Hidden | QDir::Files); };
    EXPECT_EQ(hidden(tree() + "/Artist A/First"), QStringList({".brisela-notes.part", "01.mp3"}));
    EXPECT_EQ(hidden(tree() + "/Artist A"), QStringList());
}

// The missing folder stops the scan before any write; Okay stays disabled, and Command10 is the
// way back: it hides the panel and re-enables Okay and Cancel.
TEST_F(ScanPanel, AMissingFolderChangesNothingAndSaysSo)
{
    start();
    const QStringList before = catalogued();
    Options& options = openPanel(shelf.env.music() + "/Gone");

    clickWidget(options.Command3);

    EXPECT_EQ(shelf.env.dialogs.texts(),
              QStringList{"Nothing was scanned and the catalogue is unchanged: the folder " + shelf.env.music()
                          + "/Gone does not exist."});
    EXPECT_EQ(catalogued(), before);
    EXPECT_EQ(shelf.names(), QStringList({"Album 0", "Album 1", "Album 2"}));
    EXPECT_EQ(stored("Program", "Path to Music"), shelf.library());
    EXPECT_FALSE(options.Command1->isEnabled());
    EXPECT_TRUE(options.Command10->isEnabled());
    clickWidget(options.Command10);
    EXPECT_TRUE(options.Command1->isEnabled());
    EXPECT_TRUE(options.Command2->isEnabled());
    EXPECT_FALSE(options.Picture2->isVisible());
}

// Cancel to the question leaves catalogue, grid and stored folder as before and says so in the
// status label; the album named first is the lowest Path in sort order.
TEST_F(ScanPanel, ARebuildThatWouldDropCataloguedAlbumsAsksFirst)
{
    track("Artist/Album/01.mp3");
    start();
    const QStringList before = catalogued();
    const QString firstGone = queryColumn(shelf.catalogue(), "SELECT Path FROM songs ORDER BY Path").first();
    Options& options = openPanel(tree());

    shelf.env.dialogs.answers = {dialogs::Cancel};
    clickWidget(options.Command3);

    ASSERT_EQ(shelf.env.dialogs.shown.size(), 1u);
    EXPECT_EQ(shelf.env.dialogs.shown[0].text,
              "3 catalogued albums were not found by this scan, and the rebuild would drop them with their play "
              "counts and genres. The first of them: "
                  + firstGone + "\n\nRebuild the catalogue without them?");
    // The buttons are compared as the OR of the OK/Cancel set and the question icon, so a change
    // to either fails.
    EXPECT_EQ(shelf.env.dialogs.shown[0].buttons, dialogs::OKCancel | dialogs::Question);
    EXPECT_EQ(catalogued(), before);
    EXPECT_EQ(shelf.names(), QStringList({"Album 0", "Album 1", "Album 2"}));
    EXPECT_EQ(stored("Program", "Path to Music"), shelf.library());
    EXPECT_EQ(options.lbltime->text(), "The rebuild was cancelled; the catalogue is unchanged.");
    EXPECT_FALSE(options.Command1->isEnabled());
    EXPECT_TRUE(options.Command10->isEnabled());

    // An addition drops nothing and asks nothing; a rebuild agreed to drops the three.
    shelf.env.dialogs.shown.clear();
    // A right click on Command3 adds, so the new album joins the three without a question and only
    // the fitted size is told; the left click after it rebuilds and, with no answer left queued,
    // drops the three.
    clickWidget(options.Command3, Qt::RightButton);
    EXPECT_EQ(catalogued(), QStringList(before) << tree() + "/Artist/Album/Artist, Album");
    ASSERT_EQ(shelf.env.dialogs.texts().size(), 1) << "only the cover size is told";
    clickWidget(options.Command3);
    EXPECT_EQ(catalogued(), QStringList{tree() + "/Artist/Album/Artist, Album"});
}

// The record without a folder has an empty Path, which would sort first, yet the question names
// Album 0's folder; once that record is deleted only Album 0 is missing and the wording turns to
// "it" and "its".
TEST_F(ScanPanel, TheQuestionNamesARealAlbumAndSpeaksOfOneAsOne)
{
    start();
    shelf.addRecord("", "Without a folder", "");
    QDir(shelf.folderOf("Album 0")).removeRecursively();
    Options& options = openPanel(shelf.library());
    struct Press {
        const char* sql; // the catalogue before the press
        QString question;
    };
    // "SELECT 1" changes nothing, so the first press still sees both missing records and counts 2.
    for (const Press& p :
         {Press{"SELECT 1", "2 catalogued albums were not found by this scan, and the rebuild would drop them with "
                            "their play counts and genres. The first of them: "
                                + shelf.folderOf("Album 0") + "\n\nRebuild the catalogue without them?"},
          Press{"DELETE FROM songs WHERE Path = ''",
                "The catalogued album " + shelf.folderOf("Album 0") + " was not found by this scan, and the rebuild "
                "would drop it with its play count and genre.\n\nRebuild the catalogue without it?"}}) {
        SCOPED_TRACE(p.sql);
        ASSERT_TRUE(executeSql(shelf.catalogue(), p.sql));
        shelf.env.dialogs.shown.clear();
        shelf.env.dialogs.answers = {dialogs::Cancel};
        clickWidget(options.Command8);
        ASSERT_EQ(shelf.env.dialogs.texts(), QStringList{p.question});
    }
}

TEST_F(ScanPanel, AnAlbumUnderAHiddenNameKeepsItsCountThroughARebuild)
{
    // The leading dot makes this folder hidden on the file system; the rebuild still finds it and
    // keeps its TrackNo of 7, while the hidden trash folder under the library adds no album.
    shelf.addAlbum(".38 Special - Live", colourOf(5));
    start();
    ASSERT_TRUE(executeSql(shelf.catalogue(), "UPDATE songs SET TrackNo = 7 WHERE Album = '.38 Special - Live'"));
    writeFile(shelf.library() + "/.Trash-1000/files/Gone/01.mp3", "x");
    Options& options = openPanel(shelf.library());

    clickWidget(options.Command8); // left button: rebuild, flat layout

    EXPECT_EQ(shelf.env.dialogs.texts().size(), 1) << "nothing is dropped: only the cover size is told";
    // Each row keeps its count, the shelf's other albums 0, and none comes from the trash folder.
    EXPECT_EQ(queryColumn(shelf.catalogue(), "SELECT Album || ' ' || TrackNo FROM songs ORDER BY ID"),
              QStringList({".38 Special - Live 7", "Album 0 0", "Album 1 0", "Album 2 0"}));
}

// A play count the catalogue's column cannot take again refuses the rebuild; the user is told
// which album holds what, by its name or, without one, its folder.
TEST_F(ScanPanel, ARebuildRefusedForAPlayCountNamesTheAlbumAndTheValue)
{
    // The first case holds a fraction, the second a word with the album's name emptied, so the
    // message falls back to its folder path; each refusal leaves the rows as before and keeps
    // Command8 enabled for the next press.
    shelf.addAlbum("Orla Benn - Glass Rivers", colourOf(5));
    start();
    Options& options = openPanel(shelf.library());
    struct Case {
        const char* sql; // the catalogue before the press
        QString told;
    };
    for (const Case& c :
         {Case{"UPDATE songs SET TrackNo = '2.5' WHERE Album = 'Orla Benn - Glass Rivers'",
               "the album \"Orla Benn - Glass Rivers\" holds \"2.5\" as its play count, which is not a whole number"},
          Case{"UPDATE songs SET TrackNo = 'often', Album = '' WHERE Album = 'Orla Benn - Glass Rivers'",
               "the album \"" + shelf.folderOf("Orla Benn - Glass Rivers") + "\" holds \"often\" as its play count, "
               "which is not a whole number"}}) {
        SCOPED_TRACE(c.sql);
        ASSERT_TRUE(executeSql(shelf.catalogue(), c.sql));
        const QStringList before = catalogued();
        shelf.env.dialogs.shown.clear();

        clickWidget(options.Command8); // left button: rebuild, flat layout

        EXPECT_EQ(shelf.env.dialogs.texts(),
                  QStringList{"The albums found could not be stored in the catalogue (" + c.told
                              + "). The catalogue keeps the albums it held before."});
        EXPECT_EQ(catalogued(), before);
        EXPECT_EQ(options.lbltime->text(), "The scan could not be stored.");
        EXPECT_TRUE(options.Command8->isEnabled());
    }
}

// The 64 KiB cover cannot fit under the 48 KiB limit while the catalogue and settings writes still
// do, so only the copy into the central covers folder fails; the album is still catalogued with
// Picture "Big" and the scan reports done.
TEST_F(ScanPanel, ACentralCoverThatCannotBeWrittenIsReported)
{
    track("Artist/Big/01.mp3");
    writeFile(tree() + "/Artist/Big/cover.jpg", QByteArray(64 * 1024, 'x'));
    shelf.setting("Program", "Store Images Centrally", "True");
    start();
    Options& options = openPanel(tree());
    {
        FileSizeLimit full(48 * 1024); // the catalogue and the settings still fit, the cover no more
        clickWidget(options.Command8, Qt::RightButton);
    }
    const QString covers = program() + "/files/covers";
    ASSERT_EQ(shelf.env.dialogs.texts().size(), 2);
    // The message ends with the system's reason, so only its start, the count, folder and first
    // file name, is compared.
    EXPECT_TRUE(shelf.env.dialogs.texts()[0].startsWith("1 album cover could not be copied to " + covers
                                                        + ", so those albums show no cover. The first of them: Big.jpg ("))
        << shelf.env.dialogs.texts()[0].toStdString();
    EXPECT_EQ(queryColumn(shelf.catalogue(), "SELECT Picture FROM songs WHERE Album = 'Big'"), QStringList{"Big"});
    EXPECT_EQ(options.lbltime->text(), "Done! Time taken: 0 seconds.    Music folders found: 1");
}

// A folder whose name Path to Music could not keep is refused where it is picked (Qt reads a
// name that is not UTF-8 with replacement characters) and, typed, before the scan: the box, the
// catalogue and the stored music folder stay as they were.
TEST_F(ScanPanel, AFolderNameTheSettingsCannotKeepIsRefusedBeforeAnythingChanges)
{
    // The name as Qt shows a folder whose bytes are not UTF-8, with the replacement character in
    // place of what it could not read; a track is written under it so a scan of it would find an
    // album.
    const QString replaced = tree() + "/Musique d'" + QChar(QChar::ReplacementCharacter) + "t";
    track("Musique d'" + QString(QChar(QChar::ReplacementCharacter)) + "t/Artist/Album/01.mp3");
    start();
    // paths.txt holds one folder so the end can show the refused text was never added to it.
    writeFile(program() + "/files/paths.txt", "/kept\r\n");
    const QStringList before = catalogued();
    Options& options = openPanel(shelf.library());
    // Raw bytes are appended to the encoded music path and decoded back, as Qt reads a folder name
    // that is not UTF-8.
    const QString latin1 = QFile::decodeName(QFile::encodeName(shelf.env.music()) + "/Musique d'\xe9t\xe9");

    shelf.env.dialogs.folders = {latin1};
    clickWidget(options.Command9);
    EXPECT_EQ(options.Combo1->currentText(), shelf.library());

    QLineEdit* typed = options.Combo1->lineEdit();
    retype(typed, tree() + "/Musique d'");
    // The replacement character is sent as a key event's text, so it is inserted into the box as
    // typed.
    QTest::sendKeyEvent(QTest::Click, typed, Qt::Key_unknown, QString(QChar::ReplacementCharacter), Qt::NoModifier);
    QTest::keyClick(typed, 't');
    ASSERT_EQ(options.Combo1->currentText(), replaced);
    clickWidget(options.Command3);

    // One refusal comes from the picker, one from Command3 with the typed text; each name must be
    // in exactly one.
    const QStringList said = shelf.env.dialogs.texts().filter("Brisela cannot use ");
    ASSERT_EQ(said.size(), 2) << shelf.env.dialogs.texts().join('\n').toStdString();
    for (const QString& name : {latin1, replaced}) {
        EXPECT_EQ(said.filter(name).size(), 1) << name.toStdString();
    }
    EXPECT_TRUE(said[0].endsWith(": its name is not valid UTF-8 text or holds a control character, so Brisela could "
                                 "not store it. Nothing was changed; rename it or choose another."));
    EXPECT_EQ(catalogued(), before);
    EXPECT_EQ(stored("Program", "Path to Music"), shelf.library());
    // profile::problem reports nothing for the settings file after the refusals.
    EXPECT_EQ(profile::problem(ini()), std::nullopt);

    // Nor does the refused text join the recent folders when the user leaves through "Okay", and
    // nothing is told a second time.
    shelf.env.dialogs.shown.clear();
    clickWidget(options.Command10);
    clickWidget(options.Command1);
    EXPECT_FALSE(forms::isLoaded<Options>());
    EXPECT_EQ(readFile(program() + "/files/paths.txt"), "/kept\r\n");
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{});
}

// A program folder this account may not write: the scan of another folder stores the albums and
// the music folder, and "Okay" says once which file of the recent folders it could not write, and
// why.
TEST_F(ScanPanel, RecentFoldersThatCannotBeWrittenAreToldOnceWithTheReason)
{
    start();
    writeFile(program() + "/files/paths.txt", "/kept\r\n");
    track("Extra - One/01.mp3");
    Options& options = openPanel(tree());
    // The files folder stays unwritable for the rest of the test; the right-click addition still
    // stores the album and the music folder, and Okay then tries paths.txt once, reports
    // Permission denied and leaves "/kept".
    UnwritableFolder installed(program() + "/files");

    clickWidget(options.Command8, Qt::RightButton);
    EXPECT_EQ(options.lbltime->text(), "Done! Time taken: 0 seconds.    Music folders found: 1");
    EXPECT_EQ(shelf.env.dialogs.texts().filter("paths.txt"), QStringList{}) << "the scan writes no recent folders";
    shelf.env.dialogs.shown.clear();
    clickWidget(options.Command1);

    EXPECT_FALSE(forms::isLoaded<Options>());
    EXPECT_EQ(shelf.env.dialogs.texts(),
              QStringList{"The list of recent music folders could not be saved: " + program() +
                          "/files/paths.txt could not be written (Permission denied). The file keeps what it held "
                          "before."});
    EXPECT_EQ(readFile(program() + "/files/paths.txt"), "/kept\r\n");
    EXPECT_EQ(stored("Program", "Path to Music"), tree());
}

// During the scan's yield the three scan controls are disabled and the clicks on Command8 and
// Command3 start nothing, so the catalogue ends with exactly the twenty rows of one nested
// rebuild, each named "Artist, Album n".
TEST_F(ScanPanel, ASecondScanDuringAScanIsRefused)
{
    for (int i = 0; i < 20; ++i)
        track(QString("Artist/Album %1/01.mp3").arg(i));
    start();
    Options& options = openPanel(tree());
    QStringList seen;
    clickWithDuringScan(options.Command3, [&] {
        seen << options.lbltime->text();
        EXPECT_FALSE(options.Command8->isEnabled());
        EXPECT_FALSE(options.Command3->isEnabled());
        EXPECT_FALSE(options.Command9->isEnabled());
        clickWidget(options.Command8, Qt::RightButton);
        clickWidget(options.Command3);
    });

    // One entry in seen proves the queued check ran inside the scan, while the label reported the
    // search under the tree.
    ASSERT_EQ(seen.size(), 1) << "the screen answered during the scan";
    EXPECT_TRUE(seen[0].startsWith("Searching for music files . . . " + tree())) << seen[0].toStdString();
    EXPECT_EQ(queryValue(shelf.catalogue(), "SELECT count(*) FROM songs").toInt(), 20);
    EXPECT_EQ(queryValue(shelf.catalogue(), "SELECT count(*) FROM songs WHERE Album LIKE 'Artist, %'").toInt(), 20);
    EXPECT_EQ(options.lbltime->text(), "Done! Time taken: 0 seconds.    Music folders found: 20");
    EXPECT_TRUE(options.Command3->isEnabled());
}

// Closing the screen at the scan's yield abandons it: the screen unloads with the catalogue, grid
// and stored folder unchanged and no dialog shown, and a new opening has the panel hidden.
TEST_F(ScanPanel, ClosingTheScreenDuringAScanCancelsItAndKeepsTheCatalogue)
{
    for (int i = 0; i < 20; ++i)
        track(QString("Artist/Album %1/01.mp3").arg(i));
    start();
    const QStringList before = catalogued();
    Options& options = openPanel(tree());
    bool closed = false;
    clickWithDuringScan(options.Command3, [&] {
        options.close();
        closed = true;
    });
    // closed confirms the queued call ran, so the checks below are about a close made during the
    // scan.
    ASSERT_TRUE(closed);

    EXPECT_FALSE(forms::isLoaded<Options>());
    EXPECT_EQ(catalogued(), before);
    EXPECT_EQ(shelf.names(), QStringList({"Album 0", "Album 1", "Album 2"}));
    EXPECT_EQ(stored("Program", "Path to Music"), shelf.library());
    EXPECT_TRUE(shelf.env.dialogs.shown.empty());
    // The screen opens again afresh.
    Options& again = openSettings();
    EXPECT_FALSE(again.Picture2->isVisible());
}

TEST_F(ScanPanel, ARebuildGoesByTheCatalogueAsTheWalkLeftIt)
{
    for (int i = 0; i < 20; ++i)
        track(QString("Artist/Album %1/01.mp3").arg(i));
    start();
    Options& options = openPanel(tree());
    // While the walk lets the screens run: the program stores a play count for an album of the
    // tree, another program catalogues a folder the tree does not hold.
    clickWithDuringScan(options.Command3, [&] {
        // The first insert goes through the main screen's own database with a bound path under the
        // tree, Track Jazz and TrackNo 9; the second, through a separate connection, catalogues
        // /gone/.
        ASSERT_TRUE(form->Data1.database().Execute(
            "INSERT INTO songs (Path, Album, Track, TrackNo) VALUES (?1, 'Played', 'Jazz', 9)",
            {tree() + "/Artist/Album 3/"}));
        ASSERT_TRUE(executeSql(shelf.catalogue(), "INSERT INTO songs (Path, Album) VALUES ('/gone/', 'Gone')"));
    });

    // The rebuild counts four missing, the three shelf albums plus /gone/, names /gone/ first by
    // path order, keeps Album 3's Jazz and 9, and ends with exactly the tree's 20 rows, the Played
    // row not kept as a twenty-first.
    ASSERT_EQ(shelf.env.dialogs.texts().size(), 2);
    EXPECT_TRUE(shelf.env.dialogs.texts()[0].startsWith("4 catalogued albums were not found"));
    EXPECT_TRUE(shelf.env.dialogs.texts()[0].contains("The first of them: /gone/\n"));
    EXPECT_EQ(queryColumn(shelf.catalogue(), "SELECT Track || ' ' || TrackNo FROM songs WHERE Path = '" + tree()
                                                 + "/Artist/Album 3/'"),
              QStringList{"Jazz 9"});
    EXPECT_EQ(queryValue(shelf.catalogue(), "SELECT count(*) FROM songs").toInt(), 20);
}

TEST_F(ScanPanel, TheHelpLinkOpensTheScanHelp)
{
    start();
    Options& options = openPanel(shelf.library());
    EXPECT_EQ(options.Label13->text(), "Which button do I press? Click me for help!");
    EXPECT_EQ(forms::foreColor(options.Label13), QColor(0, 255, 255));

    // Clicking Label13 loads and shows Form6 as a window of its own, with no parent.
    clickWidget(options.Label13);
    ASSERT_TRUE(forms::isLoaded<Form6>());
    Form6& help = forms::instance<Form6>();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.windowTitle(), "Scanning for Songs");
    EXPECT_EQ(help.parentWidget(), nullptr);
}

} // namespace
