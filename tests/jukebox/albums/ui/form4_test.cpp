// The add-tracks screen driven as a user drives it: opened for the album chosen on the grid,
// files dropped from the file manager, Okay.
#include "jukebox/albums/ui/form4.h"
#include "tests/jukebox/albums/ui/album_screens_fixture.h"

#include <QFileInfo>

namespace {

// Expected, with OK and Cancel, when a folder is among the dropped items. The folder stays listed
// until the next Okay removes it.
const QString folderRefusal = QStringLiteral("Please add individual tracks, not albums.  Folder will not be added.");

struct Form4Test : AlbumScreensTest {
    QString picked(const QString& name, const QByteArray& bytes = "new tune") const
    {
        return writeFile(shelf.env.root() + "/Downloads/" + name, bytes);
    }

    // The album popup opened on the album's cover, which makes it the current album, then the
    // add-tracks screen opened for it as the popup's "Add songs to this album" does.
    Form4& openFor(const QString& album)
    {
        const int slot = shelf.slotOf(album);
        EXPECT_GE(slot, 0);
        click(shelf.form().Image1[size_t(slot)], Qt::RightButton);
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        Form4& screen = Form4::showForCurrentAlbum();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&screen));
        return screen;
    }
};

TEST_F(Form4Test, TracksGoIntoTheAlbumChosenAtOpeningEvenAfterPaging)
{
    // Forty albums, named "Album 00" to "Album 39", fill more than one page of the grid, so paging
    // can make another album current.
    for (int i = 0; i < 40; ++i)
        shelf.addAlbum(QStringLiteral("Album %1").arg(i, 2, 10, QLatin1Char('0')), colourOf(i));
    Form1& main = startShown();
    Form4& screen = openFor("Album 01");
    // The target folder is fixed when the screen opens. The rest of the test checks that paging
    // does not move it.
    EXPECT_EQ(screen.targetFolder, shelf.folderOf("Album 01"));

    // The next page makes other albums current.
    QTest::mouseMove(main.Image3, main.Image3->rect().center());
    click(main.Image4);
    ASSERT_LT(shelf.slotOf("Album 01"), 0);
    ASSERT_NE(main.BText1.Text(), shelf.folderOf("Album 01"));

    // Any file type is taken here, a pdf and a wav among them. Success raises no dialog at all.
    const QStringList files{picked("new one.mp3"), picked("Über 2.wav"), picked("booklet.pdf")};
    ASSERT_TRUE(dropUriList(screen.List1->viewport(), uriListOf(files)));
    EXPECT_EQ(rows(screen.List1), files);
    click(screen.Command1);
    EXPECT_TRUE(screen.isUnloaded());
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{});
    EXPECT_EQ(entries(shelf.folderOf("Album 01")),
              (QStringList{"01 One.mp3", "booklet.pdf", "front.jpg", "new one.mp3", "Über 2.wav"}));
    EXPECT_EQ(entries(shelf.folderOf("Album 00")), (QStringList{"01 One.mp3", "front.jpg"}));
}

TEST_F(Form4Test, AFolderOrFlacIsRefusedBeforeAnythingIsCopied)
{
    shelf.addAlbum("Alpha", colourOf(0));
    startShown();
    Form4& screen = openFor("Alpha");
    QDir().mkpath(shelf.env.root() + "/Downloads/Whole Album");
    const QStringList files{picked("a.mp3"), picked("b.flac"), picked("c.jpg"), shelf.env.root() + "/Downloads/Whole Album"};
    ASSERT_TRUE(dropUriList(screen.List1->viewport(), uriListOf(files)));

    // The first Okay drops the flac from the list without a word and refuses the folder, copying
    // nothing. The second Okay removes the folder, still copying nothing. The third copies the
    // rest and closes.
    click(screen.Command1);
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{folderRefusal});
    EXPECT_EQ(shelf.env.dialogs.shown[0].buttons, dialogs::OKCancel);
    EXPECT_EQ(rows(screen.List1), (QStringList{files[0], files[2], files[3]}));
    click(screen.Command1);
    EXPECT_EQ(rows(screen.List1), (QStringList{files[0], files[2]}));
    EXPECT_EQ(entries(shelf.folderOf("Alpha")), (QStringList{"01 One.mp3", "front.jpg"}));

    click(screen.Command1);
    EXPECT_TRUE(screen.isUnloaded());
    EXPECT_EQ(entries(shelf.folderOf("Alpha")), (QStringList{"01 One.mp3", "a.mp3", "c.jpg", "front.jpg"}));
}

