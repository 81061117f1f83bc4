// The album creation screen driven as a user drives it, over a real catalogue and real folders.
#include "jukebox/albums/ui/form2.h"
#include "jukebox/settings/ui/options.h"
#include "tests/jukebox/albums/ui/album_screens_fixture.h"
#include "tests/support/desktop_recorder.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

namespace {

// The message expected for a name the filesystem refuses: an existing folder, a slash, backslash
// or tab in either name, or a combined name that is too long. It also heads the message for a
// track that cannot be copied.
const QString problemText = QStringLiteral(
    "Problem!  Perhaps a folder with this name already exists in this location? Or contains an illegal character?  "
    "Please choose a different name or re-scan your folders");
// Expected after every successful creation, shown with OK and Cancel buttons, as the first test
// checks.
const QString created = QStringLiteral("New album created!");
// Expected for a line break in either the artist or the album name, in both create and locate
// mode.
const QString lineBreakText = QStringLiteral("An album's name cannot hold a line break.  Please type it on one line.");
// Expected only when fewer than two albums were listed before the new one was added.
const QString restartWarning = QStringLiteral(
    "If you have less than 2 albums in Brisela, you must restart the program before they can be added.  This is not "
    "needed once you have more than two albums.");

// Every helper reaches the screen through the main window's Options route, so each test calls
// startShown before opening Form2.
struct Form2Test : AlbumScreensTest {
    // Tracks somewhere outside the music folder, as the user has them.
    QString picked(const QString& name, const QByteArray& bytes = "tune") const
    {
        // Returns the full path that writeFile gives back, which the tests then compare with the
        // list's rows and with the catalogue records.
        return writeFile(shelf.env.root() + "/Downloads/" + name, bytes);
    }

    // Options > Add New Album, then one of the two pictures.
    Form2& openChoicePanel()
    {
        // Clearing the dialog log first means that later texts() checks see only the dialogs this
        // screen raised.
        shelf.env.dialogs.shown.clear();
        EXPECT_TRUE(chooseOption("Add New Album"));
        EXPECT_TRUE(forms::isLoaded<Form2>());
        Form2& screen = forms::instance<Form2>();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&screen));
        EXPECT_TRUE(screen.Picture2->isVisible());
        return screen;
    }
    Form2& openCreateMode(bool create = true)
    {
        Form2& screen = openChoicePanel();
        click(create ? screen.Image4 : screen.Image3);
        return screen;
    }

    // Types as a user does. A click focuses the box, then select-all and Delete empty it, then
    // each character arrives as a key event, so the screen's key handler sees it. The refusal
    // cases use setText or the clipboard to get past that handler.
    static void type(QLineEdit* box, const QString& text)
    {
        click(box);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    void name(Form2& screen, const QString& artist, const QString& album)
    {
        // The artist goes into Text3 and the album into Text2. Form2 joins them as "artist -
        // album" for the display name.
        type(screen.Text3, artist);
        type(screen.Text2, album);
    }
};

TEST_F(Form2Test, TracksDroppedFromTheFileManagerBecomeAFlatAlbumThatShowsAndPlays)
{
    shelf.addAlbum("Alpha", colourOf(0));
    shelf.addAlbum("Beta", colourOf(1));
    Form1& main = startShown();
    Form2& screen = openCreateMode();
    EXPECT_FALSE(screen.Picture2->isVisible());
    EXPECT_FALSE(screen.Label7->isVisible());
    EXPECT_FALSE(screen.locatemode);

    const QString first = picked("My Music/01 Öffnung.mp3", "first");
    const QString second = picked("My Music/02 second song.ogg", "second");
    const QString shouty = picked("03 LOUD.MP3");
    // Written by hand as a desktop file manager writes it: encoded blanks and UTF-8, a comment
    // line, a web address and CR LF line ends.
    const QByteArray uriList = "# dragged from the file manager\r\n"
                               "file://" + QUrl::toPercentEncoding(first, "/") + "\r\n"
                               "https://example.invalid/x.mp3\r\n"
                               + uriListOf({shouty, second});
    // Confirms the hand-made encoding: blanks become %20 and Ö becomes its two UTF-8 bytes, while
    // "/" is left as is because it is passed as the character to keep.
    EXPECT_TRUE(uriList.contains("My%20Music/01%20%C3%96ffnung.mp3"));
    // The comment line and the https address are expected to be skipped. "03 LOUD.MP3" is dropped
    // too, so only the two lower-case tracks are listed, in the order they were dropped.
    ASSERT_TRUE(dropUriList(screen.List1->viewport(), uriList));
    EXPECT_EQ(rows(screen.List1), (QStringList{first, second}));

    name(screen, "Ärtist", "Rock & Roll: Live*");
    click(screen.Command1);

    // Worked example of the display name: "Ärtist" + " - " + "Rock & Roll: Live*", with "&"
    // written as "and", ":" as "," and "*" as "-". The folder takes the same name under the
    // library.
    const QString display = "Ärtist - Rock and Roll, Live-";
    const QString folder = shelf.library() + "/" + display + "/";
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{created});
    EXPECT_EQ(shelf.env.dialogs.shown.back().buttons, dialogs::OKCancel);
    EXPECT_EQ(entries(folder), (QStringList{"01 Öffnung.mp3", "02 second song.ogg"}));
    EXPECT_EQ(readFile(folder + "01 Öffnung.mp3"), "first");
    // A catalogue record is "folder|display name|artist". The folder keeps its trailing slash.
    EXPECT_EQ(records().last(), folder + "|" + display + "|Ärtist");
    EXPECT_TRUE(screen.isUnloaded());

    // The grid is rebuilt from its first page with the new album in its place.
    EXPECT_EQ(main.albumlist, (QStringList{"Alpha", display, "Beta"}));
    const int slot = shelf.slotOf(display);
    ASSERT_GE(slot, 0);
    // Clicking the new cover starts its first track, which the fake engine logs as a "start" call
    // with the full path.
    click(main.Image1[size_t(slot)]);
    EXPECT_EQ(shelf.engine().calls.last(), "start " + folder + "01 Öffnung.mp3");
}

