// The settings screen's appearance: wallpaper, colours, font, genre colours, the themes and the
// reset, chosen with the pointer on a shown screen and answered by scripted pickers.
#include "tests/jukebox/settings/ui/options_fixture.h"

#include "tests/support/file_size_limit.h"

#include <QDir>
#include <QFile>

namespace {

// Both the Text4 box and the stored Wallpaper and Wallpaper2 keys carry this caption when no
// picture is set, so the tests compare both against it.
const QString noPicture = QStringLiteral("No Picture");

struct ThemeRow {
    const char* caption;
    const char* wallpaper; // under files/; nullptr for none
    QColor text;
    const char* font;
    int size;
    QColor panel;
    // When true, choosing the theme also colours the Picture1 preview with the panel colour. When
    // false, Picture1 keeps whatever colour it had; the loop at 160 tracks this.
    bool previewTakesPanel;
    const char* buttonSet;
    // How the theme writes [Display] Wallpaper2 at once. Path writes the theme's wallpaper path,
    // None writes noPicture, and Unchanged leaves whatever the theme before wrote.
    enum { Path, None, Unchanged } barPicture;
};

// The themes as the user sees them, written out apart from the program's own table.
const ThemeRow themeRows[] = {
    {"Pale [ Default]", "vis.jpg", QColor(255, 255, 255), "Arial", 8, QColor(70, 152, 191), false, "black-vista",
     ThemeRow::Path},
    {"Metal Box", "metal.jpg", QColor(64, 0, 64), "Arial", 9, QColor(168, 168, 168), true, "metal-bar", ThemeRow::Path},
    {"Cool Black", nullptr, QColor(255, 255, 255), "Arial Narrow", 8, QColor(0, 0, 0), true, "black-vista",
     ThemeRow::None},
    {"Blue Shade", "gradient.jpg", QColor(255, 255, 255), "Arial", 8, QColor(0, 0, 176), false, "default",
     ThemeRow::Unchanged},
    {"Red or Dead", "drape.jpg", QColor(255, 255, 128), "Arial", 9, QColor(138, 29, 8), true, "warm", ThemeRow::Path},
    {"Clouds", "vista.jpg", QColor(255, 255, 255), "Arial", 8, QColor(69, 147, 223), false, "default", ThemeRow::None},
    {"Inferno", "inferno.jpg", QColor(255, 255, 0), "Arial", 8, QColor(255, 0, 0), false, "warm", ThemeRow::None},
    {"Calm", "aqua.jpg", QColor(0, 0, 128), "Arial", 9, QColor(12, 105, 172), false, "Base-Line", ThemeRow::None},
};

// Packs a colour into the decimal form the settings store: red + 256·green + 65536·blue. Pure
// green gives "65280", pure blue gives "16711680", and (12, 105, 172) gives 12 + 26880 + 11272192
// = "11299084".
QString number(const QColor& c)
{
    return QString::number(c.red() + 256 * c.green() + 65536 * c.blue());
}

void expectTextColour(const Options& o, const QColor& colour)
{
    // The object name streamed after a failure tells which of the four text samples kept the wrong
    // colour.
    for (const QWidget* label : std::initializer_list<const QWidget*>{o.Label3, o.Label1, o.Label2, o.Label4})
        EXPECT_EQ(forms::foreColor(label), colour) << label->objectName().toStdString();
}

struct Appearance : OptionsFixture {
    ScriptedDialogs& dialogs() { return shelf.env.dialogs; }
    // The kinds of the dialogs shown, in the order they appeared, such as "colour" then "font".
    // Tests compare these to check which pickers opened and in what order.
    QStringList pickersShown()
    {
        QStringList kinds;
        for (const auto& s : dialogs().shown)
            kinds << s.kind;
        return kinds;
    }
};

// The rows run in table order, and the expected preview colour and bar picture carry over from one
// row to the next. Reordering themeRows therefore changes what is expected.
TEST_F(Appearance, EachThemeSetsThePreviewsAndWritesItsThreeKeysAtOnce)
{
    shelf.setting("Display", "Background Colour", "65280");
    shelf.setting("Display", "Wallpaper2", "/before/bar.jpg");
    start();
    Options& options = openSettings();
    const QStringList storedByOkay = {"Background Colour", "Text Colour", "Wallpaper", "FontName", "FontSize",
                                      "FontBold", "Buttonset"};
    // A snapshot of the keys Okay writes, taken before any theme is chosen. It is compared at 176
    // to show that themes leave these keys alone.
    QStringList before;
    for (const QString& key : storedByOkay)
        before << stored("Display", key.toLatin1());

    // Starts green because the seeded Background Colour 65280 is 0 + 256·255 + 0. Cool Black is
    // the first row with previewTakesPanel set… no: Metal Box is, so green is only expected for
    // Pale.
    QColor preview = QColor(0, 255, 0);
    QString bar = "/before/bar.jpg";
    for (const ThemeRow& row : themeRows) {
        SCOPED_TRACE(row.caption);
        chooseMenu(options.menuBar, {"Theme", row.caption});
        const QString wallpaper = row.wallpaper ? program() + "/files/" + row.wallpaper : noPicture;
        EXPECT_EQ(options.Text4->text(), wallpaper);
        if (row.wallpaper)
            EXPECT_TRUE(showsFile(options.Image2, wallpaper));
        else
            EXPECT_TRUE(options.Image2->picture().isNull());
        expectTextColour(options, row.text);
        EXPECT_EQ(options.Label3->font().family(), row.font);
        EXPECT_EQ(options.Label3->font().pointSizeF(), row.size);
        // Every theme in the table sets a bold font, so boldness is checked without a column for
        // it.
        EXPECT_TRUE(options.Label3->font().bold());
        EXPECT_EQ(forms::backColor(options.Picture4), row.panel);
        if (row.previewTakesPanel)
            preview = row.panel;
        EXPECT_EQ(forms::backColor(options.Picture1), preview);
        EXPECT_EQ(form->Text4, row.buttonSet);

        // Walked through: Metal Box writes its path, Cool Black writes noPicture, and Blue Shade
        // (Unchanged) must still show noPicture.
        if (row.barPicture == ThemeRow::Path)
            bar = wallpaper;
        else if (row.barPicture == ThemeRow::None)
            bar = noPicture;
        EXPECT_EQ(stored("Display", "Wallpaper2"), bar) << "Blue Shade keeps what the theme before wrote";
        EXPECT_EQ(stored("Genres", "Back Colour"), number(row.panel));
        EXPECT_EQ(stored("Genres", "Text Colour"), number(row.text));
    }
    QStringList after;
    for (const QString& key : storedByOkay)
        after << stored("Display", key.toLatin1());
    EXPECT_EQ(after, before) << "the rest waits for Okay";

    // Cancel drops the previews but not what was written at once, nor the set name.
    click(options.Command2);
    EXPECT_FALSE(forms::isLoaded<Options>());
    EXPECT_EQ(stored("Display", "Wallpaper2"), noPicture);
    EXPECT_EQ(stored("Genres", "Back Colour"), number(QColor(12, 105, 172)));
    EXPECT_EQ(form->Text4, "Base-Line");
    // The reopened screen shows the stored Wallpaper, not Calm's aqua.jpg, because Cancel dropped
    // the preview.
    EXPECT_EQ(openSettings().Text4->text(), stored("Display", "Wallpaper"));
}

TEST_F(Appearance, AThemeWhosePictureIsMissingKeepsThePreviewButNamesThePicture)
{
    start();
    // The picture is removed after start() but before the screen opens, so only the theme's choice
    // meets the missing file.
    QFile::remove(program() + "/files/metal.jpg");
    Options& options = openSettings();
    // The preview's picture before the theme is chosen. The check at 195 compares image contents,
    // because a missing file must leave this picture in place.
    const QPixmap shown = options.Image2->picture();
    chooseMenu(options.menuBar, {"Theme", "Metal Box"});
    EXPECT_EQ(options.Text4->text(), program() + "/files/metal.jpg");
    EXPECT_EQ(options.Image2->picture().toImage(), shown.toImage());
    EXPECT_EQ(forms::backColor(options.Picture4), QColor(168, 168, 168)) << "the later steps still run";
    EXPECT_EQ(stored("Display", "Wallpaper2"), program() + "/files/metal.jpg");
}

// The scripted colour answers are used in order, and startedFrom records each dialog's start
// colour as a packed number. Traced: the sample starts at 0 and takes 255; Font Colour starts at
// 255 and takes 65280. With the answers used up, Label2 and Panel Colour are cancelled, and both
// start from 65280.
TEST_F(Appearance, TheColourDialogStartsFromTheLastColourOfThisOpening)
{
    start();
    Options& options = openSettings();
    // The panel colour sample itself, beside its captions.
    dialogs().colours = {255, 65280};
    // x = 3 at half height lands on the sample itself rather than on a caption beside it.
    QTest::mouseClick(options.Picture4, Qt::LeftButton, Qt::NoModifier, QPoint(3, options.Picture4->height() / 2));
    EXPECT_EQ(forms::backColor(options.Picture4), QColor(255, 0, 0));
    chooseMenu(options.menuBar, {"Display", "Font Colour"});
    expectTextColour(options, QColor(0, 255, 0));
    click(options.Label2); // cancelled: nothing changes, and the memory stays
    chooseMenu(options.menuBar, {"Display", "Panel Colour"});
    EXPECT_EQ(dialogs().startedFrom, QStringList({"0", "255", "65280", "65280"}));
    EXPECT_EQ(forms::backColor(options.Picture4), QColor(255, 0, 0));

    // A new opening starts from black.
    click(options.Command2);
    // startedFrom is cleared only after the new opening, so the single "0" comes from the first
    // dialog of that opening.
    Options& again = openSettings();
    dialogs().startedFrom.clear();
    click(again.Label2);
    EXPECT_EQ(dialogs().startedFrom, QStringList{"0"});
}

// The seeded 16711680 is 65536·255, pure blue. Choosing that same colour again still clears the
// bar picture; only cancelling keeps it.
TEST_F(Appearance, ThePanelColourClearsTheBarPictureAtOnceUnlessCancelled)
{
    shelf.setting("Display", "Background Colour", "16711680");
    shelf.setting("Display", "Wallpaper2", "/bar.jpg");
    start();
    Options& options = openSettings();
    click(options.Label2); // cancelled
    EXPECT_EQ(stored("Display", "Wallpaper2"), "/bar.jpg");
    dialogs().colours = {16711680}; // the colour it already had
    click(options.Label2);
    EXPECT_EQ(stored("Display", "Wallpaper2"), noPicture);
    // Blue is expected in the preview even after the bar picture is cleared. The stored Background
    // Colour still reads the seeded value, since the choice was the same colour.
    EXPECT_EQ(forms::backColor(options.Picture1), QColor(0, 0, 255)) << "the preview keeps its backdrop";
    EXPECT_EQ(stored("Display", "Background Colour"), "16711680");
}

TEST_F(Appearance, TheTextSampleAsksTheColourThenTheFont)
{
    struct Case {
        const char* name;
        // The colour the dialog answers with. std::nullopt cancels it, and then the font dialog
        // never opens.
        std::optional<uint32_t> colour;
        std::optional<dialogs::FontChoice> font;
        QStringList pickers;
        QColor text;
        // The font the Label3 sample must show afterwards. A cancelled step leaves the font that
        // was loaded from the seeded settings.
        dialogs::FontChoice shown;
    };
    const dialogs::FontChoice old{"DejaVu Serif", 12, false};
    const dialogs::FontChoice chosen{"DejaVu Sans Mono", 14, true};
    const QColor oldText(255, 255, 255);
    const Case cases[] = {
        {"both chosen", 255, chosen, {"colour", "font"}, QColor(255, 0, 0), chosen},
        {"font cancelled", 65280, std::nullopt, {"colour", "font"}, QColor(0, 255, 0), old},
        {"colour cancelled", std::nullopt, chosen, {"colour"}, oldText, old},
    };
    shelf.setting("Display", "FontName", old.name);
    shelf.setting("Display", "FontSize", "12");
    shelf.setting("Display", "FontBold", "False");
    shelf.setting("Display", "Text Colour", number(oldText));
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens the screen anew and closes it with Cancel at 276. The cases therefore
        // start from the seeded text colour and font, and do not build on each other.
        Options& options = openSettings();
        dialogs().shown.clear();
        dialogs().startedFrom.clear();
        // One answer for each picker, so a dialog beyond the first of its kind would find no
        // answer.
        dialogs().colours = {c.colour};
        dialogs().fonts = {c.font};
        click(options.Label3);
        EXPECT_EQ(pickersShown(), c.pickers);
        if (c.pickers.size() == 2) {
            // Index 1 is the font dialog's start, because index 0 is the colour dialog's.
            EXPECT_EQ(dialogs().startedFrom.at(1), "Arial 8 bold") << "the font dialog is preset";
        }
        expectTextColour(options, c.text);
        const QFont font = options.Label3->font();
        EXPECT_EQ((dialogs::FontChoice{font.family(), font.pointSizeF(), font.bold()}), c.shown);
        click(options.Command2);
    }
}

