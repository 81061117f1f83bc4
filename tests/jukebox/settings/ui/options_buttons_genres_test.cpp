/*
 * Tests the settings screen's Buttons menu and its genre editor through the fixture's pointer and
 * scripted dialogs. Choosing a button set loads that set's pictures into the main form's ten
 * images at once and sets Module1::skinfolder. [Display] Buttonset is left for Okay. Set names
 * match folders in any letter case, and a name reaching outside skins loads nothing. The editor
 * lists genres.txt under the built-in Rock/Pop line; Save writes a cleaned list with CRLF endings
 * and hides the panel, while Cancel leaves the file alone.
 */
#include "tests/jukebox/settings/ui/options_fixture.h"

#include "jukebox/settings/button_sets.h"
#include "tests/support/file_size_limit.h"

#include <QDir>
#include <QPlainTextEdit>

namespace {

// The main screen's pictures in the order of the set's files.
std::vector<const forms::Image*> buttonPictures(const Form1& form)
{
    // The order follows buttonsets::pictureFiles index by index; expectSetShown pairs the two
    // lists by position.
    return {form.Image7, form.Image8, form.Image9, form.Image10, form.Image5,
            form.Image6, form.Image3, form.Image4, form.Image11, form.Image12};
}

void expectSetShown(const Form1& form, const QString& folder)
{
    const auto pictures = buttonPictures(form);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const QString file = buttonsets::pictureIn(folder, buttonsets::pictureFiles[i]);
        EXPECT_TRUE(showsFile(pictures[i], file)) << file.toStdString();
    }
}

// The User set holds only q-up.gif and q-dn.gif, which index 8 and 9 place on Image11 and Image12.
// The other eight pictures must stay as the last set left them.
TEST_F(OptionsFixture, EachButtonSetItemLoadsItsSetAtOnce)
{
    // The user's own set holds only the help button's pictures: only that button changes.
    const QString user = program() + "/skins/User";
    QDir().mkpath(user);
    QFile::copy(program() + "/skins/warm/q-up.gif", user + "/q-up.gif");
    QFile::copy(program() + "/skins/warm/q-dn.gif", user + "/q-dn.gif");
    start();
    Options& options = openSettings();
    ASSERT_TRUE(options.mnubutuser->isVisible());

    for (const auto& set : buttonsets::menuSets) {
        // User is skipped here, because its partial set is checked on its own after the loop.
        if (QString(set.name) == "User")
            continue;
        SCOPED_TRACE(set.caption);
        chooseMenu(options.menuBar, {"Theme", "Buttons", set.caption});
        EXPECT_EQ(form->Text4, set.name);
        EXPECT_EQ(Module1::skinfolder, program() + "/skins/" + set.name + "/");
        expectSetShown(*form, program() + "/skins/" + set.name);
    }
    // Image7 as the last set in the loop left it. User Installed has no picture for it, so it must
    // not change.
    const QImage modeOfBaseLine = form->Image7->picture().toImage();
    chooseMenu(options.menuBar, {"Theme", "Buttons", "User Installed"});
    EXPECT_EQ(form->Text4, "User");
    EXPECT_EQ(Module1::skinfolder, program() + "/skins/User/");
    EXPECT_TRUE(showsFile(form->Image11, user + "/q-up.gif"));
    EXPECT_TRUE(showsFile(form->Image12, user + "/q-dn.gif"));
    EXPECT_EQ(form->Image7->picture().toImage(), modeOfBaseLine) << "pictures the set lacks stay";
    // black-vista is what was stored before any item was chosen.
    EXPECT_EQ(stored("Display", "Buttonset"), "black-vista") << "stored only by Okay";
}

TEST_F(OptionsFixture, SetAndFileNamesInOtherLetterCaseLoadTheSameSet)
{
    // The set's folder and one of its files renamed; the stored name in yet another case.
    const QString skins = program() + "/skins";
    ASSERT_TRUE(QDir(skins).rename("metal-bar", "Metal-Bar"));
    ASSERT_TRUE(QFile::rename(skins + "/Metal-Bar/right-dn.gif", skins + "/Metal-Bar/Right-DN.GIF"));
    shelf.setting("Display", "Buttonset", "METAL-BAR");
    start();
    expectSetShown(*form, skins + "/Metal-Bar");
    // skinfolder keeps the stored name's case, while the pictures come from the folder as it is
    // named on disk.
    EXPECT_EQ(Module1::skinfolder, skins + "/METAL-BAR/");

    Options& options = openSettings();
    chooseMenu(options.menuBar, {"Theme", "Buttons", "Black Vista"});
    expectSetShown(*form, skins + "/black-vista");
    chooseMenu(options.menuBar, {"Theme", "Buttons", "Metal Bar"});
    expectSetShown(*form, skins + "/Metal-Bar");
}

TEST_F(OptionsFixture, ASetNameThatLeadsOutOfTheSkinsFolderIsRefused)
{
    // A set folder outside skins that a name with separators would reach.
    QDir().mkpath(program() + "/elsewhere");
    // A full set is copied beside skins, so empty pictures can only mean the name was refused, not
    // that files were missing.
    for (const char* file : buttonsets::pictureFiles)
        QFile::copy(program() + "/skins/warm/" + file, program() + "/elsewhere/" + file);
    shelf.setting("Display", "Buttonset", "../elsewhere");
    start();
    for (const forms::Image* picture : buttonPictures(*form))
        EXPECT_TRUE(picture->picture().isNull());
}

