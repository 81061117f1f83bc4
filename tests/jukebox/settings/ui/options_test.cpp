/*
 * Drives the settings screen, opened from a shown main screen through the fixture, through
 * opening, Okay, Cancel and the items that act at once. Settings are written before start()
 * because opening reads them, and results are checked in the ini file, in paths.txt with its
 * recent music folders, on the main screen and in the dialogs the test environment records. Okay
 * writes a fixed list of twenty keys one at a time, refuses beforehand a wallpaper name the file
 * cannot keep, and rewrites paths.txt only when its list changed. Cancel and the title bar's close
 * write nothing, but leave in place what items did at once.
 */
#include "tests/jukebox/settings/ui/options_fixture.h"

#include "jukebox/core/autothumbsize.h"
#include "platform/convert/convert.h"
#include "platform/forms/twips.h"
#include "platform/textfile/textfile.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/unwritable_folder.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <functional>

namespace {

using Check = std::function<void(const Options&)>;

// One setting to write before start and a check of how the opened screen shows it, so a single
// table both seeds the ini file and drives the assertions.
struct Shown {
    const char* section;
    const char* key;
    QString value;
    Check check;
};

TEST_F(OptionsFixture, OpeningFillsEveryControlFromTheSettings)
{
    const QString wallpaper = program() + "/files/red.png";
    writeCover(wallpaper, QColor(255, 0, 0));
    const QColor green(0, 255, 0);
    const std::vector<Shown> table = {
        {"Display", "Thumbnail Size", "2700", [](const Options& o) { EXPECT_EQ(o.Text1->text(), "2700"); }},
        {"Display", "Thumbnail Gap", "160", [](const Options& o) { EXPECT_EQ(o.Text2->text(), "160"); }},
        {"Display", "Background Colour", "255",
         [](const Options& o) {
             EXPECT_EQ(forms::backColor(o.Picture4), QColor(255, 0, 0));
             EXPECT_EQ(forms::backColor(o.Picture1), QColor(255, 0, 0));
         }},
        {"Display", "Text Colour", "65280",
         [&](const Options& o) {
             for (const QWidget* label : std::initializer_list<const QWidget*>{o.Label3, o.Label1, o.Label10, o.Label2, o.Label4})
                 EXPECT_EQ(forms::foreColor(label), green) << label->objectName().toStdString();
         }},
        {"Display", "Show Borders", "False", [](const Options& o) { EXPECT_FALSE(o.mnuframe->isChecked()); }},
        {"Display", "Bounce on Mouseover", "False", [](const Options& o) { EXPECT_FALSE(o.mnubounce->isChecked()); }},
        {"Display", "Autoplay on Click", "False", [](const Options& o) { EXPECT_FALSE(o.mnuautoplay->isChecked()); }},
        {"Display", "Scroll Covers Z-A", "False", [](const Options& o) { EXPECT_FALSE(o.mnscroll->isChecked()); }},
        {"Display", "FontName", "DejaVu Serif", [](const Options& o) { EXPECT_EQ(o.Label3->font().family(), "DejaVu Serif"); }},
        {"Display", "FontSize", "12.5", [](const Options& o) { EXPECT_EQ(o.Label3->font().pointSizeF(), 12.5); }},
        {"Display", "FontBold", "False", [](const Options& o) { EXPECT_FALSE(o.Label3->font().bold()); }},
        {"Genres", "Show Genres", "True", [](const Options& o) { EXPECT_TRUE(o.mnusg->isChecked()); }},
        {"Genres", "Label Width", "True", [](const Options& o) { EXPECT_TRUE(o.mnuwgl->isChecked()); }},
        {"Display", "Wallpaper", wallpaper,
         [&](const Options& o) {
             EXPECT_EQ(o.Text4->text(), wallpaper);
             EXPECT_EQ(centreColour(o.Image2->picture()), QColor(255, 0, 0));
         }},
        {"Playback", "Start in Shuffle Mode", "True", [](const Options& o) { EXPECT_TRUE(o.mnuap->isChecked()); }},
        {"Playback", "Shuffle Jukebox List", "True", [](const Options& o) { EXPECT_TRUE(o.mnuasj->isChecked()); }},
        {"Program", "Virtual KB", "True", [](const Options& o) { EXPECT_TRUE(o.mnuKB->isChecked()); }},
        {"Playback", "Use WM Player", "True", [](const Options& o) { EXPECT_TRUE(o.mnuwinmed->isChecked()); }},
        {"Program", "Nested", "True",
         [](const Options& o) {
             EXPECT_TRUE(o.mnunest->isChecked());
             EXPECT_FALSE(o.mnunest->isEnabled()) << "only a scan changes the layout";
         }},
        {"Playback", "Add Random Songs", "True", [](const Options& o) { EXPECT_TRUE(o.muplarnd->isChecked()); }},
        {"Program", "Lock Jukebox List", "True", [](const Options& o) { EXPECT_TRUE(o.mnulock->isChecked()); }},
    };
    // All rows are written before start(), since the screen reads the file when it is opened.
    for (const Shown& row : table)
        shelf.setting(row.section, row.key, row.value);
    // /srv/music is listed twice with an empty line between; the combo shows each folder once, in
    // first-seen order, and drops the empty line.
    writeFile(program() + "/files/paths.txt", "/srv/music\r\n\r\n/music\r\n/srv/music\r\n");
    start();
    // musicpath is cleared so the check afterwards proves opening sets it from the stored Path to
    // Music.
    Module1::musicpath.clear();
    Options& options = openSettings();

    EXPECT_TRUE(options.isVisible());
    EXPECT_EQ(options.windowTitle(), "Settings");
    EXPECT_EQ(options.parentWidget(), nullptr) << "no owner";
    for (const Shown& row : table) {
        SCOPED_TRACE(row.key);
        row.check(options);
    }
    // Combo1's current text comes from the stored music folder, not from the recent list.
    EXPECT_EQ(options.Combo1->currentText(), shelf.library());
    EXPECT_EQ(Module1::musicpath, shelf.library());
    QStringList listed;
    for (int i = 0; i < options.Combo1->count(); ++i)
        listed << options.Combo1->itemText(i);
    EXPECT_EQ(listed, (QStringList{"/srv/music", "/music"}));
    // The program folder has no skins/User folder, so that item stays hidden.
    EXPECT_FALSE(options.mnubutuser->isVisible()) << "no skins/User folder";
    EXPECT_TRUE(options.Picture2->isHidden());
    EXPECT_TRUE(options.Picture5->isHidden());
}

TEST_F(OptionsFixture, OkayStoresTheSettingsAppliesThemAndRebuildsTheGrid)
{
    const QString wallpaper = program() + "/files/blue.png";
    writeCover(wallpaper, QColor(0, 0, 255));
    writeFile(program() + "/files/paths.txt", "/a\r\n/b\r\n");
    shelf.setting("Program", "Nested", "True");
    start();
    ASSERT_EQ(form->gridSlotCount(), 3);
    const QRect coverBefore = forms::twips(form->Image1[0]);
    Options& options = openSettings();

    // 799 is one below the floor, so Okay stores 800; the first cover then sits at QRect(90, 90,
    // 800, 800), the gap as its offset from the corner.
    retype(options.Text1, "799");
    retype(options.Text2, "90");
    retype(options.Text4, wallpaper);
    chooseMenu(options.menuBar, {"Options", "Autoplay albums on click"});
    chooseMenu(options.menuBar, {"Options", "Auto-Shuffle at Startup"});
    chooseMenu(options.menuBar, {"Display", "Covers bounce on Mouseover"});
    // Choosing a button theme loads its pictures into the main screen at once, checked against the
    // warm set's file.
    chooseMenu(options.menuBar, {"Theme", "Buttons", "Warm Red"});
    EXPECT_TRUE(showsFile(form->Image7, program() + "/skins/warm/mode-up.gif"));
    // A theme leaves its set's name in the holder for "Okay" to load ("Calm" spells it so).
    form->Text4 = "Base-Line";
    // The typed folder is put before the two listed ones, so paths.txt becomes /new, /a, /b.
    retype(options.Combo1->lineEdit(), "/new");
    click(options.Command1);

    EXPECT_FALSE(forms::isLoaded<Options>());
    struct Row {
        const char* section;
        const char* key;
        QString value;
    };
    // Every key Okay writes is compared, including those the test left alone, which show what Okay
    // writes from untouched controls.
    for (const Row& row : {Row{"Display", "Thumbnail Size", "800"}, Row{"Display", "Thumbnail Gap", "90"},
                           Row{"Display", "Background Colour", "12556358"}, Row{"Display", "Text Colour", "16777215"},
                           Row{"Display", "Bounce on Mouseover", "False"}, Row{"Display", "Autoplay on Click", "False"},
                           Row{"Display", "Scroll Covers Z-A", "True"}, Row{"Program", "Lock Jukebox List", "False"},
                           Row{"Display", "FontName", "Arial"}, Row{"Display", "FontSize", "8.25"},
                           Row{"Display", "FontBold", "True"}, Row{"Display", "Wallpaper", wallpaper},
                           Row{"Display", "List Font Size", "10"}, Row{"Display", "Buttonset", "Base-Line"},
                           Row{"Program", "Minilyrics", "False"}, Row{"Playback", "Start in Shuffle Mode", "True"},
                           Row{"Playback", "Shuffle Jukebox List", "False"}, Row{"Playback", "Use WM Player", "False"},
                           Row{"Program", "Nested", "True"}, Row{"Playback", "Add Random Songs", "False"}}) {
        EXPECT_EQ(stored(row.section, row.key), row.value) << row.key;
    }
    EXPECT_EQ(readFile(program() + "/files/paths.txt"), "/new\r\n/a\r\n/b\r\n");

    // Applied to the main screen: the wallpaper, the holder's buttons, and the grid rebuilt
    // with the smaller covers.
    EXPECT_EQ(centreColour(form->Image13->picture()), QColor(0, 0, 255));
    EXPECT_TRUE(showsFile(form->Image7, program() + "/skins/base-line/mode-up.gif"));
    EXPECT_EQ(Module1::skinfolder, program() + "/skins/Base-Line/");
    EXPECT_NE(forms::twips(form->Image1[0]), coverBefore);
    EXPECT_EQ(forms::twips(form->Image1[0]), QRect(90, 90, 800, 800));
    EXPECT_FALSE(form->autoplay);
    // No dialog at all: both the ini and paths.txt were written.
    EXPECT_TRUE(shelf.env.dialogs.shown.empty());
}

TEST_F(OptionsFixture, CancelStoresNothing)
{
    start();
    Options& options = openSettings();
    // The bytes are read after opening, so anything opening itself writes is not taken for
    // Cancel's.
    const QByteArray settings = readFile(ini());
    retype(options.Text1, "3000");
    retype(options.Text4, "No Picture");
    chooseMenu(options.menuBar, {"Options", "Auto-Shuffle songs in Jukebox Mode List"});
    chooseMenu(options.menuBar, {"Theme", "Buttons", "Grey Face"});
    click(options.Command2);
    EXPECT_FALSE(forms::isLoaded<Options>());
    EXPECT_EQ(readFile(ini()), settings);
    // paths.txt did not exist before, and Cancel does not create it.
    EXPECT_FALSE(QFile::exists(program() + "/files/paths.txt"));
    // The button set chosen from the menu stays on the main screen for this run.
    EXPECT_EQ(form->Text4, "grey-face");
    EXPECT_FALSE(form->Image13->picture().isNull());

    // The title bar's close leaves the same way.
    Options& again = openSettings();
    // 2500 is the size stored before, so the 3000 typed earlier was not kept.
    EXPECT_EQ(again.Text1->text(), "2500");
    retype(again.Text1, "3000");
    // close() sends the close event the title bar's button would.
    again.close();
    EXPECT_FALSE(forms::isLoaded<Options>());
    EXPECT_EQ(readFile(ini()), settings);
}

TEST_F(OptionsFixture, ItemsThatActAtOnce)
{
    start();
    Options& options = openSettings();

    chooseMenu(options.menuBar, {"Options", "Don't allow skipping etc in Jukebox Mode"});
    EXPECT_TRUE(form->locklist);
    chooseMenu(options.menuBar, {"Options", "Play a random song if Jukebox list runs out"});
    EXPECT_EQ(form->Text2.Text(), "True");
    chooseMenu(options.menuBar, {"Options", "Use Virtual Keyboard for Searching"});
    EXPECT_EQ(stored("Program", "Virtual KB"), "True");

    struct Answer {
        const char* typed;
        const char* kept;
    };
    // 150 becomes 100 and 3 becomes 5, the ends of the range; 42 and 7.5 are taken as typed; empty
    // and non-numeric answers keep the previous 7.5, which is both set in VarFav and stored at
    // once.
    for (const Answer& c : {Answer{"150", "100"}, Answer{"3", "5"}, Answer{"42", "42"}, Answer{"7.5", "7.5"},
                            Answer{"", "7.5"}, Answer{"many", "7.5"}}) {
        SCOPED_TRACE(c.typed);
        shelf.env.dialogs.inputs = {c.typed};
        chooseMenu(options.menuBar, {"Options", "Number of Favourite albums to show"});
        ASSERT_FALSE(shelf.env.dialogs.shown.empty());
        EXPECT_EQ(shelf.env.dialogs.shown.back().text,
                  "Enter a number between 5 and 100 for the numbert of Favourite albums Brisela will display (default = 10)");
        EXPECT_EQ(shelf.env.dialogs.shown.back().title, "Brisela");
        EXPECT_EQ(form->VarFav, c.kept);
        EXPECT_EQ(stored("Program", "FavouriteCount"), c.kept);
    }

    chooseMenu(options.menuBar, {"Help", "About"});
    ASSERT_FALSE(shelf.env.dialogs.shown.empty());
    // The About text joins a fixed version with what winversion() returns.
    EXPECT_EQ(shelf.env.dialogs.shown.back().text, "Version 1.9.6f - Windows " + Module1::winversion());
    EXPECT_EQ(shelf.env.dialogs.shown.back().title, "Brisela Jukebox");
    EXPECT_EQ(shelf.env.dialogs.shown.back().buttons, dialogs::OKOnly);

    // "Cancel" keeps what acted at once, and stores nothing that waits for "Okay".
    click(options.Command2);
    EXPECT_TRUE(form->locklist);
    EXPECT_EQ(form->Text2.Text(), "True");
    // Locking and random songs acted on the main screen, but their keys wait for Okay, so Cancel
    // leaves them "False"; Virtual KB had been stored at once.
    EXPECT_EQ(stored("Program", "Lock Jukebox List"), "False");
    EXPECT_EQ(stored("Playback", "Add Random Songs"), "False");
    EXPECT_EQ(stored("Program", "Virtual KB"), "True");
}

TEST_F(OptionsFixture, AFailedWriteSaysSoAndKeepsTheOldFile)
{
    start();
    writeFile(program() + "/files/paths.txt", "/kept\r\n");
    Options& options = openSettings();
    retype(options.Combo1->lineEdit(), "/a folder whose line does not fit");
    const QByteArray settings = readFile(ini());
    {
        // An 8-byte limit makes any larger write fail inside the scope; both files keep their
        // bytes, and the two messages list all twenty keys in write order and then the recent
        // folders' file with its error.
        FileSizeLimit full(8);
        click(options.Command1);
    }
    EXPECT_EQ(readFile(program() + "/files/paths.txt"), "/kept\r\n");
    EXPECT_EQ(readFile(ini()), settings);
    const QStringList texts = shelf.env.dialogs.texts();
    ASSERT_EQ(texts.size(), 2) << texts.join(" | ").toStdString();
    EXPECT_EQ(texts[0], "These settings could not be saved in " + ini() +
                            ": [Display] Thumbnail Size, [Display] Thumbnail Gap, [Display] Background Colour, "
                            "[Display] Text Colour, [Display] Bounce on Mouseover, [Display] Autoplay on Click, "
                            "[Display] Scroll Covers Z-A, [Program] Lock Jukebox List, [Display] FontName, "
                            "[Display] FontSize, [Display] FontBold, [Display] Wallpaper, [Display] List Font Size, "
                            "[Display] Buttonset, [Program] Minilyrics, [Playback] Start in Shuffle Mode, "
                            "[Playback] Shuffle Jukebox List, [Playback] Use WM Player, [Program] Nested, "
                            "[Playback] Add Random Songs. They keep what they held before.");
    EXPECT_EQ(texts[1], "The list of recent music folders could not be saved: " + program() +
                            "/files/paths.txt could not be written (File too large). The file keeps what it held before.");
}

// The recent folders are written only when they change: an "Okay" that leaves them as the file
// lists them does not touch the file, so in a program folder this account may not write (a copy
// installed for every user) only a folder the user added brings the box, with its reason.
TEST_F(OptionsFixture, RecentFoldersAreWrittenOnlyWhenTheyChange)
{
    start();
    const QString paths = program() + "/files/paths.txt";
    // The file uses plain line breaks and repeats /a; Okay's list equals what the file lists, so
    // the file keeps these exact bytes.
    const QByteArray listed = (stored("Program", "Path to Music") + "\n/a\n/a\n").toUtf8();
    writeFile(paths, listed);
    chooseMenu(openSettings().menuBar, {"Options", "Auto-Shuffle at Startup"});
    click(forms::instance<Options>().Command1);
    EXPECT_EQ(readFile(paths), listed) << "the same folders, left as the file holds them";
    EXPECT_EQ(stored("Playback", "Start in Shuffle Mode"), "True");

    writeFile(paths, "/kept\r\n");
    // Both the program folder and its files folder are unwritable; a check box change alone brings
    // no message, and the ini is still written, as the shuffle key shows.
    UnwritableFolder installed(program());
    UnwritableFolder installedFiles(program() + "/files");
    chooseMenu(openSettings().menuBar, {"Options", "Auto-Shuffle at Startup"});
    click(forms::instance<Options>().Command1);
    EXPECT_FALSE(forms::isLoaded<Options>());
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{}) << "only a check box changed";
    EXPECT_EQ(stored("Playback", "Start in Shuffle Mode"), "False");