TEST_F(Appearance, WallpaperIsChosenShownAndRemovedInThePreview)
{
    const QString red = program() + "/pictures/red.jpg";
    QDir().mkpath(program() + "/pictures");
    ASSERT_TRUE(writeCover(red, QColor(255, 0, 0), 64));
    // A file with a .pcx name whose content is plain text. It passes the dialog's filter but
    // cannot be shown.
    const QString pcx = writeFile(program() + "/pictures/old.pcx", "not a picture this loader reads");
    start();
    Options& options = openSettings();
    const QString storedWallpaper = stored("Display", "Wallpaper");

    dialogs().files = {red};
    click(options.Label1);
    ASSERT_EQ(dialogs().shown.size(), 1u);
    EXPECT_EQ(dialogs().shown[0].text, "All image files (*.bmp *.jpg *.pcx *.BMP *.JPG *.PCX)");
    // The file dialog opens in the program folder.
    EXPECT_EQ(dialogs().startedFrom, QStringList{program()});
    EXPECT_EQ(options.Text4->text(), red);
    EXPECT_TRUE(showsFile(options.Image2, red));

    dialogs().files = {pcx};
    // Clicking the preview picture opens the same file picker as the Label1 caption.
    click(options.Image2);
    EXPECT_EQ(options.Text4->text(), pcx);
    EXPECT_TRUE(showsFile(options.Image2, red)) << "a picture the loader cannot read leaves the preview";
    // No scripted file is left, so the picker is cancelled and the path from before stays.
    click(options.Image2); // cancelled
    EXPECT_EQ(options.Text4->text(), pcx);
    EXPECT_EQ(stored("Display", "Wallpaper"), storedWallpaper) << "stored only by Okay";

    // "[Set No image]" after "Metal Box" and a new panel colour: the preview shows the panel
    // colour, and Okay stores no wallpaper.
    chooseMenu(options.menuBar, {"Theme", "Metal Box"});
    dialogs().colours = {255};
    click(options.Label2);
    // Metal Box coloured the preview grey. The new red panel colour does not reach the preview
    // while a wallpaper is set.
    EXPECT_EQ(forms::backColor(options.Picture1), QColor(168, 168, 168));
    click(options.Label4);
    EXPECT_EQ(options.Text4->text(), noPicture);
    EXPECT_TRUE(options.Image2->picture().isNull());
    // Once the wallpaper is removed, the preview takes the red panel colour chosen at 310.
    EXPECT_EQ(forms::backColor(options.Picture1), QColor(255, 0, 0));
    // The main form's picture is present before Okay and checked empty after it, which shows that
    // Okay applies the removal to the main screen.
    ASSERT_FALSE(form->Image13->picture().isNull());
    click(options.Command1);
    EXPECT_EQ(stored("Display", "Wallpaper"), noPicture);
    EXPECT_TRUE(form->Image13->picture().isNull());
}

