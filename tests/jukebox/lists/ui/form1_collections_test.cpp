// The collections panel through the pointer: its states from entering the mode to deleting the
// last collection, the rows and the scroll bar for 3 and 20 collections, and rows that keep
// their own file.
#include "tests/jukebox/lists/ui/collections_fixture.h"

#include "jukebox/lists/collection_rows.h"

#include <functional>

namespace {

namespace rows = lists::collectionrows;

// Each of the three albums holds one track, so tapping a cover in normal play starts that album's
// only file, such as "Beta/01 b.mp3".
struct CollectionsPanel : CollectionsShelf {
    void SetUp() override
    {
        shelf.addAlbum("Alpha", colourOf(1), {"01 a.mp3"});
        shelf.addAlbum("Beta", colourOf(2), {"01 b.mp3"});
        shelf.addAlbum("Gamma", colourOf(3), {"01 c.mp3"});
    }
};

// The steps run in order and each one starts from the state the step before it left, so moving or
// removing one changes what every later step expects.
TEST_F(CollectionsPanel, StatesFromEnteringTheModeToLeavingIt)
{
    // The rows come out as Evening then morning, so row 1 opens "morning" with its single album,
    // Gamma.
    writePly("Evening.ply", "Alpha\r\nBeta\r\n");
    writePly("morning.ply", "Gamma\r\n");
    startShown();
    // An album that plays on when the mode is entered.
    ASSERT_EQ(tapCover("Beta"), "");
    // The queued input answers the title prompt of "New with a title"; after Save it becomes "Road
    // Trip.ply".
    shelf.env.dialogs.inputs = {"Road Trip"};
    // Every random draw made while collections open and play returns 0.0, so the track that starts
    // is the same on each run.
    ScriptedRandom::Scope draws({0.0});

    // what names the step in the failure trace; panel is the expected panel() summary; trackList
    // is the expected listed() contents after act.
    struct Step {
        const char* what;
        std::function<void()> act;
        QString panel;
        QStringList trackList;
    };
    const std::vector<Step> steps{
        {"before", [] {}, "off list=H covers=on mode=0 edit=0", {"01 b"}},
        {"Mode > Collections", [&] { enterCollections(); },
         "MyColls=E New=E Save=D Delete=D Edit=D EditSave=H list=S row0=S cover=E covers=off open=0 edit=0 | "
         "Collections Mode",
         {"Evening", "morning"}},
        {"a row", [&] { clickRow(1); },
         "MyColls=E New=D Save=D Delete=E Edit=E EditSave=H list=H row0=S cover=E covers=off open=1 edit=0 | "
         "Collection: morning",
         {"Gamma"}},
        {"My Colls.", [&] { clickWidget(form->Command1); },
         "MyColls=E New=E Save=D Delete=D Edit=D EditSave=H list=S row0=S cover=E covers=off open=0 edit=0 | "
         "Collections Mode",
         {}},
        {"New with a title", [&] { clickWidget(form->NewColl); },
         "MyColls=D New=D Save=E Delete=D Edit=D EditSave=H list=H row0=S cover=E covers=on open=0 edit=0 | "
         "Click on an album cover to add it to your collection: Road Trip",
         {}},
        {"a cover", [&] { tapCover("Gamma"); },
         "MyColls=D New=D Save=E Delete=D Edit=D EditSave=H list=H row0=S cover=E covers=on open=0 edit=0 | "
         "Click on an album cover to add it to your collection: Road Trip",
         {"Gamma"}},
        {"Save", [&] { clickWidget(form->CollSave); },
         "MyColls=E New=E Save=D Delete=D Edit=D EditSave=H list=S row0=S cover=E covers=off open=0 edit=0 | "
         "Click on an album cover to add it to your collection: Road Trip",
         {}},
        {"another row", [&] { clickRow(0); },
         "MyColls=E New=D Save=D Delete=E Edit=E EditSave=H list=H row0=S cover=E covers=off open=1 edit=0 | "
         "Collection: Evening",
         {"Alpha", "Beta"}},
        {"Edit", [&] { clickWidget(form->CollEdit); },
         "MyColls=D New=D Save=D Delete=D Edit=D EditSave=E list=H row0=S cover=E covers=on open=1 edit=1 | "
         "Collection: Evening",
         {"Alpha", "Beta"}},
        {"Save after editing", [&] { clickWidget(form->Command3); },
         "MyColls=E New=D Save=D Delete=E Edit=E EditSave=H list=H row0=S cover=E covers=off open=0 edit=0 | "
         "Collection: Evening",
         {"Alpha", "Beta"}},
        {"Edit again", [&] { clickWidget(form->CollEdit); },
         "MyColls=D New=D Save=D Delete=D Edit=D EditSave=E list=H row0=S cover=E covers=on open=0 edit=1 | "
         "Collection: Evening",
         {"Alpha", "Beta"}},
        {"a cover while editing", [&] { tapCover("Gamma"); },
         "MyColls=D New=D Save=D Delete=D Edit=D EditSave=E list=H row0=S cover=E covers=on open=0 edit=1 | "
         "Collection: Evening",
         {"Alpha", "Beta", "Gamma"}},
        {"Mode > Normal Play", [&] { ASSERT_EQ(fromModeMenu({"Normal Play"}), ""); },
         "off list=H covers=on mode=0 edit=0", {}},
    };
    // SCOPED_TRACE tags any failure with the step's label, and both checks run after every action.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(panel(), s.panel);
        EXPECT_EQ(listed(), s.trackList);
    }
    // Only Save wrote a file; the Gamma tapped while editing Evening was never saved, because the
    // next step left the mode.
    EXPECT_EQ(plyFiles(), (QStringList{"Evening.ply", "morning.ply", "Road Trip.ply"}));
    EXPECT_EQ(ply("Evening.ply"), "Alpha\r\nBeta\r\n"); // leaving while editing writes nothing
    // Over all thirteen steps a single message box appears.
    EXPECT_EQ(messages(), QStringList{"Please click on album covers to add them to this collection"});
    // The album that played on was the first start; the mode did not stop it.
    EXPECT_EQ(started().value(0), "Beta/01 b.mp3");
}

