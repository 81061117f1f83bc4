// The search screen on a shown main screen: its openers, the search through the search box,
// opening results in normal and in jukebox mode, and favourite songs from the rows' popup.
#include "tests/jukebox/albums/ui/search_screen.h"

#include <QDir>
#include <QFile>

namespace {

// Two albums each hold an "Intro" track, so one search hits both. A third album is recorded with a
// path relative to the music folder. The main screen is shown before each test.
struct SearchTest : SearchScreen {
    void SetUp() override
    {
        // Extensions in mixed case and a title holding "[" and "#"; the results show titles
        // without their extensions.
        shelf.addAlbum("Live Set", colourOf(1), {"Intro.mp3", "Outro.FLAC", "[Live] #1.mp3", "Encore.m4b"});
        shelf.addAlbum("Quiet", colourOf(2), {"Intro.mp3", "Lull.ogg"});
        // A sample album stored relative to the music folder.
        writeFile(shelf.library() + "/Samples/Sample Song.mp3", "x");
        shelf.addRecord("\\Samples/", "Samples", "front.jpg");
        startShown();
    }
    // Only the engine calls made after index from, so a test notes calls.size() first and checks
    // just what its own clicks caused.
    QStringList engineCalls(qsizetype from) const { return shelf.engine().calls.mid(from); }
    // The main screen's List2 rows, which the jukebox-mode test treats as the play queue.
    QStringList queue() const
    {
        QStringList rows;
        for (int i = 0; i < form->List2->count(); ++i)
            rows << form->List2->item(i)->text();
        return rows;
    }
};

TEST_F(SearchTest, CtrlSSearchesAndADoubleClickOpensTheAlbumInTheFirstSlotWithoutPlaying)
{
    pressCtrlS();
    ASSERT_TRUE(search());
    EXPECT_EQ(search()->windowTitle(), "Search for track names");
    EXPECT_EQ(search()->parentWidget(), nullptr) << "Ctrl+S shows it without an owner";
    EXPECT_EQ(search()->Label1->text(), "Type in a track-name search string, e.g. \"Love\" or \"Blue\"...");

    // One row per hit as "track --- album", in album order, without the extension.
    EXPECT_EQ(find("intro"), (QStringList{"Intro --- Live Set", "Intro --- Quiet"}));
    // List4 holds each result row's album in row order, in step with List3.
    EXPECT_EQ(search()->List4, (QStringList{"Live Set", "Quiet"}));
    EXPECT_EQ(search()->Label1->text(), "Double-click on any result to move to that album...");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone after the search";

    // Noted so that engineCalls(calls) shows that opening the album started nothing.
    const qsizetype calls = shelf.engine().calls.size();
    ASSERT_TRUE(clickRow(search()->List3, "Intro --- Quiet"));
    ASSERT_TRUE(search()) << "outside touch mode a single click opens nothing";
    ASSERT_TRUE(doubleClickResult("Intro --- Quiet"));
    EXPECT_EQ(search(), nullptr);
    EXPECT_EQ(shelf.names().first(), "Quiet");
    // The chosen album moves to the first slot and its tracks are listed.
    EXPECT_EQ(listed(), (QStringList{"Intro", "Lull"}));
    EXPECT_EQ(form->List1->currentRow(), -1) << "the chosen track is not selected";
    EXPECT_EQ(engineCalls(calls), QStringList()) << "nothing plays";
    EXPECT_FALSE(form->sentfromsearch);
}

TEST_F(SearchTest, FindNeedsTextEnterSearchesEvenWithout)
{
    clickWidget(form->Image19);
    ASSERT_TRUE(search());
    EXPECT_EQ(search()->parentWidget(), form) << "the button bar's picture shows it owned by the main screen";
    // Command1 with an empty box lists nothing, while Enter on an empty box, below, lists
    // everything.
    clickWidget(search()->Command1);
    EXPECT_EQ(results(), QStringList());
    EXPECT_EQ(find("no such thing"), QStringList());
    EXPECT_EQ(search()->Label1->text(), "No matches found! Try a simpler search perhaps?");

    search()->Text3->clear();
    // Enter from the keypad, unlike the Return that find() sends, searches too.
    QTest::keyClick(search()->Text3, Qt::Key_Enter, Qt::KeypadModifier);
    // The album rows come first, then the tracks grouped by album. Encore.m4b does not appear
    // here, though the album's track list shows it later.
    EXPECT_EQ(results(), (QStringList{"[Album]    - Live Set", "[Album]    - Quiet", "[Album]    - Samples",
                                      "[Live] #1 --- Live Set", "Intro --- Live Set", "Outro --- Live Set",
                                      "Intro --- Quiet", "Lull --- Quiet", "Sample Song --- Samples"}));
    search()->Text3->setText("lull");
    clickWidget(search()->Command1);
    EXPECT_EQ(results(), QStringList{"Lull --- Quiet"});
}

TEST_F(SearchTest, ATrackAddedAfterASearchIsFoundByTheNextOne)
{
    pressCtrlS();
    ASSERT_EQ(find("intro"), (QStringList{"Intro --- Live Set", "Intro --- Quiet"}));
    // folderOf ends in a separator, so the file name is appended directly.
    writeFile(shelf.folderOf("Quiet") + "Intro Reprise.mp3", "x");
    QFile::remove(shelf.folderOf("Live Set") + "Intro.mp3");
    // find() types after any text already in the box, so without clearing it the search would be
    // "introintro".
    search()->Text3->clear();
    // The search reads the folders again: the new file is found and the deleted one is gone.
    EXPECT_EQ(find("intro"), (QStringList{"Intro Reprise --- Quiet", "Intro --- Quiet"}));
}

TEST_F(SearchTest, OptionsSearchOpensItOwnedAndJukeboxModeMarksItsCaptionAtEachOpening)
{
    QTest::mouseMove(form->Image9, form->Image9->rect().center());
    clickWidget(form->Image10);
    // An empty answer means the popup item was found and chosen.
    ASSERT_EQ(choosePopupItem({"Search"}), "");
    ASSERT_TRUE(search());
    EXPECT_EQ(search()->parentWidget(), form);
    EXPECT_EQ(search()->windowTitle(), "Search for track names");
    search()->close();
    // Closing is completed by posted events, and search() finds only shown screens.
    drainPostedEvents();
    ASSERT_EQ(search(), nullptr);

    form->jukeboxmode();
    pressCtrlS();
    pressCtrlS();
    ASSERT_TRUE(search());
    // Each Ctrl+S on the open screen adds the mark to the caption again, so two presses show it
    // twice.
    EXPECT_EQ(search()->windowTitle(), "Search for track names (Jukebox mode). (Jukebox mode).");
}

TEST_F(SearchTest, AnAlbumOutsideTheMainScreensListIsNotFound)
{
    shelf.addAlbum("Late Arrival", colourOf(3), {"Intro.mp3"}); // catalogued after the grid was built
    pressCtrlS();
    // Late Arrival is catalogued last, so its row ends the "intro" results.
    ASSERT_TRUE(doubleClickResult(find("intro").last()));
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{"Error - not found!"});
    EXPECT_TRUE(search()) << "the screen stays open";
}