TEST_F(OptionsFixture, UserInstalledIsOfferedOnlyWhenItsFolderExistedAtOpening)
{
    start();
    Options& options = openSettings();
    EXPECT_FALSE(options.mnubutuser->isVisible());
    // The folder is made after the screen opened. The item stays hidden until the next opening,
    // which shows that the check is made when the screen opens.
    QDir().mkpath(program() + "/skins/user"); // any letter case
    EXPECT_FALSE(options.mnubutuser->isVisible());
    click(options.Command2);
    EXPECT_TRUE(openSettings().mnubutuser->isVisible());
}

// ---- genre editor ----

// Replaces the editor's text by typing the lines, each ended with Return but the last.
void typeLines(QPlainTextEdit* box, const QStringList& lines)
{
    // The click gives the box focus. Ctrl+A then Delete empties it before typing.
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    // Return is typed only between lines, so the text never ends with a newline typed by the test.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, lines[i]);
    }
}

struct GenreEditor : OptionsFixture {
    QString genres() const { return program() + "/genres.txt"; }

    Options& openEditor()
    {
        Options& options = openSettings();
        chooseMenu(options.menuBar, {"Options", "Edit Genres"});
        return options;
    }
};

// The file has CRLF endings. The editor shows them as "\n", with Rock/Pop first even though the
// file lacks it. With the file gone, only Rock/Pop is left.
TEST_F(GenreEditor, OpensWithTheBuiltInGenreAndTheFilesLines)
{
    writeFile(genres(), "Jazz\r\nBlues\r\n");
    shelf.setting("Display", "Text Colour", "65280");
    start();
    Options& options = openEditor();
    ASSERT_FALSE(shelf.env.dialogs.shown.empty());
    EXPECT_EQ(shelf.env.dialogs.shown.back().text,
              "Edit genres on the following text file.  Leave no gaps.  We would recommend a maximum of 30 genres.  You "
              "must restart Brisela after editing genres!");
    EXPECT_EQ(shelf.env.dialogs.shown.back().buttons, dialogs::OKOnly);
    EXPECT_TRUE(options.Picture5->isVisible());
    EXPECT_EQ(options.txtText6->toPlainText(), "Rock/Pop\nJazz\nBlues\n");
    // The panel follows the main form's Picture2 background. The text follows the seeded Text
    // Colour 65280, pure green.
    EXPECT_EQ(forms::backColor(options.Picture5), forms::backColor(form->Picture2));
    EXPECT_EQ(forms::backColor(options.txtText6), forms::backColor(options.Picture5));
    EXPECT_EQ(options.txtText6->palette().color(QPalette::Text), QColor(0, 255, 0));

    // Command4 closes without saving; cmdCommand4 at 614 is the save.
    click(options.Command4);
    EXPECT_TRUE(options.Picture5->isHidden());
    QFile::remove(genres());
    chooseMenu(options.menuBar, {"Options", "Edit Genres"});
    EXPECT_EQ(options.txtText6->toPlainText(), "Rock/Pop\n");
}

TEST_F(GenreEditor, SaveWritesTheCleanedList)
{
    struct Case {
        const char* name;
        QStringList typed;
        QByteArray saved;
    };
    const Case cases[] = {
        {"built-in genre, trailing blanks, empty line", {"Rock/Pop", "Blues  ", "", "Jazz"}, "Blues\r\nJazz\r\n"},
        {"built-in genre inside a line", {"Rock/Pop Ballads", "rock/pop"}, " Ballads\r\nrock/pop\r\n"},
        {"no genre left", {"Rock/Pop", "   ", ""}, "\r\n"},
    };
    writeFile(genres(), "Old\r\n");
    start();
    Options& options = openSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The editor is reopened for each case, because every save hides the panel.
        chooseMenu(options.menuBar, {"Options", "Edit Genres"});
        typeLines(options.txtText6, c.typed);
        click(options.cmdCommand4);
        EXPECT_EQ(readFile(genres()), c.saved);
        EXPECT_TRUE(options.Picture5->isHidden());
    }
    EXPECT_EQ(options.txtText6->toPlainText(), "");
}

TEST_F(GenreEditor, CancelLeavesTheFileAsItWas)
{
    const QByteArray file = "Jazz \r\n\r\nBlues\r\n"; // not clean: Cancel must not clean it either
    writeFile(genres(), file);
    start();
    Options& options = openEditor();
    typeLines(options.txtText6, {"Punk"});
    click(options.Command4);
    EXPECT_EQ(readFile(genres()), file);
    EXPECT_TRUE(options.Picture5->isHidden());
}

TEST_F(GenreEditor, ASaveThatFailsSaysSoAndKeepsTheOldFileAndTheEdits)
{
    writeFile(genres(), "Jazz\r\n");
    start();
    Options& options = openEditor();
    typeLines(options.txtText6, {"Rock/Pop", "Jazz", "Blues", "Soul", "Funk"});
    shelf.env.dialogs.shown.clear();
    {
        // The old "Jazz\r\n" is 6 bytes. The cleaned list "Jazz\r\nBlues\r\nSoul\r\nFunk\r\n" is
        // 25, so the save cannot fit while the limit lasts.
        FileSizeLimit full(6);
        click(options.cmdCommand4);
    }
    EXPECT_EQ(readFile(genres()), "Jazz\r\n");
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{"The genre list could not be saved: " + genres() +
                                                     " could not be written. The file keeps what it held before."});
    EXPECT_TRUE(options.Picture5->isVisible());
    // The box keeps the typed lines minus Rock/Pop, with no newline at the end.
    EXPECT_EQ(options.txtText6->toPlainText(), "Jazz\nBlues\nSoul\nFunk");
}

} // namespace