// Each pass leaves while a collection is open and being edited, which is the state with the most
// to undo.
TEST_F(CollectionsPanel, EveryOtherModeLeavesThePanelAndGivesTheCoversBack)
{
    writePly("Evening.ply", "Alpha\r\n");
    startShown();
    ScriptedRandom::Scope draws({0.0});
    for (const QStringList& item : {QStringList{"Normal Play"}, QStringList{"Shuffle All"}, QStringList{"Jukebox"},
                                    QStringList{"Favourite Albums"}}) {
        SCOPED_TRACE(item.join(" > ").toStdString());
        enterCollections();
        clickRow(0);
        clickWidget(form->CollEdit);
        // The first nine characters show My Colls. disabled, which happens only while a collection
        // is being edited.
        ASSERT_EQ(panel().left(9), "MyColls=D");
        ASSERT_EQ(fromModeMenu(item), "");
        EXPECT_EQ(panel(), "off list=H covers=on mode=0 edit=0");
        EXPECT_TRUE(form->VScroll1->isHidden());
        // Returning to Normal Play makes every pass begin from the same state.
        ASSERT_EQ(fromModeMenu({"Normal Play"}), "");
    }
}

// With no .ply files, row 0 is hidden and the cover is disabled.
TEST_F(CollectionsPanel, WithoutCollectionsOnlyNewIsOffered)
{
    startShown();
    enterCollections();
    EXPECT_EQ(panel(), "MyColls=D New=E Save=D Delete=D Edit=D EditSave=H list=S row0=H cover=D covers=off open=0 "
                       "edit=0 | Collections Mode");
    // Cancel at the title: the list again, with nothing in it; My Colls. is offered all the same.
    clickWidget(form->NewColl);
    EXPECT_EQ(messages(), QStringList{"Action abandoned, or no Collection name supplied."});
    // The title prompt is an OK/Cancel dialog.
    EXPECT_EQ(shelf.env.dialogs.shown.back().buttons, dialogs::OKCancel);
    EXPECT_EQ(panel(), "MyColls=E New=E Save=D Delete=D Edit=D EditSave=H list=S row0=H cover=D covers=off open=0 "
                       "edit=0 | Collections Mode");
    // Covers cannot be tapped into a list while the collections are listed.
    tapCover("Alpha");
    EXPECT_EQ(listed(), QStringList{});
    EXPECT_EQ(started(), QStringList{});
}