TEST_F(SearchTest, InJukeboxModeATrackIsQueuedAndStartsOnlyAnEmptyQueue)
{
    form->jukeboxmode();
    const qsizetype calls = shelf.engine().calls.size();
    clickWidget(form->Image19);
    // last() is "Intro --- Quiet", since Quiet follows Live Set. The queue is empty, so this track
    // starts playing.
    ASSERT_TRUE(doubleClickResult(find("intro").last()));
    EXPECT_EQ(search(), nullptr);
    EXPECT_EQ(queue(), QStringList{"Intro --- Quiet"});
    EXPECT_EQ(form->playlist, QStringList{shelf.folderOf("Quiet") + "Intro.mp3"});
    EXPECT_EQ(engineCalls(calls), QStringList{"start " + shelf.folderOf("Quiet") + "Intro.mp3"});
    EXPECT_EQ(shelf.names().first(), "Quiet");

    // Titles holding "[" and "#" are found as they are; a queue that plays only grows.
    clickWidget(form->Image19);
    // The lower-case query matches "[Live] #1": case is ignored and "[" is matched as a plain
    // character.
    ASSERT_TRUE(doubleClickResult(find("[live]").first()));
    // An album stored relative to the music folder is found and queued with its full folder.
    clickWidget(form->Image19);
    // If no row with that text is listed, doubleClickResult answers false and the || goes on to
    // search for it.
    ASSERT_TRUE(doubleClickResult("Sample Song --- Samples") || doubleClickResult(find("sample song").first()));
    EXPECT_EQ(queue(), (QStringList{"Intro --- Quiet", "[Live] #1 --- Live Set", "Sample Song --- Samples"}));
    // The playlist holds full paths: the relative "\Samples/" record becomes the Samples folder.
    EXPECT_EQ(form->playlist, (QStringList{shelf.folderOf("Quiet") + "Intro.mp3", shelf.folderOf("Live Set") + "[Live] #1.mp3",
                                           shelf.folderOf("Samples") + "Sample Song.mp3"}));
    // Still one engine call: the later tracks only joined a queue that was already playing.
    EXPECT_EQ(engineCalls(calls).size(), 1);

    // An album row lists the album and queues nothing.
    clickWidget(form->Image19);
    // first() is the album row, which ranks before the tracks.
    ASSERT_TRUE(doubleClickResult(find("live set").first()));
    EXPECT_EQ(search(), nullptr);
    // The album's track list includes Encore, which the search did not list.
    EXPECT_EQ(listed(), (QStringList{"[Live] #1", "Encore", "Intro", "Outro"}));
    EXPECT_EQ(queue().size(), 3);
    EXPECT_EQ(engineCalls(calls).size(), 1);
}