TEST_F(Form4Test, ATrackOfTheAlbumItselfIsKeptAndOthersReplaced)
{
    shelf.addAlbum("Alpha", colourOf(0), {"01 One.mp3", "02 Two.mp3"});
    writeFile(shelf.folderOf("Alpha") + "01 One.mp3", "the only copy");
    startShown();
    Form4& screen = openFor("Alpha");
    // The first track is the album's own file, so source and destination are the same and its
    // content is kept. The second has a name already in the album and replaces that file.
    const QStringList files{shelf.folderOf("Alpha") + "01 One.mp3", picked("02 Two.mp3", "better take")};
    ASSERT_TRUE(dropUriList(screen.List1->viewport(), uriListOf(files)));
    click(screen.Command1);
    EXPECT_TRUE(screen.isUnloaded());
    EXPECT_EQ(readFile(shelf.folderOf("Alpha") + "01 One.mp3"), "the only copy");
    EXPECT_EQ(readFile(shelf.folderOf("Alpha") + "02 Two.mp3"), "better take");
    EXPECT_EQ(entries(shelf.folderOf("Alpha")), (QStringList{"01 One.mp3", "02 Two.mp3", "front.jpg"}));
}

// The album's folder holds the track's name as a link to another album's track: the added track
// takes the name, and the other album keeps its own.
TEST_F(Form4Test, ATrackAddedOverALinkReplacesTheLinkAndNotTheOtherAlbumsTrack)
{
    shelf.addAlbum("Alpha", colourOf(0));
    shelf.addAlbum("Beta", colourOf(1), {"07.  Shared.mp3"});
    const QString shared = writeFile(shelf.folderOf("Beta") + "07.  Shared.mp3", "Beta's take");
    const QString added = shelf.folderOf("Alpha") + "07.  Shared.mp3";
    ASSERT_TRUE(QFile::link(shared, added));
    startShown();
    Form4& screen = openFor("Alpha");
    // The dropped track has the same name as the link in Alpha. It must replace the link with a
    // real file and leave Beta's file, the link's target, untouched.
    ASSERT_TRUE(dropUriList(screen.List1->viewport(), uriListOf({picked("07.  Shared.mp3", "Alpha's take")})));
    click(screen.Command1);
    EXPECT_TRUE(screen.isUnloaded());
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{});
    EXPECT_FALSE(QFileInfo(added).isSymLink());
    EXPECT_EQ(readFile(added), "Alpha's take");
    EXPECT_EQ(readFile(shared), "Beta's take");
}

TEST_F(Form4Test, AFileThatCannotBeCopiedStaysListedAndIsNamed)
{
    shelf.addAlbum("Alpha", colourOf(0));
    startShown();
    Form4& screen = openFor("Alpha");
    const QString gone = picked("gone.mp3");
    ASSERT_TRUE(dropUriList(screen.List1->viewport(), uriListOf({picked("fine.mp3"), gone})));
    // The file is removed after the drop, so it is listed but cannot be read. The tracks that can
    // be copied are still copied.
    QFile::remove(gone);
    click(screen.Command1);
    EXPECT_FALSE(screen.isUnloaded());
    // Only the failed file stays listed, and the screen stays open. The message names each failed
    // path with its reason.
    EXPECT_EQ(rows(screen.List1), QStringList{gone});
    EXPECT_EQ(shelf.env.dialogs.texts(),
              QStringList{"These files could not be copied into the album:\n" + gone + " (not a readable file)"});
    EXPECT_EQ(entries(shelf.folderOf("Alpha")), (QStringList{"01 One.mp3", "fine.mp3", "front.jpg"}));
    click(screen.Command2);
    EXPECT_TRUE(screen.isUnloaded());
}

TEST_F(Form4Test, TheOpenAlbumsTrackListShowsTheNewTracksAndKeepsItsTrack)
{
    shelf.addAlbum("Alpha", colourOf(0), {"01 One.mp3", "02 Two.mp3"});
    shelf.addAlbum("Beta", colourOf(1));
    Form1& main = startShown();
    click(main.Image1[size_t(shelf.slotOf("Alpha"))]);
    // The open album's track list has row 1, "02 Two", selected in both the widget and SongList.
    main.List1->setCurrentRow(1);
    main.SongList.ListIndex = 1;
    Form4& screen = openFor("Alpha");
    ASSERT_TRUE(dropUriList(screen.List1->viewport(), uriListOf({picked("00 Intro.mp3")})));
    click(screen.Command1);
    // Rows show track names without their extension, in order. The selection follows "02 Two" to
    // row 2 after "00 Intro" is added ahead of it.
    EXPECT_EQ(rows(main.List1), (QStringList{"00 Intro", "01 One", "02 Two"}));
    EXPECT_EQ(main.List1->currentRow(), 2);
    EXPECT_EQ(main.SongList.List(main.List1->currentRow()), "02 Two.mp3");

    // Tracks added to another album leave the open one's list alone.
    Form4& other = openFor("Beta");
    ASSERT_TRUE(dropUriList(other.List1->viewport(), uriListOf({picked("b.mp3")})));
    click(other.Command1);
    EXPECT_EQ(rows(main.List1), (QStringList{"00 Intro", "01 One", "02 Two"}));
    EXPECT_EQ(entries(shelf.folderOf("Beta")), (QStringList{"01 One.mp3", "b.mp3", "front.jpg"}));
}

} // namespace