TEST_F(CollectionsPanel, DeletingAsksThenRemovesTheFileAndTheLastLeavesNone)
{
    writePly("A list.ply", "Alpha\r\n");
    writePly("Zed.PLY", "Gamma\r\nBeta\r\n"); // listed in any letter case, and opened by its own name
    startShown();
    enterCollections();
    ScriptedRandom::Scope draws({0.0});
    // "A list" sorts before "Zed", so row 1 opens Zed, and the 0.0 draw starts Gamma's only track.
    clickRow(1);
    EXPECT_EQ(listed(), (QStringList{"Gamma", "Beta"}));
    EXPECT_EQ(started(), QStringList{"Gamma/01 c.mp3"});

    // The queued Cancel answers the first confirmation, so both files stay and Zed stays open.
    shelf.env.dialogs.answers = {dialogs::Cancel};
    clickWidget(form->Command2);
    EXPECT_EQ(plyFiles(), (QStringList{"A list.ply", "Zed.PLY"}));
    EXPECT_EQ(form->windowTitle(), "Collection: Zed");

    clickWidget(form->Command2); // OK
    EXPECT_EQ(plyFiles(), QStringList{"A list.ply"});
    // Deleting the open collection stops playback.
    EXPECT_EQ(shelf.engine().calls.last(), "stop");
    EXPECT_EQ(panel(), "MyColls=E New=E Save=D Delete=D Edit=D EditSave=H list=S row0=S cover=E covers=off open=0 "
                       "edit=0 | Collections Mode");
    EXPECT_EQ(rowTitles(), QStringList{"A list"});
    EXPECT_EQ(listed(), QStringList{});

    clickRow(0);
    clickWidget(form->Command2);
    EXPECT_EQ(plyFiles(), QStringList{});
    // After the last file is gone, My Colls., the list and row 0 are hidden and the status line
    // names the deleted collection.
    EXPECT_EQ(panel(), "MyColls=D New=E Save=D Delete=D Edit=D EditSave=H list=H row0=H cover=D covers=off open=0 "
                       "edit=0 | A list has been deleted");
    EXPECT_EQ(form->Label4->text(), "No collections found.");
    EXPECT_EQ(listed(), QStringList{"Alpha"}); // the deleted collection's albums stay in view
    // The confirmation was asked on each of the three Delete clicks, including the one that was
    // cancelled.
    EXPECT_EQ(messages(), (QStringList(3, "Are you sure you want to delete this collection?")));
}

