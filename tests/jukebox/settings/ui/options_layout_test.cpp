// The display layout items of the settings screen on a shown main screen: presets, preview,
// borders, genre labels, the track list's text size and the player's own interface.
#include "tests/jukebox/settings/ui/options_fixture.h"

#include "platform/forms/twips.h"
#include "platform/screen/screen.h"

#include <QClipboard>

namespace {

using LayoutItems = OptionsFixture;

// Choosing a preset fills both size boxes and at once stores every key the screen holds, as the
// shuffle item chosen just before, stored as "True" with no Okay, shows; the grid is rebuilt too,
// so with 1440x900 the first cover sits 140 twips from the corner at 3000 twips, QRect(140, 140,
// 3000, 3000).
TEST_F(LayoutItems, APresetStoresEverySettingAndRebuildsTheGridWithTheScreenOpen)
{
    start();
    Options& options = openSettings();
    chooseMenu(options.menuBar, {"Options", "Auto-Shuffle at Startup"});
    chooseMenu(options.menuBar, {"Resolution", "1440x900"});

    EXPECT_TRUE(options.isVisible());
    EXPECT_EQ(options.Text1->text(), "3000");
    EXPECT_EQ(options.Text2->text(), "140");
    EXPECT_EQ(stored("Display", "Thumbnail Size"), "3000");
    EXPECT_EQ(stored("Display", "Thumbnail Gap"), "140");
    EXPECT_EQ(stored("Playback", "Start in Shuffle Mode"), "True") << "every setting of the screen";
    EXPECT_EQ(forms::twips(form->Image1[0]), QRect(140, 140, 3000, 3000));
    EXPECT_EQ(options.Image1->width(), screen::toPixels(3000)) << "the preview follows";

    // "Read Me" only shows a message, and it is the one dialog recorded because start() cleared
    // the list and the preset showed none.
    chooseMenu(options.menuBar, {"Resolution", "Read Me"});
    ASSERT_EQ(shelf.env.dialogs.shown.size(), 1u);
    EXPECT_EQ(shelf.env.dialogs.shown[0].text, "This sets the Album cover size and spacing to one that works well at "
                                               "each resolution - this can of course be changed manually to suit");
    EXPECT_EQ(shelf.env.dialogs.shown[0].title, "Brisela");
    QStringList captions;
    // The captions are compared in order, so adding, removing or moving a preset in the menu fails
    // here.
    for (QAction* a : options.mnuresolution->actions())
        captions << a->text();
    EXPECT_EQ(captions, QStringList({"Read Me", "1024x768", "1280x1024", "1440x900", "1680x1050", "1920x1200"}));
}

TEST_F(LayoutItems, ThePreviewTakesTheSizeTyped)
{
    start();
    Options& options = openSettings();
    // retype replaces the text by key presses, so the box's own change handling resizes the
    // preview; both sides take 2600 twips through screen::toPixels.
    retype(options.Text1, "2600");
    EXPECT_EQ(options.Image1->width(), screen::toPixels(2600));
    EXPECT_EQ(options.Image1->height(), screen::toPixels(2600));
    // Text that is no number leaves the preview at the last size it took, 2600, rather than
    // shrinking it.
    retype(options.Text1, "big");
    EXPECT_EQ(options.Image1->width(), screen::toPixels(2600)) << "no size: the sample keeps its size";
}

// What settings.ini cannot keep, pasted or typed into a size box, is refused by "Okay" with the box's
// caption and the fault; the screen stays open and no key is written.
TEST_F(LayoutItems, ASizeOrGapTheSettingsCannotKeepIsRefusedNamingItsBox)
{
    start();
    Options& options = openSettings();
    struct Case {
        QLineEdit* box;
        QString pasted;
        QString said;
    };
    const QString tail = ", which settings.ini cannot keep. Nothing was saved; take it out of the box and try again.";
    // Each case pastes digits with one unstorable character: a line break, an escape control
    // character, or the replacement character U+FFFD; the box is checked to hold the pasted text
    // whole before Okay is pressed.
    for (const Case& c : {Case{options.Text1, "25\n00", "The box \"Cover size (twips)\" holds a line break" + tail},
                          Case{options.Text2, "1\x1b" "30", "The box \"Gap between covers\" holds a control character" + tail},
                          Case{options.Text2, QString("13") + QChar(QChar::ReplacementCharacter),
                               "The box \"Gap between covers\" holds a character that is not valid text" + tail}}) {
        SCOPED_TRACE(c.said.toStdString());
        // The file's bytes are read before each attempt, so comparing them after the refusal
        // proves no key at all was rewritten.
        const QByteArray settings = readFile(ini());
        QGuiApplication::clipboard()->setText(c.pasted);
        retype(c.box, "");
        QTest::keyClick(c.box, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(c.box->text(), c.pasted);
        shelf.env.dialogs.shown.clear();
        click(options.Command1);

        EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{c.said});
        ASSERT_TRUE(forms::isLoaded<Options>());
        EXPECT_TRUE(options.isVisible());
        EXPECT_EQ(readFile(ini()), settings);
        // A plain value is put back so the next case starts with only its own box at fault.
        retype(c.box, "130");
    }
    // Both boxes now hold 130: Okay closes the screen, the gap is stored as 130 and the size,
    // under the floor, as 800.
    click(options.Command1);
    EXPECT_FALSE(forms::isLoaded<Options>());
    EXPECT_EQ(stored("Display", "Thumbnail Size"), "800") << "a size below 800 becomes 800";
    EXPECT_EQ(stored("Display", "Thumbnail Gap"), "130");
}

TEST_F(LayoutItems, TrackListTextSizeIsClampedAndKeptForOkay)
{
    start();
    Options& options = openSettings();
    struct Answer {
        const char* typed;
        const char* kept;
        double points;
    };
    // Answers above 24 become 24 and below 10 become 10; 12.5 is taken as typed, and an empty or
    // non-numeric answer keeps the previous 12.5, in the holder and in the list's font alike.
    for (const Answer& c : {Answer{"30", "24", 24}, Answer{"5", "10", 10}, Answer{"12.5", "12.5", 12.5},
                            Answer{"", "12.5", 12.5}, Answer{"huge", "12.5", 12.5}}) {
        SCOPED_TRACE(c.typed);
        // The answer is queued before the item is chosen, because the input box is asked from
        // inside the menu action.
        shelf.env.dialogs.inputs = {c.typed};
        chooseMenu(options.menuBar, {"Display", "Track List Text Size"});
        EXPECT_EQ(shelf.env.dialogs.shown.back().text,
                  "Enter a number between 10 and 24 for the size of the text in the right hand pane (default = 10)");
        EXPECT_EQ(form->Text3, c.kept);
        EXPECT_EQ(form->List1->font().pointSizeF(), c.points);
    }
    // Command2 is Cancel, which writes nothing, so the file keeps 10 while form->Text3 still holds
    // 12.5 for the main screen.
    click(options.Command2);
    EXPECT_EQ(stored("Display", "List Font Size"), "10") << "stored by the next Okay, not at once";
    EXPECT_EQ(form->Text3, "12.5");
}

TEST_F(LayoutItems, GenreLabelsAndBordersAreWrittenAtOnce)
{
    start();
    Options& options = openSettings();
    // At start genres are off, so the wide label item is disabled and no genre label shows; the
    // item is enabled only while Show Genres is checked.
    EXPECT_FALSE(options.mnuwgl->isEnabled());
    EXPECT_FALSE(form->lblgenre[0]->isVisible());

    chooseMenu(options.menuBar, {"Display", "Genres", "Show Genres"});
    EXPECT_EQ(stored("Genres", "Show Genres"), "True");
    EXPECT_TRUE(options.mnuwgl->isEnabled());
    EXPECT_TRUE(form->lblgenre[0]->isVisible()) << "the grid is rebuilt at once";
    const int narrow = forms::twips(form->lblgenre[0]).width();

    chooseMenu(options.menuBar, {"Display", "Genres", "Wide Genre Label"});
    EXPECT_EQ(stored("Genres", "Label Width"), "True");
    EXPECT_EQ(forms::twips(form->lblgenre[0]).width(), narrow + 500);

    // Choosing Show Genres again toggles it off, storing "False", disabling the wide label item
    // and hiding the labels.
    chooseMenu(options.menuBar, {"Display", "Genres", "Show Genres"});
    EXPECT_EQ(stored("Genres", "Show Genres"), "False");
    EXPECT_FALSE(options.mnuwgl->isEnabled());
    EXPECT_FALSE(form->lblgenre[0]->isVisible());

    // Borders start on, so this one choice turns them off and stores "False" at once.
    chooseMenu(options.menuBar, {"Display", "Heavy Frame Borders"});
    EXPECT_EQ(stored("Display", "Show Borders"), "False");
    click(options.Command2);
    EXPECT_EQ(stored("Display", "Show Borders"), "False") << "Cancel does not take it back";
}

TEST_F(LayoutItems, ThePlayersOwnInterfaceStaysAfterCancel)
{
    start();
    ASSERT_TRUE(form->PlayerBox->isVisible());
    Options& options = openSettings();
    // The item swaps the player box for the media interface; the player box's timer stops with it
    // and starts again when the box returns.
    chooseMenu(options.menuBar, {"Display", "Use Windows Media Interface"});
    EXPECT_FALSE(form->PlayerBox->isVisible());
    EXPECT_TRUE(form->media1Interface->isVisible());
    EXPECT_FALSE(form->Timer2.isActive());
    chooseMenu(options.menuBar, {"Display", "Use Windows Media Interface"});
    EXPECT_TRUE(form->PlayerBox->isVisible());
    EXPECT_TRUE(form->Timer2.isActive());
    EXPECT_FALSE(form->media1Interface->isVisible());
    // The third choice leaves the media interface showing; Cancel keeps it for this run, while the
    // stored key stays "False".
    chooseMenu(options.menuBar, {"Display", "Use Windows Media Interface"});
    click(options.Command2);
    EXPECT_FALSE(form->PlayerBox->isVisible()) << "until the next start";
    EXPECT_EQ(stored("Playback", "Use WM Player"), "False");
}

} // namespace