// A picture whose name is not UTF-8 comes from Qt with replacement characters: it is refused
// where it is picked, and Okay then stores every key in a file that stays readable.
TEST_F(Appearance, AWallpaperNameTheSettingsCannotKeepIsRefusedWhereItIsPicked)
{
    start();
    Options& options = openSettings();
    const QString shown = options.Text4->text();
    // Only the tail of the name is made of raw bytes; the program folder goes through encodeName
    // and decodeName unchanged.
    const QString latin1 = QFile::decodeName(QFile::encodeName(program()) + "/pictures/\xe9t\xe9.jpg");

    dialogs().files = {latin1};
    click(options.Label1);
    EXPECT_EQ(options.Text4->text(), shown);
    // The refusal is a message box that follows the file picker. Text4 keeps the path shown at
    // opening.
    ASSERT_EQ(pickersShown(), (QStringList{"openFile", "msgbox"}));
    EXPECT_TRUE(dialogs().shown[1].text.startsWith("Brisela cannot use " + latin1 + ": its name is not valid UTF-8"));
    EXPECT_EQ(dialogs().shown[1].title, "Brisela");

    click(options.Command1);
    // problem() returning no problem shows that the settings file still parses. The last key Okay
    // writes being present shows the write ran to the end.
    EXPECT_EQ(profile::problem(ini()), std::nullopt);
    EXPECT_EQ(stored("Display", "Wallpaper"), shown);
    EXPECT_EQ(stored("Playback", "Add Random Songs"), "False") << "the last key Okay writes";
}

