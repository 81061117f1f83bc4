// What the user does to one album from the cover grid, with the pointer: files dropped on its
// cover, and the album popup's Add songs, Rename, Get Cover Art, Explore and Delete, over a real
// catalogue and real album folders.
#include "jukebox/albums/ui/covers_frm.h"
#include "jukebox/albums/ui/form4.h"
#include "platform/jet/database.h"
#include "tests/jukebox/albums/ui/album_popup_shelf.h"
#include "tests/support/desktop_recorder.h"
#include "tests/support/file_drops.h"

#include <QDir>

namespace {

// The message shown when a delete would leave fewer than two albums.
const QString refusal = QStringLiteral(
    "Brisela needs at least two albums present!  Please create some new ones before deleting these ones.");

// The delete prompt, which names the album and asks for yes to be typed.
QString deletePrompt(const QString& album)
{
    return "Are you sure?  This will remove the album: " + album
        + " from Brisela (but not delete it from your disk) - you must type \"yes\" to confirm...";
}

struct AlbumPopup : AlbumPopupShelf {
    // Files are written under Downloads in the test's root, to stand for files a user downloaded;
    // the path is returned.
    QString downloaded(const QString& name, const QByteArray& bytes = "new tune") const
    {
        return writeFile(shelf.env.root() + "/Downloads/" + name, bytes);
    }
    // Hidden entries are included and the list is sorted by name, so any stray or temporary file a
    // copy leaves shows up.
    static QStringList entries(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    // Drops the files on the cover of the slot as the file manager does, then lets the screen finish.
    bool dropOnSlot(int slot, const QStringList& files)
    {
        // The returned flag says whether the cover accepted the drop; posted events are drained
        // first so the copy and any message have finished.
        const bool taken = dropUriList(form->Image1[size_t(slot)], uriListOf(files));
        drainPostedEvents();
        return taken;
    }
    // Album names in ID order, joined by commas as stored() returns them.
    QString albums() const { return stored("SELECT Album FROM songs ORDER BY ID"); }
};

TEST_F(AlbumPopup, AudioFilesDroppedOnACoverAreCopiedIntoItsAlbum)
{
    shelf.addAlbum("Alpha", colourOf(0), {"01 One.mp3", "02 Two.mp3"});
    shelf.addAlbum("Beta", colourOf(1));
    // Gives the album's own file unique content, so keeping it unchanged can be seen.
    writeFile(shelf.folderOf("Alpha") + "02 Two.mp3", "the only copy");
    startShown();
    QDir().mkpath(shelf.env.root() + "/Downloads/Whole Album");
    // One of each kind: lower-case mp3, upper-case MP3, a picture, a folder, a file that replaces
    // one already there, a flac with a non-ASCII name, and a file already inside the album.
    const QStringList files{downloaded("x.mp3"),
                            downloaded("y.MP3"),
                            downloaded("z.jpg"),
                            shelf.env.root() + "/Downloads/Whole Album",
                            downloaded("01 One.mp3", "better take"),
                            downloaded("Über.flac"),
                            shelf.folderOf("Alpha") + "02 Two.mp3"};
    ASSERT_TRUE(dropOnSlot(shelf.slotOf("Alpha"), files));
    // Only the seven audio types in lower case; a file of the album's own is kept as it is.
    EXPECT_EQ(entries(shelf.folderOf("Alpha")), (QStringList{"01 One.mp3", "02 Two.mp3", "front.jpg", "x.mp3", "Über.flac"}));
    // A dropped file with the same name replaces the album's copy.
    EXPECT_EQ(readFile(shelf.folderOf("Alpha") + "01 One.mp3"), "better take");
    EXPECT_EQ(readFile(shelf.folderOf("Alpha") + "02 Two.mp3"), "the only copy");
    // Beta received nothing, so only the slot dropped on is copied into.
    EXPECT_EQ(entries(shelf.folderOf("Beta")), (QStringList{"01 One.mp3", "front.jpg"}));
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{});
    // The open album's list is not refreshed by a drop.
    EXPECT_EQ(listed(), QStringList{});

