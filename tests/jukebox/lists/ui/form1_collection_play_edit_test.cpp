// Playing and editing collections through the pointer and the keys: random tracks of random
// albums with their counts on the album that played, whatever the grid's paging did since; a new
// collection built from cover taps and saved to the exact bytes; an open one edited and saved;
// titles that cannot name a file and album names a file cannot keep; saves that fail and keep the
// old file.
#include "tests/jukebox/lists/ui/collections_fixture.h"

#include "tests/support/file_size_limit.h"
#include "tests/support/unwritable_folder.h"

namespace {

const QString notFound = "File not found!  This album has been moved or changed";

struct CollectionPlay : CollectionsShelf {
    void SetUp() override
    {
        shelf.addAlbum("Alpha", colourOf(1), {"01 a.mp3", "02 b.mp3"});
        shelf.addAlbum("Beta", colourOf(2), {"01 x.mp3"});
        shelf.addAlbum("Gamma's", colourOf(3), {"01 y.mp3", "02 z.ogg", "03 w.FLAC"});
        shelf.addAlbum("Silent", colourOf(4), {}, "front.jpg"); // its folder holds no audio
    }
};

TEST_F(CollectionPlay, RandomTracksOfRandomAlbumsEachCountedOnTheAlbumThatPlayed)
{
    writePly("Mix.ply", "Gamma's\r\nAlpha\r\n");
    // Pages go round past the last album, so each fills every slot from the catalogue.
    shelf.setting("Display", "Scroll Covers Z-A", "False");
    startShown();
    enterCollections();
    struct Step {
        const char* what;
        double album, track;
        QString file;
        QString alphaPlays, gammaPlays;
    };
    const std::vector<Step> steps{
        {"opening", pick(1, 2), pick(1, 2), "Alpha/02 b.mp3", "NULL", "NULL"},
        {"the end of that track", pick(0, 2), pick(2, 3), "Gamma's/03 w.FLAC", "1", "NULL"},
        {"Space skips, counting nothing", pick(1, 2), pick(0, 2), "Alpha/01 a.mp3", "1", "NULL"},
        {"the end of that one", pick(0, 2), pick(0, 3), "Gamma's/01 y.mp3", "2", "NULL"},
        {"and the next", pick(0, 2), pick(1, 3), "Gamma's/02 z.ogg", "2", "1"},
    };
    for (size_t n = 0; n < steps.size(); ++n) {
        const Step& s = steps[n];
        SCOPED_TRACE(s.what);
        ScriptedRandom::Scope draws({s.album, s.track});
        if (n == 0) {
            clickRow(0);
        } else if (QString(s.what).startsWith("Space")) {
            pressOnTrackList(Qt::Key_Space);
        } else {
            // The grid fills its next pages before the track ends (keypad "+" on the track list),
            // until another album's record is current.
            const QString playing = shelf.folderOf(QFileInfo(started().last()).path());
            for (int page = 0; page < 5 && (page == 0 || form->BText1.Text() == playing); ++page)
                pressOnTrackList(Qt::Key_Plus, Qt::KeypadModifier);
            ASSERT_NE(form->BText1.Text(), playing);
            playToEnd();
        }
        EXPECT_EQ(draws.random->count, 2);
        EXPECT_EQ(started().size(), qsizetype(n + 1));
        EXPECT_EQ(started().last(), s.file);
        const QString album = QFileInfo(s.file).path();
        EXPECT_EQ(form->List1->currentItem()->text(), album);
        EXPECT_EQ(form->Label4->text(), QFileInfo(s.file).completeBaseName());
        EXPECT_TRUE(sameColour(centreColour(form->Image14->picture()), colourOf(album == "Alpha" ? 1 : 3)));
        EXPECT_EQ(plays("Alpha"), s.alphaPlays);
        EXPECT_EQ(plays("Gamma''s"), s.gammaPlays);
    }
    EXPECT_EQ(messages(), QStringList{});
}

TEST_F(CollectionPlay, AnAlbumThatCannotPlayIsReportedAndWhatPlaysGoesOn)
{
    writePly("Broken.ply", "Nowhere\r\n\r\nSilent\r\n");
    writePly("Empty.ply", "");
    startShown();
    enterCollections();
    // Space on the titles the mode lists: a title is no album, so nothing is picked or reported.
    ScriptedRandom::Scope draws({0.0});
    form->List1->setFocus();
    pressOnTrackList(Qt::Key_Space);
    EXPECT_EQ(messages(), QStringList{});
    EXPECT_EQ(draws.random->count, 0);

    struct Case {
        const char* what;
        int row;      // of the list of collections
        double album; // the draw that picks the collection's row
        int draws;
    };
    const std::vector<Case> cases{
        {"an album the catalogue does not hold", 0, pick(0, 3), 1},
        {"an empty line", 0, pick(1, 3), 1},
        {"an album folder without audio", 0, pick(2, 3), 2},
        {"an empty collection", 1, 0.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shelf.env.dialogs.shown.clear();
        clickWidget(form->Command1);
        ScriptedRandom::Scope draw({c.album, 0.0});
        clickRow(c.row);
        EXPECT_EQ(messages(), QStringList{notFound});
        EXPECT_EQ(draw.random->count, c.draws);
        EXPECT_EQ(started(), QStringList{});
    }
}

TEST_F(CollectionPlay, NewCollectionFromCoverTapsIsSavedToItsExactBytes)
{
    writePly("Zebra.ply", "Beta\r\n");
    startShown();
    enterCollections();
    shelf.env.dialogs.inputs = {"Road Trip"};
    clickWidget(form->NewColl);
    EXPECT_EQ(shelf.env.dialogs.shown[0].kind, "inputbox");
    EXPECT_EQ(shelf.env.dialogs.shown[0].text, "Please enter a title for this collection");

    // Saving with nothing added is refused and building goes on.
    clickWidget(form->CollSave);
    EXPECT_EQ(messages(), (QStringList(2, "Please click on album covers to add them to this collection")));
    EXPECT_TRUE(form->CollSave->isEnabled());

    // The first album added plays at once; later ones, repeats included, do not interrupt it.
    ScriptedRandom::Scope draws({0.0});
    for (const char* album : {"Gamma's", "Alpha", "Gamma's", "Beta"})
        ASSERT_EQ(tapCover(album), "");
    EXPECT_EQ(started(), QStringList{"Gamma's/01 y.mp3"});
    EXPECT_EQ(draws.random->count, 2);

    clickWidget(form->CollSave);
    EXPECT_EQ(ply("Road Trip.ply"), "Gamma's\r\nAlpha\r\nGamma's\r\nBeta\r\n");
    EXPECT_EQ(shelf.engine().calls.last(), "stop");
    EXPECT_EQ(form->Label4->text(), "Collection Road Trip has been saved");
    EXPECT_EQ(rowTitles(), (QStringList{"Road Trip", "Zebra"}));
    EXPECT_EQ(listed(), QStringList{});
    EXPECT_EQ(form->windowTitle(), "Click on an album cover to add it to your collection: Road Trip");

    // A title equal to one that exists replaces its file without a question.
    shelf.env.dialogs.inputs = {"Zebra"};
    clickWidget(form->NewColl);
    ASSERT_EQ(tapCover("Alpha"), "");
    clickWidget(form->CollSave);
    EXPECT_EQ(ply("Zebra.ply"), "Alpha\r\n");
    EXPECT_EQ(plyFiles(), (QStringList{"Road Trip.ply", "Zebra.ply"}));
}

TEST_F(CollectionPlay, EditAddsAndRemovesAlbumsAndSaveRewritesTheFile)
{
    writePly("Mix.ply", "Gamma's\r\nAlpha\r\n");
    startShown();
    enterCollections();
    ScriptedRandom::Scope draws({0.0});
    clickRow(0);
    ASSERT_EQ(started(), QStringList{"Gamma's/01 y.mp3"});
    clickWidget(form->CollEdit);
    EXPECT_EQ(form->Label4->text(), "Click on an album to delete it from the list, or a cover to add to list.");

    ASSERT_EQ(tapCover("Beta"), "");
    EXPECT_EQ(listed(), (QStringList{"Gamma's", "Alpha", "Beta"}));
    // The cover refuses to skip while editing; Space still skips.
    clickWidget(form->Image14);
    EXPECT_EQ(messages(), QStringList{"Cannot skip tracks when editing collections..."});
    EXPECT_EQ(started().size(), 1);

    ASSERT_TRUE(::clickRow(form->List1, "Gamma's"));
    EXPECT_EQ(shownPopupCaptions(), QStringList{"Remove This Album"});
    EXPECT_EQ(choosePopupItem({"Remove This Album"}), "");
    EXPECT_EQ(listed(), (QStringList{"Alpha", "Beta"}));
    EXPECT_EQ(ply("Mix.ply"), "Gamma's\r\nAlpha\r\n"); // nothing written before Save

    clickWidget(form->Command3);
    EXPECT_EQ(ply("Mix.ply"), "Alpha\r\nBeta\r\n");
    EXPECT_EQ(started(), (QStringList{"Gamma's/01 y.mp3", "Alpha/01 a.mp3"}));
    EXPECT_EQ(form->Label4->text(), "01 a");
    tapCover("Gamma's"); // the covers rest again
    EXPECT_EQ(listed(), (QStringList{"Alpha", "Beta"}));

    // Removing every album saves an empty collection, which then has nothing to play.
    clickWidget(form->CollEdit);
    for (const char* album : {"Alpha", "Beta"}) {
        ASSERT_TRUE(::clickRow(form->List1, album));
        ASSERT_EQ(choosePopupItem({"Remove This Album"}), "");
    }
    shelf.env.dialogs.shown.clear();
    clickWidget(form->Command3);
    EXPECT_EQ(ply("Mix.ply"), "");
    EXPECT_EQ(messages(), QStringList{notFound});
}

TEST_F(CollectionPlay, AnAlbumWhoseNameHoldsALineBreakCannotJoinACollection)
{
    const QString broken = "Live\nat Home";
    shelf.addAlbum(broken, colourOf(5), {"01 l.mp3"});
    writePly("Mix.ply", "Beta\r\n");
    startShown();
    enterCollections();
    const QString refused = "\"" + broken
                            + "\" cannot join a collection: its name holds a line break, and the collection's file "
                              "would give it back as two names.";

    // Building a new collection: the album is refused, the others still join and are saved.
    shelf.env.dialogs.inputs = {"Road"};
    clickWidget(form->NewColl);
    shelf.env.dialogs.shown.clear();
    ASSERT_EQ(tapCover(broken), "");
    EXPECT_EQ(messages(), QStringList{refused});
    EXPECT_EQ(listed(), QStringList{});
    ASSERT_EQ(tapCover("Alpha"), "");
    clickWidget(form->CollSave);
    EXPECT_EQ(ply("Road.ply"), "Alpha\r\n");

    // Editing an open one: the same.
    ASSERT_EQ(rowTitles(), (QStringList{"Mix", "Road"}));
    clickRow(0);
    clickWidget(form->CollEdit);
    shelf.env.dialogs.shown.clear();
    ASSERT_EQ(tapCover(broken), "");
    EXPECT_EQ(messages(), QStringList{refused});
    clickWidget(form->Command3);
    EXPECT_EQ(ply("Mix.ply"), "Beta\r\n");
}

TEST_F(CollectionPlay, TitlesThatCannotNameAFileAreRefused)
{
    startShown();
    enterCollections();
    for (const QString& title : {QString("../Escape"), QString("a/b"), QString("back\\slash"), QString("tab\there"),
                                 QString(300, 'x')}) {
        SCOPED_TRACE(title.toStdString());
        shelf.env.dialogs.shown.clear();
        shelf.env.dialogs.inputs = {title};
        clickWidget(form->NewColl);
        const QStringList said = messages();
        ASSERT_EQ(said.size(), 2);
        EXPECT_TRUE(said[0].contains("cannot be a collection title")) << said[0].toStdString();
        EXPECT_EQ(said[1], "Action abandoned, or no Collection name supplied.");
        EXPECT_EQ(form->windowTitle(), "Collections Mode");
        EXPECT_FALSE(form->CollSave->isEnabled());
        clickWidget(form->CollSave); // nothing is being built
    }
    EXPECT_EQ(plyFiles(), QStringList{});
    EXPECT_EQ(QDir(shelf.env.root()).entryList({"*.ply"}, QDir::Files), QStringList{});
}

TEST_F(CollectionPlay, ASaveThatFailsSaysWhyAndKeepsTheOldFile)
{
    writePly("Mix.ply", "Alpha\r\n");
    startShown();
    enterCollections();
    ScriptedRandom::Scope draws({0.0});

    // A new collection in a program folder this account may not write: the albums stay listed
    // and building goes on.
    shelf.env.dialogs.inputs = {"Big"};
    clickWidget(form->NewColl);
    ASSERT_EQ(tapCover("Beta"), "");
    ASSERT_EQ(tapCover("Alpha"), "");
    shelf.env.dialogs.shown.clear();
    {
        UnwritableFolder installed(shelf.env.program());
        clickWidget(form->CollSave);
    }
    EXPECT_EQ(messages(), QStringList{"Collection Big could not be saved: " + plyPath("Big.ply") +
                                      " could not be written (Permission denied). No file was made."});
    EXPECT_EQ(plyFiles(), QStringList{"Mix.ply"});
    EXPECT_EQ(listed(), (QStringList{"Beta", "Alpha"}));
    EXPECT_TRUE(form->CollSave->isEnabled());
    clickWidget(form->CollSave);
    EXPECT_EQ(ply("Big.ply"), "Beta\r\nAlpha\r\n");

    // An edited collection: the file keeps its albums and editing goes on.
    clickWidget(form->Command1);
    clickRow(1);
    clickWidget(form->CollEdit);
    ASSERT_EQ(tapCover("Gamma's"), "");
    shelf.env.dialogs.shown.clear();
    {
        FileSizeLimit full(4);
        clickWidget(form->Command3);
    }
    EXPECT_EQ(messages(), QStringList{"Collection Mix could not be saved: " + plyPath("Mix.ply") +
                                      " could not be written (File too large). The file keeps what it held before."});
    EXPECT_EQ(ply("Mix.ply"), "Alpha\r\n");
    EXPECT_TRUE(form->collectionedit);
    EXPECT_FALSE(form->Command3->isHidden());
    clickWidget(form->Command3);
    EXPECT_EQ(ply("Mix.ply"), "Alpha\r\nGamma's\r\n");
}

} // namespace