TEST_F(Appearance, GenreColoursAreWrittenAtOnceAndRebuildTheGrid)
{
    shelf.setting("Genres", "Show Genres", "True");
    start();
    Options& options = openSettings();
    // Three scripted answers for three dialogs: red for Genre Label Colour, a cancel, then 65535 =
    // 255 + 256·255, which is yellow.
    dialogs().colours = {255, std::nullopt, 65535};
    chooseMenu(options.menuBar, {"Display", "Genres", "Genre Label Colour"});
    EXPECT_EQ(stored("Genres", "Back Colour"), "255");
    // At least three slots, so the loops below check more than nothing.
    ASSERT_GE(form->gridSlotCount(), 3);
    for (int i = 0; i < form->gridSlotCount(); ++i)
        EXPECT_EQ(forms::backColor(form->lblgenre[size_t(i)]), QColor(255, 0, 0)) << i;

    const QString textBefore = stored("Genres", "Text Colour");
    chooseMenu(options.menuBar, {"Display", "Genres", "Genre Font Colour"}); // cancelled
    EXPECT_EQ(stored("Genres", "Text Colour"), textBefore);
    chooseMenu(options.menuBar, {"Display", "Genres", "Genre Font Colour"});
    EXPECT_EQ(stored("Genres", "Text Colour"), "65535");
    for (int i = 0; i < form->gridSlotCount(); ++i)
        EXPECT_EQ(forms::foreColor(form->lblgenre[size_t(i)]), QColor(255, 255, 0)) << i;
    // "0" is the label dialog's start. Both font colour dialogs start from 255, the last colour
    // chosen in this opening, even though the first of them was cancelled.
    EXPECT_EQ(dialogs().startedFrom, QStringList({"0", "255", "255"}));
}