    // A file that cannot be copied is told of once the drop is over; the others are copied.
    const QString gone = downloaded("gone.mp3");
    QFile::remove(gone);
    // The copy that fails is reported once and does not stop b.wav from being copied.
    ASSERT_TRUE(dropOnSlot(shelf.slotOf("Beta"), {gone, downloaded("b.wav")}));
    EXPECT_EQ(entries(shelf.folderOf("Beta")), (QStringList{"01 One.mp3", "b.wav", "front.jpg"}));
    EXPECT_EQ(shelf.env.dialogs.texts(),
              QStringList{"These files could not be copied into the album:\n" + gone + " (not a readable file)"});
}

TEST_F(AlbumPopup, ADropOnASlotWithoutAlbumCopiesNothing)
{
    // With the pages stopping at the last album, the last page ends in blank slots.
    shelf.setting("Display", "Scroll Covers Z-A", "True");
    for (int i = 0; i < 30; ++i)
        shelf.addAlbum(QStringLiteral("Album %1").arg(i, 2, 10, QLatin1Char('0')), colourOf(i));
    startShown();
    // Turns pages until a slot with no album appears, at most 30 times.
    for (int page = 0; page < 30 && !shelf.names().contains(QString()); ++page) {
        QTest::mouseMove(form->Image3, form->Image3->rect().center());
        clickWidget(form->Image4);
    }
    const int blank = int(shelf.names().indexOf(QString()));
    // A blank slot at index 0 would leave no album shown before it, so at least 1 is required.
    ASSERT_GE(blank, 1);
    // The record current now is the album shown before the blank slot.
    ASSERT_FALSE(form->BText1.Text().isEmpty());

    // A drop on a blank slot is still taken, but copies into no album, not even the current one.
    ASSERT_TRUE(dropOnSlot(blank, {downloaded("x.mp3")}));
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(entries(shelf.folderOf(QStringLiteral("Album %1").arg(i, 2, 10, QLatin1Char('0')))),
                  (QStringList{"01 One.mp3", "front.jpg"}));
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{});
}