    Options& options = openSettings();
    // Adding /new changes the list, so Okay tries the file and reports Permission denied once.
    retype(options.Combo1->lineEdit(), "/new");
    click(options.Command1);
    EXPECT_FALSE(forms::isLoaded<Options>());
    EXPECT_EQ(shelf.env.dialogs.texts(),
              QStringList{"The list of recent music folders could not be saved: " + paths +
                          " could not be written (Permission denied). The file keeps what it held before."});
    EXPECT_EQ(readFile(paths), "/kept\r\n");
}

TEST_F(OptionsFixture, AKeyThatCannotBeWrittenStopsNoneOfTheOthers)
{
    shelf.setting("Program", "Minilyrics", "False"); // no key grows but the cover size
    start();
    Options& options = openSettings();
    // Keys are written one at a time: Thumbnail Size, written first, would make the file one byte
    // larger than the limit of its current size and fails, while the shuffle key, one character
    // shorter, still fits and is stored.
    retype(options.Text1, "25000"); // one digit more than the file holds now
    chooseMenu(options.menuBar, {"Options", "Auto-Shuffle at Startup"}); // "True" is shorter than "False"
    {
        FileSizeLimit full(QFileInfo(ini()).size()); // no room for the longer size
        click(options.Command1);
    }
    EXPECT_FALSE(forms::isLoaded<Options>());
    EXPECT_EQ(shelf.env.dialogs.texts(),
              QStringList{"These settings could not be saved in " + ini() +
                          ": [Display] Thumbnail Size. They keep what they held before; the other settings were saved."});
    EXPECT_EQ(stored("Display", "Thumbnail Size"), "2500");
    EXPECT_EQ(stored("Playback", "Start in Shuffle Mode"), "True");
}