// Both genre colour items are disabled at opening when the seeded Show Genres is "False".
TEST_F(Appearance, GenreColourItemsNeedShowGenres)
{
    shelf.setting("Genres", "Show Genres", "False");
    start();
    Options& options = openSettings();
    EXPECT_FALSE(options.mnglc->isEnabled());
    EXPECT_FALSE(options.mnugfc->isEnabled());
}

TEST_F(Appearance, ReadMeExplainsTheThemes)
{
    start();
    Options& options = openSettings();
    const QStringList items = [&] {
        QStringList captions;
        for (const QAction* a : options.mnutheme->actions())
            captions << a->text();
        return captions;
    }();
    // Read Me and Buttons follow the eight themes. The theme captions must match themeRows
    // exactly.
    EXPECT_EQ(items, QStringList({"Pale [ Default]", "Metal Box", "Cool Black", "Blue Shade", "Red or Dead", "Clouds",
                                  "Inferno", "Calm", "Read Me", "Buttons"}));
    chooseMenu(options.menuBar, {"Theme", "Read Me"});
    ASSERT_EQ(dialogs().shown.size(), 1u);
    EXPECT_EQ(dialogs().shown[0].text, "These are just a few examples - create your own theme by changing the colour "
                                        "and picture using this Options screen.. Download more button sets from our "
                                        "website.");
    EXPECT_EQ(dialogs().shown[0].title, "Brisela");
    EXPECT_EQ(dialogs().shown[0].buttons, dialogs::OKOnly);
}