TEST_F(AlbumPopup, RenameStoresTheAnswerWithAndForAmpersandAndKeepsThePage)
{
    shelf.addAlbum("Alpha", colourOf(0));
    shelf.addAlbum("Beta", colourOf(1));
    shelf.addAlbum("Gamma", colourOf(2));
    startShown();
    const QStringList page = shelf.names();
    struct Step {
        const char* what;
        const char* album;     // the cover the popup is opened on
        const char* answer;    // nullptr: the box is cancelled
        const char* albums;    // the catalogue's names afterwards, in ID order
    };
    // Each step builds on the catalogue left by the one before; albums lists the names in ID order
    // after it.
    const Step steps[] = {
        {"every & becomes and", "Beta", "Rock & Roll&Blues", "Alpha,Rock and RollandBlues,Gamma"},
        {"cancelled", "Alpha", nullptr, "Alpha,Rock and RollandBlues,Gamma"},
        {"confirmed empty", "Alpha", "", "Alpha,Rock and RollandBlues,Gamma"},
        {"apostrophes as typed", "Gamma", "O'Brien's", "Alpha,Rock and RollandBlues,O'Brien's"},
        {"the name of another album", "Alpha", "O'Brien's", "O'Brien's,Rock and RollandBlues,O'Brien's"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        shelf.env.dialogs.shown.clear();
        shelf.env.dialogs.inputs = {s.answer ? QString::fromUtf8(s.answer) : QString()};
        const int slot = shelf.slotOf(s.album);
        ASSERT_EQ(fromAlbumPopup(s.album, {"Rename Album"}), "");
        ASSERT_EQ(shelf.env.dialogs.shown.size(), 1u);
        EXPECT_EQ(shelf.env.dialogs.shown[0].kind, "inputbox");
        EXPECT_EQ(shelf.env.dialogs.shown[0].text, "Enter new name for album");
        EXPECT_EQ(shelf.env.dialogs.shown[0].title, "Brisela");
        EXPECT_EQ(albums(), QString::fromUtf8(s.albums));
        // The slot shows the answer with & replaced by and, or the old name when the answer was
        // cancelled or empty.
        const QString shown = s.answer && *s.answer ? QString::fromUtf8(s.answer).replace("&", "and") : s.album;
        EXPECT_EQ(form->Label1[size_t(slot)]->text(), shown);
    }
    // The album list is reloaded in order; the grid keeps its page, and the folders their names.
    EXPECT_EQ(form->albumlist, (QStringList{"O'Brien's", "O'Brien's", "Rock and RollandBlues"}));
    EXPECT_EQ(shelf.names(), (QStringList{"O'Brien's", "Rock and RollandBlues", "O'Brien's"}));
    EXPECT_EQ(shelf.names().size(), page.size());
    // Renaming changes only the catalogue; the folder keeps its name.
    EXPECT_TRUE(QFileInfo::exists(shelf.folderOf("Beta")));
}

// A pasted line break would split the name in the grid, the search and a collection's file.
TEST_F(AlbumPopup, RenameRefusesALineBreakAndKeepsTheName)
{
    shelf.addAlbum("Alpha", colourOf(0));
    shelf.addAlbum("Beta", colourOf(1));
    startShown();
    const int slot = shelf.slotOf("Beta");
    // Line feed, CRLF, a bare CR and a trailing line feed are all refused.
    for (const char* answer : {"Live\nSet", "Live\r\nSet", "Live\rSet", "Live Set\n"}) {
        // The trace is percent-encoded so the line breaks in each answer show in the test output.
        SCOPED_TRACE(QString::fromUtf8(answer).toUtf8().toPercentEncoding().toStdString());
        shelf.env.dialogs.shown.clear();
        shelf.env.dialogs.inputs = {QString::fromUtf8(answer)};
        ASSERT_EQ(fromAlbumPopup("Beta", {"Rename Album"}), "");
        EXPECT_EQ(shelf.env.dialogs.texts(),
                  (QStringList{"Enter new name for album", "An album's name cannot hold a line break.  Please type it "
                                                           "on one line."}));
        EXPECT_EQ(albums(), "Alpha,Beta");
        EXPECT_EQ(form->Label1[size_t(slot)]->text(), "Beta");
        EXPECT_EQ(form->albumlist, (QStringList{"Alpha", "Beta"}));
    }
}

TEST_F(AlbumPopup, ACatalogueThatRefusesTheChangeIsToldAndNothingChanges)
{
    // The lock wait is set before the exclusive lock held further down, whose read is expected to
    // fail with database is locked.
    jet::setLockWait(50);
    for (const char* name : {"Alpha", "Beta", "Gamma"})
        shelf.addAlbum(name, colourOf(int(name[0])));
    startShown();
    // The catalogue refuses to change any album, as a full disk or a damaged file would.
    ASSERT_TRUE(executeSql(shelf.catalogue(),
                           "CREATE TRIGGER no_rename BEFORE UPDATE OF Album ON songs BEGIN SELECT RAISE(ABORT, "
                           "'kept as it is'); END; CREATE TRIGGER no_delete BEFORE DELETE ON songs BEGIN SELECT "
                           "RAISE(ABORT, 'kept as it is'); END;"));
    // Answers are taken in order: Delta for the rename, then yes for the delete.
    shelf.env.dialogs.inputs = {"Delta", "yes"};
    ASSERT_EQ(fromAlbumPopup("Beta", {"Rename Album"}), "");
    ASSERT_EQ(fromAlbumPopup("Beta", {"Delete Album"}), "");
    EXPECT_EQ(shelf.env.dialogs.texts(),
              (QStringList{"Enter new name for album", "The album could not be renamed: kept as it is",
                           deletePrompt("Beta"), "The album could not be removed: kept as it is"}));
    // The current record still shows the old name after the refused rename.
    EXPECT_EQ(form->BText6.Text(), "Beta");
    EXPECT_EQ(shelf.names(), (QStringList{"Alpha", "Beta", "Gamma"}));

    // Another program holds the catalogue: the album's record cannot even be read.
    shelf.env.dialogs.shown.clear();
    // The popup is opened before the lock is taken, so only choosing Rename happens while the
    // catalogue is held.
    ASSERT_EQ(onCover("Gamma", Qt::RightButton), "");
    {
        ExclusiveLock lock(shelf.catalogue());
        ASSERT_TRUE(lock.locked());
        EXPECT_EQ(choosePopupItem({"Rename Album"}), "");
    }
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{"The album's record could not be read: database is locked"});
    EXPECT_EQ(albums(), "Alpha,Beta,Gamma");
}