TEST_F(SearchTest, ARowsPopupKeepsAFavouriteSong)
{
    const QString user = shelf.env.program() + "/files/user";
    // Removed so the test also shows that adding a favourite creates the folder.
    QDir(user).removeRecursively(); // made when first needed
    pressCtrlS();
    ASSERT_EQ(find("outro"), QStringList{"Outro --- Live Set"});

    // A right press below the rows shows the menu all the same; with no row selected its item
    // does nothing.
    const QPoint below(10, search()->List3->viewport()->height() - 5);
    clickWidget(search()->List3->viewport(), Qt::RightButton, below);
    EXPECT_EQ(shownPopupCaptions(), (QStringList{"Add to Favourite Songs", "Cancel"}));
    ASSERT_EQ(choosePopupItem({"Add to Favourite Songs"}), "");
    // With nothing selected, no dialog is shown and no file is written.
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList());

    ASSERT_TRUE(clickRow(search()->List3, "Outro --- Live Set", Qt::RightButton));
    EXPECT_EQ(selectedResult(), "Outro --- Live Set");
    ASSERT_EQ(choosePopupItem({"Add to Favourite Songs"}), "");
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{"Song has been added to your Playlist"});
    // The file is named "album - track" and holds the track's full path, with its stored extension
    // and a CRLF.
    EXPECT_EQ(readFile(user + "/Live Set - Outro.sng"), (shelf.folderOf("Live Set") + "Outro.FLAC\r\n").toUtf8());
    EXPECT_EQ(listed(), QStringList()) << "the track list shows the audio files of files/user";

    // A right press below the rows acts on the row selected before.
    clickWidget(search()->List3->viewport(), Qt::RightButton, below);
    EXPECT_EQ(selectedResult(), "Outro --- Live Set");
    ASSERT_EQ(choosePopupItem({"Cancel"}), "");

    // Cleared so the check below sees only the message for the album row.
    shelf.env.dialogs.shown.clear();
    search()->Text3->clear();
    ASSERT_EQ(find("live set"), QStringList{"[Album]    - Live Set"});
    ASSERT_TRUE(clickRow(search()->List3, "[Album]    - Live Set", Qt::RightButton));
    ASSERT_EQ(choosePopupItem({"Add to Favourite Songs"}), "");
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{"Whole albums cannot be added to playlist"});
    // The album row wrote nothing: the one favourite file is all the folder holds.
    EXPECT_EQ(QDir(user).entryList(QDir::Files), QStringList{"Live Set - Outro.sng"});
}