TEST_F(Appearance, ResetAppliesTheDefaultThemeAndFitsTheCoversToTheScreen)
{
    // Sizes far above any fit, so the reset has to replace them.
    shelf.setting("Display", "Thumbnail Size", "3000");
    shelf.setting("Display", "Thumbnail Gap", "300");
    start();
    // The screen size is set after start() but before the screen opens; the reset reads it from
    // this setting.
    shelf.env.setEnv("BRISELA_SCREEN", "1024x768");
    Options& options = openSettings();
    chooseMenu(options.menuBar, {"Theme", "Calm"});
    // The list font and Text3 are changed by hand first, so their return to 10 at 419 and 420 is
    // the reset's doing.
    QFont list = form->List1->font();
    list.setPointSize(14);
    form->List1->setFont(list);
    form->Text3 = "14";
    // The dialog list is cleared so that the single message checked at 426 is the reset's.
    dialogs().shown.clear();

    click(options.Label10);
    EXPECT_EQ(options.Text4->text(), program() + "/files/vis.jpg");
    EXPECT_EQ(forms::backColor(options.Picture4), QColor(70, 152, 191));
    expectTextColour(options, QColor(255, 255, 255));
    EXPECT_EQ(options.Label3->font().family(), "Arial");
    EXPECT_EQ(options.Label3->font().pointSizeF(), 8);
    EXPECT_TRUE(options.Label3->font().bold());
    EXPECT_EQ(form->Text4, "black-vista");
    EXPECT_EQ(stored("Display", "Wallpaper2"), program() + "/files/vis.jpg");
    EXPECT_EQ(form->List1->font().pointSize(), 10);
    EXPECT_EQ(form->Text3, "10");
    // The automatic fit for a 1024 × 768 screen, shown, told and written at once.
    EXPECT_EQ(options.Text1->text(), "2350");
    EXPECT_EQ(options.Text2->text(), "140");
    EXPECT_EQ(stored("Display", "Thumbnail Size"), "2350");
    EXPECT_EQ(stored("Display", "Thumbnail Gap"), "140");
    ASSERT_EQ(dialogs().shown.size(), 1u);
    EXPECT_TRUE(dialogs().shown[0].text.startsWith("Brisela thinks your screen resolution is: 1024x768"));
}

TEST_F(Appearance, AnImmediateWriteThatFailsSaysSoAndKeepsTheOldFile)
{
    start();
    Options& options = openSettings();
    const QByteArray settings = readFile(ini());
    {
        // The limit lasts only for this block. The checks run after it ends, so they see what the
        // failed write left.
        FileSizeLimit full(8);
        chooseMenu(options.menuBar, {"Theme", "Clouds"});
    }
    EXPECT_EQ(forms::backColor(options.Picture4), QColor(69, 147, 223)) << "the previews still change";
    EXPECT_EQ(readFile(ini()), settings);
    // The message names exactly the three keys that choosing a theme writes at once.
    EXPECT_EQ(dialogs().texts(), QStringList{"These settings could not be saved in " + ini() +
                                             ": [Display] Wallpaper2, [Genres] Back Colour, [Genres] Text Colour. They "
                                             "keep what they held before."});
}

} // namespace