TEST_F(AlbumPopup, DeleteNeedsYesTypedAndLeavesTheFilesOnDisk)
{
    for (const char* name : {"Alpha", "Beta", "Gamma", "Delta"})
        shelf.addAlbum(name, colourOf(int(name[0])));
    startShown();
    // None of these answers is exactly yes: case, a trailing space, empty and y all cancel.
    for (const char* answer : {"Yes", "yes ", "", "YES", "y"}) {
        SCOPED_TRACE(answer);
        shelf.env.dialogs.shown.clear();
        shelf.env.dialogs.inputs = {QString::fromUtf8(answer)};
        ASSERT_EQ(fromAlbumPopup("Gamma", {"Delete Album"}), "");
        ASSERT_EQ(shelf.env.dialogs.shown.size(), 1u);
        EXPECT_EQ(shelf.env.dialogs.shown[0].kind, "inputbox");
        EXPECT_EQ(shelf.env.dialogs.shown[0].text, deletePrompt("Gamma"));
        EXPECT_EQ(shelf.env.dialogs.shown[0].title, "Brisela");
        EXPECT_EQ(albums(), "Alpha,Beta,Gamma,Delta");
    }

    // From a later page: the grid is rebuilt from its first page.
    QTest::mouseMove(form->Image3, form->Image3->rect().center());
    // The delete below is done from the second page, to show that the grid starts again at its
    // first page.
    clickWidget(form->Image4);
    shelf.env.dialogs.inputs = {"yes"};
    ASSERT_EQ(fromAlbumPopup("Gamma", {"Delete Album"}), "");
    EXPECT_EQ(albums(), "Alpha,Beta,Delta");
    EXPECT_EQ(form->albumlist, (QStringList{"Alpha", "Beta", "Delta"}));
    EXPECT_EQ(shelf.names(), (QStringList{"Alpha", "Beta", "Delta"}));
    // Removing the album leaves its folder and files on disk.
    EXPECT_EQ(entries(shelf.folderOf("Gamma")), (QStringList{"01 One.mp3", "front.jpg"}));

    // Three albums listed still ask; two are refused before anything is asked.
    shelf.env.dialogs.inputs = {"yes"};
    // With three albums shown, the delete goes ahead after yes.
    ASSERT_EQ(fromAlbumPopup("Alpha", {"Delete Album"}), "");
    EXPECT_EQ(albums(), "Beta,Delta");
    shelf.env.dialogs.shown.clear();
    shelf.env.dialogs.inputs = {"yes"};
    // With two left, the refusal comes at once: one message box and no prompt.
    ASSERT_EQ(fromAlbumPopup("Beta", {"Delete Album"}), "");
    ASSERT_EQ(shelf.env.dialogs.shown.size(), 1u);
    EXPECT_EQ(shelf.env.dialogs.shown[0].kind, "msgbox");
    EXPECT_EQ(shelf.env.dialogs.shown[0].text, refusal);
    EXPECT_EQ(shelf.env.dialogs.shown[0].title, "Briseyla");
    EXPECT_EQ(shelf.env.dialogs.shown[0].buttons, dialogs::OKOnly);
    EXPECT_EQ(albums(), "Beta,Delta");
}

TEST_F(AlbumPopup, DeleteCountsTheAlbumsTheGridShowsNotTheCatalogue)
{
    // Two albums in each genre, so filtering to Jazz shows only two.
    shelf.addRecord(shelf.folderOf("Blue Train"), "Blue Train", "front.jpg", "Jazz");
    shelf.addRecord(shelf.folderOf("Kind of Blue"), "Kind of Blue", "front.jpg", "Jazz");
    shelf.addRecord(shelf.folderOf("So Far"), "So Far", "front.jpg", "Soundtrack");
    shelf.addRecord(shelf.folderOf("Velvet"), "Velvet", "front.jpg", "Soundtrack");
    writeFile(shelf.env.program() + "/genres.txt", "Jazz\r\nSoundtrack\r\n");
    startShown();
    // The genre filter is chosen from the popup; the menu entry shows the count in brackets.
    ASSERT_EQ(fromAlbumPopup("Velvet", {"Filter by Genre", "Jazz   (2)"}), "");
    ASSERT_EQ(form->albumlist, (QStringList{"Blue Train", "Kind of Blue"}));
    shelf.env.dialogs.inputs = {"yes"};
    ASSERT_EQ(fromAlbumPopup("Blue Train", {"Delete Album"}), "");
    // The grid shows two albums, so the delete is refused even though the catalogue holds four.
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{refusal});
    EXPECT_EQ(albums(), "Blue Train,Kind of Blue,So Far,Velvet");
}