TEST_F(SearchTest, AFavouriteWhoseAlbumNameIsNoFileNameIsRefused)
{
    writeFile(shelf.library() + "/ACDC/Thunder.mp3", "x");
    shelf.addRecord(shelf.library() + "/ACDC/", "AC/DC", "front.jpg");
    pressCtrlS();
    // value(0) answers an empty string when nothing is found, so clickRow fails instead of reading
    // past the list.
    ASSERT_TRUE(clickRow(search()->List3, find("thunder").value(0), Qt::RightButton));
    ASSERT_EQ(choosePopupItem({"Add to Favourite Songs"}), "");
    EXPECT_EQ(shelf.env.dialogs.texts(),
              QStringList{"The song could not be added to your Playlist: \"AC/DC - Thunder\" cannot be a file name."});
    // The slash is not taken as a folder separator, so no "AC" folder is made.
    EXPECT_FALSE(QDir(shelf.env.program() + "/files/user").exists("AC"));
}

TEST_F(SearchTest, TheKeyboardLiesUnderTheScreenAndIsLiftedWhereItsLowestKeysWouldLeaveTheScreen)
{
    shelf.setting("Program", "Virtual KB", "True");
    struct Case {
        const char* screen;
        int height;
        bool roomBelow; // the search screen (40 + 480 lines) and the keyboard (251) fit one above the other
    };
    // 40 + 480 + 251 = 771 lines: this fits under 1024 but not under 768.
    for (const Case c : {Case{"1280x1024", 1024, true}, Case{"1024x768", 768, false}}) {
        SCOPED_TRACE(c.screen);
        shelf.env.setEnv("BRISELA_SCREEN", c.screen);
        pressCtrlS();
        ASSERT_TRUE(search());
        KB* keyboard = shown<KB>();
        ASSERT_TRUE(keyboard);
        // A QRect's bottom() is top + height - 1, so the last row on the screen is height - 1.
        EXPECT_LE(keyboard->frameGeometry().bottom(), c.height - 1) << "its lowest row stays on the screen";
        if (c.roomBelow)
            EXPECT_EQ(keyboard->frameGeometry().top(), search()->frameGeometry().bottom() + 1);
        else
            EXPECT_GT(keyboard->frameGeometry().top(), search()->List3->mapTo(search(), QPoint(0, 0)).y() + search()->y())
                << "the search box and the first results stay in sight";
        // Closed each time, so the next Ctrl+S opens a fresh screen placed for the new size.
        search()->close();
        drainPostedEvents();
        ASSERT_EQ(search(), nullptr);
    }
}

TEST_F(SearchTest, InTouchModeTheKeyboardComesWithTheScreenAndOneTapOpensAResult)
{
    shelf.setting("Program", "Virtual KB", "True");
    pressCtrlS();
    ASSERT_TRUE(search());
    KB* keyboard = shown<KB>();
    ASSERT_TRUE(keyboard);
    // In touch mode the keyboard opens as a child of the search screen.
    EXPECT_EQ(keyboard->parentWidget(), search());
    EXPECT_EQ(keyboard->windowTitle(), "Form7");

    search()->Text3->setText("lull");
    clickWidget(search()->Command1);
    // Events posted by Find are delivered before the keyboard is looked for.
    drainPostedEvents();
    EXPECT_EQ(shown<KB>(), nullptr) << "Find closes the keyboard";
    EXPECT_EQ(search()->Label1->text(), "Click on any result to move to that album...");
    clickWidget(search()->Text3);
    EXPECT_TRUE(shown<KB>()) << "a tap in the search box brings it back";

    ASSERT_TRUE(clickRow(search()->List3, "Lull --- Quiet"));
    // One tap opens the result and closes both the search screen and its keyboard.
    EXPECT_EQ(search(), nullptr);
    EXPECT_EQ(shown<KB>(), nullptr);
    EXPECT_EQ(shelf.names().first(), "Quiet");
}

} // namespace