TEST_F(CollectionsPanel, RowsAndTheScrollBarForThreeAndTwentyCollections)
{
    // The names are padded to two digits, "Coll 01" to "Coll 20", so they list in number order.
    for (int n = 1; n <= 3; ++n)
        writePly(QString("Coll %1.ply").arg(n, 2, 10, QChar('0')), "Alpha\r\n");
    startShown();
    enterCollections();
    EXPECT_EQ(rowTitles(), (QStringList{"Coll 01", "Coll 02", "Coll 03"}));
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // Every banner is 244×57 at x=4 and every title 169×45 at x=66; only the tops come from
        // rows::bannerTop and rows::titleTop.
        EXPECT_EQ(form->collImage1[size_t(k)]->geometry(), QRect(4, rows::bannerTop(k), 244, 57));
        EXPECT_EQ(form->CollLabel1[size_t(k)]->geometry(), QRect(66, rows::titleTop(k), 169, 45));
    }
    // The strip (inpic) is 179 tall and fits inside the 313-high window (outpic), so the scroll
    // bar stays disabled.
    EXPECT_EQ(form->inpic->height(), 179);
    EXPECT_EQ(form->outpic->height(), 313);
    EXPECT_FALSE(form->VScroll1->isEnabled());

    // Seventeen more, listed afresh by My Colls.
    for (int n = 4; n <= 20; ++n)
        writePly(QString("Coll %1.ply").arg(n, 2, 10, QChar('0')), QString("Coll %1\r\n").arg(n).toUtf8());
    // My Colls. reads the folder again, which picks up the seventeen new files.
    clickWidget(form->Command1);
    EXPECT_EQ(rowTitles().size(), 20);
    // The last title sits 5 below its banner (1090 against 1085), and the strip ends 63 below the
    // last banner's top: 1085 + 63 = 1148.
    EXPECT_EQ(form->collImage1[19]->geometry(), QRect(4, 1085, 244, 57));
    EXPECT_EQ(form->CollLabel1[19]->geometry(), QRect(66, 1090, 169, 45));
    EXPECT_EQ(form->inpic->height(), 1148);
    ASSERT_TRUE(form->VScroll1->isEnabled());
    EXPECT_EQ(form->VScroll1->minimum(), 0);
    // The maximum is the part of the strip that does not fit: 1148 - 313 = 835.
    EXPECT_EQ(form->VScroll1->maximum(), 835);
    EXPECT_EQ(form->VScroll1->pageStep(), 34);
    EXPECT_EQ(form->VScroll1->singleStep(), 5);

    // The down arrow moves the strip by a small step, the trough below the slider by a large one.
    QScrollBar* bar = form->VScroll1;
    // A point 4 pixels above the bar's bottom hits the down arrow, which adds one single step of
    // 5.
    clickWidget(bar, Qt::LeftButton, QPoint(bar->width() / 2, bar->height() - 4));
    EXPECT_EQ(bar->value(), 5);
    EXPECT_EQ(form->inpic->y(), -5);
    // A point 30 pixels above the bottom falls in the trough below the slider, so one page step of
    // 34 is added: 5 + 34 = 39.
    clickWidget(bar, Qt::LeftButton, QPoint(bar->width() / 2, bar->height() - 30));
    EXPECT_EQ(bar->value(), 39);
    EXPECT_EQ(form->inpic->y(), -39);
    // Down to the end, where the last row shows in the window and opens its own collection.
    QTest::keyClick(bar, Qt::Key_End);
    EXPECT_EQ(form->inpic->y(), -835);
    // The last title's top, mapped into the window, lies between 0 and 313 - 45, so the whole row
    // is visible.
    const QPoint lastRow = form->CollLabel1[19]->mapTo(form->outpic, QPoint(0, 0));
    EXPECT_GE(lastRow.y(), 0);
    EXPECT_LE(lastRow.y() + 45, form->outpic->height());
    ScriptedRandom::Scope draws({0.0});
    // The file names an album "Coll 20" that is not on the shelf, so the track list holds that
    // name and the "File not found" message shows.
    clickRow(19);
    EXPECT_EQ(form->windowTitle(), "Collection: Coll 20");
    EXPECT_EQ(listed(), QStringList{"Coll 20"});
    EXPECT_EQ(messages(), QStringList{"File not found!  This album has been moved or changed"});

    // After a delete the list is built again for the rows left.
    clickWidget(form->Command2);
    EXPECT_EQ(rowTitles().size(), 19);
    // One row fewer takes one row's pitch off the strip: 1148 - 57 = 1091, and the maximum becomes
    // 1091 - 313 = 778.
    EXPECT_EQ(form->inpic->height(), 1091);
    EXPECT_EQ(bar->maximum(), 1091 - 313);
    // After the rebuild the strip's position still matches the bar's value, whatever value the bar
    // was clamped to.
    EXPECT_EQ(form->inpic->y(), -bar->value());
}

} // namespace