TEST_F(AlbumPopup, AnAlbumWhoseRecordIsGoneIsLeftAloneByEveryAction)
{
    shelf.addAlbum("Alpha", colourOf(0));
    // addAlbum returns the record's ID, used to remove it and put it back.
    const int beta = shelf.addAlbum("Beta", colourOf(1));
    shelf.addAlbum("Gamma", colourOf(2));
    startShown();
    DesktopRecorder desktop;
    const QString removeBeta = QStringLiteral("DELETE FROM songs WHERE ID = %1").arg(beta);
    // Each action in turn, with yes ready in case a delete prompt is shown.
    for (const char* action : {"Rename Album", "Delete Album", "Explore", "Add songs to this album", "Get Cover Art"}) {
        SCOPED_TRACE(action);
        shelf.env.dialogs.inputs = {"yes"};
        ASSERT_EQ(onCover("Beta", Qt::RightButton), "");
        // Another program removes Beta's record while its popup is open.
        ASSERT_TRUE(executeSql(shelf.catalogue(), removeBeta));
        EXPECT_EQ(choosePopupItem({QString::fromUtf8(action)}), "");
        // The record is put back with the same ID, path and picture, so the next action starts
        // from the same state.
        ASSERT_TRUE(executeSql(shelf.catalogue(),
                               QStringLiteral("INSERT INTO songs (ID, Path, Album, Picture) VALUES (%1, %2, 'Beta', "
                                              "'front.jpg')")
                                   .arg(beta)
                                   .arg(sqlLiteral(shelf.folderOf("Beta")))));
    }
    // No action showed a dialog, opened a folder on the desktop or loaded a screen.
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{});
    EXPECT_EQ(albums(), "Alpha,Beta,Gamma");
    EXPECT_EQ(desktop.paths, QStringList{});
    EXPECT_FALSE(forms::isLoaded<Form4>());
    EXPECT_FALSE(forms::isLoaded<CoversFrm>());

    // With the record gone, a drop on its cover copies into no folder.
    ASSERT_TRUE(executeSql(shelf.catalogue(), removeBeta));
    ASSERT_TRUE(dropOnSlot(shelf.slotOf("Beta"), {downloaded("x.mp3")}));
    for (const char* album : {"Alpha", "Beta", "Gamma"})
        EXPECT_EQ(entries(shelf.folderOf(album)), (QStringList{"01 One.mp3", "front.jpg"})) << album;
}

TEST_F(AlbumPopup, ExploreHandsTheAlbumFolderToTheDesktop)
{
    shelf.addAlbum("Alpha", colourOf(0));
    // Stored relative to the music folder, as the sample albums are.
    shelf.addRecord("\\Beta Side/", "Beta Side", "front.jpg");
    startShown();
    DesktopRecorder desktop;
    ASSERT_EQ(fromAlbumPopup("Beta Side", {"Explore"}), "");
    ASSERT_EQ(fromAlbumPopup("Alpha", {"Explore"}), "");
    // The desktop gets the folders in the order Explore was chosen.
    EXPECT_EQ(desktop.paths, (QStringList{shelf.folderOf("Beta Side"), shelf.folderOf("Alpha")}));
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{});
}

TEST_F(AlbumPopup, AddSongsAndGetCoverArtOpenTheirScreensForTheAlbum)
{
    shelf.addAlbum("Alpha", colourOf(0));
    shelf.addAlbum("Beta & Co", colourOf(1));
    startShown();
    ASSERT_EQ(fromAlbumPopup("Beta & Co", {"Add songs to this album"}), "");
    ASSERT_TRUE(forms::isLoaded<Form4>());
    Form4& add = forms::instance<Form4>();
    EXPECT_TRUE(add.isVisible());
    // The add-songs screen is aimed at the album's folder, whose name contains an ampersand.
    EXPECT_EQ(add.targetFolder, shelf.folderOf("Beta & Co"));

    const int slot = shelf.slotOf("Beta & Co");
    ASSERT_EQ(fromAlbumPopup("Beta & Co", {"Get Cover Art"}), "");
    ASSERT_TRUE(forms::isLoaded<CoversFrm>());
    CoversFrm& editor = forms::instance<CoversFrm>();
    EXPECT_TRUE(editor.isVisible());
    // The editor is a top-level window with no parent.
    EXPECT_EQ(editor.parentWidget(), nullptr);
    EXPECT_EQ(editor.windowTitle(), "Cover Art");
    EXPECT_EQ(editor.Label1->text(), "Beta & Co");
    // Label2 holds the text of the slot's Label5 and Label4 holds the slot number, so the editor
    // knows which slot to repaint.
    EXPECT_EQ(editor.Label2, form->Label5[size_t(slot)]->text());
    EXPECT_EQ(editor.Label4, QString::number(slot));
    EXPECT_TRUE(editor.Image1->picture().isNull());
    // The back button starts disabled.
    EXPECT_FALSE(editor.Command6->isEnabled());
    // The main screen stays usable.
    ASSERT_EQ(tapCover("Alpha"), "");
    EXPECT_EQ(form->Label9->text(), "Alpha");
}

} // namespace