TEST_F(Form2Test, ANestedAlbumTakesTheTracksOfAPickedFolder)
{
    shelf.setting("Program", "Nested", "True");
    shelf.addAlbum("Alpha", colourOf(0));
    shelf.addAlbum("Beta", colourOf(1));
    // An existing Older album under the same artist checks that the artist folder is reused and
    // that its contents survive.
    writeFile(shelf.library() + "/Band/Older/01.mp3", "older");
    // A lower-case mp3, an upper-case mp3, a text file and a flac with a non-ASCII name. The
    // picker lists the three music files and leaves out the text file.
    for (const char* name : {"a.mp3", "B.MP3", "c.txt", "ä b.flac"})
        picked(QString("CD rip/") + name, name);
    startShown();
    Form2& screen = openCreateMode();
    shelf.env.dialogs.folders = {shelf.env.root() + "/Downloads/CD rip"};
    click(screen.Command4);
    ASSERT_EQ(shelf.env.dialogs.shown.size(), 1u);
    EXPECT_EQ(shelf.env.dialogs.shown[0].kind, "folder");
    EXPECT_EQ(shelf.env.dialogs.shown[0].title, "Locate the folder that contains the mp3/wma files you want");
    const QString from = shelf.env.root() + "/Downloads/CD rip/";
    EXPECT_EQ(rows(screen.List1), (QStringList{from + "a.mp3", from + "B.MP3", from + "ä b.flac"}));

    // A cancelled picker adds nothing.
    click(screen.Command4);
    EXPECT_EQ(screen.List1->count(), 3);

    name(screen, "Band", "Newer");
    click(screen.Command1);
    EXPECT_EQ(shelf.env.dialogs.texts().last(), created);
    // The upper-case name was listed but is no track to copy.
    EXPECT_EQ(entries(shelf.library() + "/Band"), (QStringList{"Newer", "Older"}));
    // Only a.mp3 and ä b.flac are copied. B.MP3 was listed, but the copy step skips its upper-case
    // extension.
    EXPECT_EQ(entries(shelf.library() + "/Band/Newer"), (QStringList{"a.mp3", "ä b.flac"}));
    EXPECT_EQ(records().last(), shelf.library() + "/Band/Newer/|Band - Newer|Band");
}