TEST_F(OptionsFixture, AWallpaperNameTheSettingsCannotKeepIsRefusedBeforeAnythingIsWritten)
{
    start();
    struct Case {
        const char* how;
        QString name;
        bool pasted;
    };
    const QString pictures = program() + "/files/";
    for (const Case& c : {Case{"typed with a replacement character", pictures + QChar(0xFFFD) + ".jpg", false},
                          Case{"pasted with a control character", pictures + "bad\x1bname.jpg", true},
                          Case{"pasted over two lines", pictures + "one\ntwo.jpg", true}}) {
        SCOPED_TRACE(c.how);
        // The shuffle key is reset before each opening so the chosen item turns it "True" each
        // time.
        shelf.setting("Playback", "Start in Shuffle Mode", "False");
        Options& options = openSettings();
        const QByteArray settings = readFile(ini());
        chooseMenu(options.menuBar, {"Options", "Auto-Shuffle at Startup"});
        if (c.pasted) {
            QGuiApplication::clipboard()->setText(c.name);
            retype(options.Text4, "");
            QTest::keyClick(options.Text4, Qt::Key_V, Qt::ControlModifier);
        } else {
            // chopped(5) drops the replacement character and ".jpg", so the character can be sent
            // on its own between the two.
            retype(options.Text4, c.name.chopped(5));
            QTest::sendKeyEvent(QTest::Click, options.Text4, Qt::Key_unknown, QString(QChar(0xFFFD)), Qt::NoModifier);
            QTest::keyClicks(options.Text4, ".jpg");
        }
        const QString held = options.Text4->text();
        // The held text is confirmed unstorable by textfile::isStorableText before Okay is
        // pressed, so each case really tests the refusal.
        ASSERT_FALSE(textfile::isStorableText(held)) << held.toStdString();
        shelf.env.dialogs.shown.clear();
        click(options.Command1);

        EXPECT_EQ(shelf.env.dialogs.texts(),
                  QStringList{"Brisela cannot use " + held + ": its name is not valid UTF-8 text or holds a control "
                              "character, so Brisela could not store it. Nothing was changed; rename it or choose another."});
        ASSERT_TRUE(forms::isLoaded<Options>());
        EXPECT_TRUE(options.isVisible());
        EXPECT_EQ(readFile(ini()), settings);
        // No paths.txt either: the refusal comes before any file is written.
        EXPECT_FALSE(QFile::exists(program() + "/files/paths.txt"));

        // Put right, the same opening stores every key.
        retype(options.Text4, "No Picture");
        click(options.Command1);
        EXPECT_FALSE(forms::isLoaded<Options>());
        EXPECT_EQ(stored("Display", "Wallpaper"), "No Picture");
        EXPECT_EQ(stored("Playback", "Start in Shuffle Mode"), "True");
        // paths.txt is removed so the next case can check again that a refused Okay creates none.
        QFile::remove(program() + "/files/paths.txt");
    }
}

TEST_F(OptionsFixture, AnAutomaticFitFillsTheSizeBoxesLoadingTheScreenUnseen)
{
    start();
    ASSERT_FALSE(forms::isLoaded<Options>());
    shelf.env.setEnv("BRISELA_SCREEN", "1024x768");
    // With the screen size variable at 1024x768, autothumbsize loads the settings screen without
    // showing it and writes 2350 and 140 into its boxes.
    Module1::autothumbsize();
    ASSERT_TRUE(forms::isLoaded<Options>());
    Options& options = forms::instance<Options>();
    EXPECT_FALSE(options.isVisible());
    EXPECT_EQ(options.Text1->text(), "2350");
    EXPECT_EQ(options.Text2->text(), "140");

    // Opened afterwards, it is the screen that was loaded, boxes and all.
    Options& shown = openSettings();
    // openSettings returns the already loaded instance, so a second fit for 1680x1050 writes 2600
    // and 150 into the shown boxes.
    EXPECT_EQ(&shown, &options);
    shelf.env.setEnv("BRISELA_SCREEN", "1680x1050");
    Module1::autothumbsize();
    EXPECT_EQ(shown.Text1->text(), "2600");
    EXPECT_EQ(shown.Text2->text(), "150");
}

} // namespace