TEST_F(Form2Test, RefusalsAndProblemsLeaveNothingBehindAndKeepTheScreen)
{
    shelf.addAlbum("Alpha", colourOf(0));
    shelf.addAlbum("Beta", colourOf(1));
    // Registers the display name "Band - Taken" in the catalogue without a real folder behind it,
    // so the "taken" case is refused by name.
    shelf.addRecord(shelf.folderOf("Taken"), "Band - Taken", "front.jpg");
    writeFile(shelf.library() + "/Band - There/keep.mp3", "keep");
    const QString track = picked("one.mp3");
    const QString vanished = picked("vanished.mp3");
    // The path stays valid for the drop but the file is gone, so copying fails part-way. The case
    // expects no partial album left behind.
    QFile::remove(vanished);
    struct Case {
        const char* what;
        QStringList tracks;
        QString artist;
        QString album;
        QString pasteIntoAlbum; // typed past the key handler, as a paste is
        QString message;
    };
    // Each case must produce exactly one dialog, whose text is its message. The too-long case
    // joins 200 and 60 characters with " - " into a 263-character name.
    const Case cases[] = {
        {"no tracks", {}, "Band", "Album", {},
         "No tracks have yet been added - please drag music tracks to the left hand pain or use the Copy from "
         "Folder button"},
        {"no title", {track}, "Band", "", {}, "Please enter a title."},
        {"the display name is taken", {track}, "Band", "Taken", {},
         "Brisela already has an album with this name listed!  Please choose a different name."},
        {"the folder exists", {track}, "Band", "There", {}, problemText},
        {"a slash in the artist", {track}, "AC/DC", "Back", {}, problemText},
        {"a pasted slash in the album", {track}, "Band", "", "x/y", problemText},
        {"a pasted backslash in the album", {track}, "Band", "", "x\\y", problemText},
        {"a tab in the artist", {track}, "A\tB", "Album", {}, problemText},
        {"a pasted line break in the album", {track}, "Band", "", "Live\nSet", lineBreakText},
        {"a line break in the artist", {track}, "A\r\nB", "Album", {}, lineBreakText},
        {"a name too long", {track}, QString(200, 'a'), QString(60, 'b'), {}, problemText},
        {"a track gone missing", {track, vanished}, "Band", "Gone", {},
         problemText + "\n\n\"" + vanished + "\" could not be copied (not a readable file).  Nothing has been added."},
    };
    startShown();
    // These snapshots are taken once. Every case must leave both the catalogue records and the
    // library listing exactly as they were.
    const QStringList recordsBefore = records();
    const QStringList libraryBefore = entries(shelf.library());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form2& screen = openCreateMode();
        if (!c.tracks.isEmpty()) {
            ASSERT_TRUE(dropUriList(screen.List1->viewport(), uriListOf(c.tracks)));
        }
        // setText skips the key events, so slashes, tabs and line breaks reach Form2's checks
        // unchanged.
        screen.Text3->setText(c.artist); // as pasted: the artist box has no key handler either
        type(screen.Text2, c.album);
        // Ctrl+V puts the clipboard text into the album box without going through the key handler
        // that swaps separators for hyphens.
        if (!c.pasteIntoAlbum.isEmpty()) {
            QGuiApplication::clipboard()->setText(c.pasteIntoAlbum);
            QTest::keyClick(screen.Text2, Qt::Key_V, Qt::ControlModifier);
        }
        shelf.env.dialogs.shown.clear();
        click(screen.Command1);
        EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{c.message});
        EXPECT_FALSE(screen.isUnloaded());
        EXPECT_EQ(rows(screen.List1), c.tracks);
        // Whatever cursor the attempt used must be put back to the arrow on every refusal.
        EXPECT_EQ(screen.cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(records(), recordsBefore);
        EXPECT_EQ(entries(shelf.library()), libraryBefore);
        EXPECT_EQ(entries(shelf.library() + "/Band - There"), QStringList{"keep.mp3"});
        click(screen.Command2);
        EXPECT_TRUE(screen.isUnloaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Form2Test, ALocatedFolderIsCataloguedInPlaceUnderTheNameGiven)
{
    shelf.addAlbum("Alpha", colourOf(0));
    shelf.addAlbum("Beta", colourOf(1));
    const QString located = shelf.env.root() + "/Elsewhere/My Album";
    writeFile(located + "/01 one.mp3", "one");
    writeFile(located + "/cover.jpg", "jpg");
    Form1& main = startShown();
    Form2& screen = openCreateMode(false);
    // In locate mode the name boxes and the copy buttons are hidden or disabled. Only Command5,
    // the folder picker, is usable.
    EXPECT_TRUE(screen.locatemode);
    EXPECT_EQ(screen.Command1->text(), "Add to Database");
    EXPECT_TRUE(screen.Label7->isVisible());
    for (QWidget* hidden : std::initializer_list<QWidget*>{screen.Picture1, screen.Label2, screen.Label3,
                                                            screen.Label4, screen.Text2, screen.Text3})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_FALSE(screen.Command3->isEnabled());
    EXPECT_FALSE(screen.Command4->isEnabled());
    EXPECT_TRUE(screen.Command5->isEnabled());

    // Cancelling the picker offers no name and no tracks.
    click(screen.Command5);
    EXPECT_TRUE(screen.Text2->isVisible());
    EXPECT_FALSE(screen.Label7->isVisible());
    EXPECT_EQ(screen.Text2->text(), "");
    click(screen.Command1);
    EXPECT_EQ(shelf.env.dialogs.texts().last(),
              "No tracks have yet been added - please select a folder that contains music tracks");

    shelf.env.dialogs.folders = {located};
    click(screen.Command5);
    // Label1 shows the picked path and Text2 is filled with the folder's last part. The list takes
    // the mp3 but not cover.jpg.
    EXPECT_EQ(screen.Label1->text(), located);
    EXPECT_EQ(screen.Text2->text(), "My Album");
    EXPECT_EQ(rows(screen.List1), QStringList{located + "/01 one.mp3"});
    type(screen.Text3, "Someone Else");
    click(screen.Command1);
    EXPECT_EQ(shelf.env.dialogs.texts().last(), created);
    // A located album is recorded in place with "NULL" in the artist field, and its folder is
    // neither copied nor changed.
    EXPECT_EQ(records().last(), located + "/|Someone Else - My Album|NULL");
    EXPECT_EQ(entries(located), (QStringList{"01 one.mp3", "cover.jpg"}));
    EXPECT_GE(shelf.slotOf("Someone Else - My Album"), 0);
    EXPECT_TRUE(main.albumlist.contains("Someone Else - My Album"));
}

// A located album is catalogued under the name typed, which is one line like every album's.
TEST_F(Form2Test, ALocatedAlbumNamedWithALineBreakIsRefusedUntilRenamed)
{
    shelf.addAlbum("Alpha", colourOf(0));
    shelf.addAlbum("Beta", colourOf(1));
    const QString located = shelf.env.root() + "/Elsewhere/My Album";
    writeFile(located + "/01 one.mp3", "one");
    startShown();
    const QStringList recordsBefore = records();
    Form2& screen = openCreateMode(false);
    shelf.env.dialogs.folders = {located};
    click(screen.Command5);
    type(screen.Text3, "Band");
    type(screen.Text2, "");
    QGuiApplication::clipboard()->setText("Live\nSet");
    QTest::keyClick(screen.Text2, Qt::Key_V, Qt::ControlModifier);
    click(screen.Command1);
    EXPECT_EQ(shelf.env.dialogs.texts().last(), lineBreakText);
    EXPECT_EQ(records(), recordsBefore);
    EXPECT_FALSE(screen.isUnloaded());

    type(screen.Text2, "Live Set");
    click(screen.Command1);
    EXPECT_EQ(shelf.env.dialogs.texts().last(), created);
    EXPECT_EQ(records().last(), located + "/|Band - Live Set|NULL");
}

// How main.albumlist and the grid react depends on how many albums existed before the new one.
TEST_F(Form2Test, TheGridFollowsTheNewAlbumOnceTwoAreListed)
{
    struct Case {
        int albumsBefore;
        bool warned;
        QStringList listAfter;
    };
    // With none, the list is read again and holds only the new album. With one, it stays as it
    // was. With two, the new album is appended and gets a grid slot.
    const Case cases[] = {
        // With fewer than two the user is told to restart; with one the list is not even read again.
        {0, true, {"New - One"}},
        {1, true, {"Alpha"}},
        {2, false, {"Alpha", "Beta", "New - One"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.albumsBefore);
        AlbumShelf& s = shelf;
        // Each case starts from an empty songs table and a library folder that exists again, then
        // adds its own albums.
        executeSql(s.catalogue(), "DELETE FROM songs");
        QDir().mkpath(s.library());
        for (int i = 0; i < c.albumsBefore; ++i)
            s.addAlbum(i == 0 ? "Alpha" : "Beta", colourOf(i));
        Form1& main = startShown();
        Form2& screen = openCreateMode();
        ASSERT_TRUE(dropUriList(screen.List1->viewport(), uriListOf({picked("x.mp3")})));
        name(screen, "New", "One");
        s.env.dialogs.shown.clear();
        click(screen.Command1);
        EXPECT_EQ(s.env.dialogs.texts().contains(restartWarning), c.warned);
        EXPECT_EQ(s.env.dialogs.texts().last(), created);
        EXPECT_EQ(main.albumlist, c.listAfter);
        EXPECT_EQ(s.slotOf("New - One") >= 0, c.albumsBefore == 2);
        // Removing the folder keeps the next case from being refused because the folder already
        // exists. TearDown is then called by hand to unload the forms before the next startShown.
        QDir(s.library() + "/New - One").removeRecursively();
        TearDown();
    }
}

TEST_F(Form2Test, TheListsPopupRemovesTheSelectedTrack)
{
    startShown();
    Form2& screen = openCreateMode();
    const QStringList tracks{picked("a.mp3"), picked("b.mp3"), picked("c.mp3")};
    ASSERT_TRUE(dropUriList(screen.List1->viewport(), uriListOf(tracks)));
    QWidget* viewport = screen.List1->viewport();

    // A right click alone selects nothing, so removing reports that no track is selected, under
    // the program's title.
    QTest::mouseClick(viewport, Qt::RightButton, {}, screen.List1->visualItemRect(screen.List1->item(2)).center());
    ASSERT_TRUE(chooseFromPopup("Remove from List"));
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{"Please Select a Track first"});
    EXPECT_EQ(shelf.env.dialogs.shown[0].title, "Brisela");
    EXPECT_EQ(screen.List1->count(), 3);

    QTest::mouseClick(viewport, Qt::LeftButton, {}, screen.List1->visualItemRect(screen.List1->item(1)).center());
    // The right press opens the popup for the selected track without selecting another.
    QTest::mouseClick(viewport, Qt::RightButton, {}, screen.List1->visualItemRect(screen.List1->item(2)).center());
    // The right click on row 2 leaves selectedtrack at the row chosen by the left click, so row 1
    // is the one removed.
    EXPECT_EQ(screen.selectedtrack, 1);
    ASSERT_TRUE(chooseFromPopup("Remove from List"));
    EXPECT_EQ(rows(screen.List1), (QStringList{tracks[0], tracks[2]}));
}

TEST_F(Form2Test, SeparatorsTypedInTheAlbumNameBecomeHyphens)
{
    startShown();
    Form2& screen = openCreateMode();
    type(screen.Text2, "AC");
    QTest::keyClick(screen.Text2, Qt::Key_Slash);
    QTest::keyClicks(screen.Text2, "DC");
    EXPECT_EQ(screen.Text2->text(), "AC-DC");
    // setText keeps its backslash, because only key events are converted. end(false) moves the
    // cursor to the end so the typed backslash is appended, giving "a-b-".
    screen.Text2->setText("a\\b");
    screen.Text2->end(false);
    QTest::keyClick(screen.Text2, Qt::Key_Backslash);
    EXPECT_EQ(screen.Text2->text(), "a-b-");
    EXPECT_EQ(shelf.env.dialogs.texts(),
              QStringList(2, "This character not allowed in the name - a hyphen will be substituted"));
    // The artist box takes them as typed.
    type(screen.Text3, "AC/DC");
    EXPECT_EQ(screen.Text3->text(), "AC/DC");
}

TEST_F(Form2Test, AProgramFolderTheDesktopCannotOpenIsNamedInABox)
{
    startShown();
    Form2& screen = openChoicePanel();
    click(screen.Image4);
    // With no desktop launcher available, Command3 reports the program folder's path in a message
    // box.
    DesktopWithoutLauncher desktop;
    click(screen.Command3);
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{"The program folder could not be opened: " + shelf.env.program()});
}

TEST_F(Form2Test, EveryEndingBringsTheMainScreenBackMaximized)
{
    Form1& main = startShown();
    // DesktopRecorder logs the paths handed to the desktop. Command3 is expected to hand over
    // exactly the program folder.
    DesktopRecorder desktop;
    Form2& screen = openChoicePanel();
    click(screen.Image4);
    click(screen.Command3);
    EXPECT_EQ(desktop.paths, QStringList{shelf.env.program()});

    // The main window is minimized before each way of closing: Command2, close() and Label8. Each
    // must restore it maximized.
    main.setWindowState(Qt::WindowMinimized);
    click(screen.Command2);
    EXPECT_TRUE(screen.isUnloaded());
    EXPECT_EQ(main.windowState(), Qt::WindowMaximized);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main.setWindowState(Qt::WindowMinimized);
    Form2& again = openCreateMode();
    EXPECT_NE(&again, &screen);
    again.close();
    EXPECT_TRUE(again.isUnloaded());
    EXPECT_EQ(main.windowState(), Qt::WindowMaximized);

    // "[Click here]" moves on to the settings screen.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main.setWindowState(Qt::WindowMinimized);
    Form2& third = openChoicePanel();
    click(third.Label8);
    EXPECT_TRUE(third.isUnloaded());
    EXPECT_EQ(main.windowState(), Qt::WindowMaximized);
    EXPECT_TRUE(forms::isLoaded<Options>());
    EXPECT_TRUE(forms::instance<Options>().isVisible());
    forms::instance<Options>().unload();
}

} // namespace
