/*
 * Tests the settings screen's smaller rules on real files inside a temporary environment: the
 * recent-folders list, the cleaned genre list, letter-case lookup of button sets, the options
 * screen's defaults, conversions and ordered writes, and the texts and numbers it builds. Each
 * test compares the exact bytes or values that come back. The fixture resets Module1's shared
 * state after every test. FileSizeLimit scopes cap the size of written files, which shows that a
 * failed write leaves the old file as it was.
 */
#include "jukebox/core/module1.h"
#include "jukebox/settings/button_sets.h"
#include "jukebox/settings/genre_list.h"
#include "jukebox/settings/options_settings.h"
#include "jukebox/settings/rebuild_question.h"
#include "jukebox/settings/recent_folders.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_environment.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using optionssettings::Write;

struct SettingsRules : ::testing::Test {
    TempEnvironment env;
    QString ini() const { return Module1::settingsPath(); }
    void TearDown() override { Module1::resetShared(); }
};

// ---- recent music folders ----

TEST_F(SettingsRules, RecentFoldersListsNineLinesWithoutEmptyOrRepeatedOnes)
{
    struct Case {
        const char* name;
        QByteArray file;
        QStringList listed;
    };
    QByteArray twelve;
    QStringList firstNine;
    // Twelve CRLF lines, of which only the first nine are expected to be listed.
    for (int i = 1; i <= 12; ++i) {
        twelve += QString("/music/%1\r\n").arg(i).toUtf8();
        if (i <= 9)
            firstNine << QString("/music/%1").arg(i);
    }
    const Case cases[] = {
        {"twelve folders", twelve, firstNine},
        {"repeats and an empty line", "D:\\Music\r\n\r\nD:\\Music\r\nE:\\Rips\r\n", {"D:\\Music", "E:\\Rips"}},
        // A folder that is the end of an earlier one is a different folder.
        {"end of an earlier folder", "/srv/music\r\n/music\r\nmusic\n", {"/srv/music", "/music", "music"}},
        {"empty and repeated lines count towards nine", "/a\r\n\r\n/a\r\n/b\r\n/c\r\n/d\r\n/e\r\n/f\r\n/g\r\n/h\r\n",
         {"/a", "/b", "/c", "/d", "/e", "/f", "/g"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(env.root() + "/paths.txt", c.file);
        EXPECT_EQ(recentfolders::read(path), c.listed);
    }
    // A missing file gives an empty list rather than an error.
    EXPECT_TRUE(recentfolders::read(env.root() + "/missing.txt").isEmpty());
}

TEST_F(SettingsRules, RecentFoldersWriteTheBoxFirstAndKeepTheOldFileWhenTheWriteFails)
{
    const QString path = env.program() + "/files/paths.txt";
    writeFile(path, "/old\r\n");
    ASSERT_TRUE(recentfolders::write(path, "/box", {"/a", "/box"}));
    // The box's folder is written first, and the list follows as given, repeat included, with CRLF
    // after each line.
    EXPECT_EQ(readFile(path), "/box\r\n/a\r\n/box\r\n");
    {
        FileSizeLimit full(4);
        QString error;
        EXPECT_FALSE(recentfolders::write(path, "/a much longer folder", {"/and more"}, &error));
        EXPECT_EQ(error, "File too large");
    }
    EXPECT_EQ(readFile(path), "/box\r\n/a\r\n/box\r\n");
    // A failed write leaves neither a changed file nor a leftover temporary file beside it.
    EXPECT_EQ(QDir(env.program() + "/files").entryList(QDir::Files), QStringList{"paths.txt"}) << "no stray temporary file";
}

// A folder the file could not give back is no line of it: a line break would make two folders.
TEST_F(SettingsRules, RecentFoldersLeaveOutWhatTheFileCannotKeep)
{
    const QString path = writeFile(env.program() + "/files/paths.txt", "/old\r\n");
    // The box value holds a line break. "/b" ends in the replacement character and "/c" holds an
    // escape control character. All three are left out, as is the box line, so only "/a" and "/d"
    // are written.
    ASSERT_TRUE(recentfolders::write(path, "/two\nfolders", {"/a", QString("/b") + QChar(0xFFFD), "/c\x1b", "/d"}));
    EXPECT_EQ(readFile(path), "/a\r\n/d\r\n");
}

// ---- genre list ----

TEST_F(SettingsRules, GenreListIsSavedCleaned)
{
    struct Case {
        const char* name;
        QString editor; // as the editor hands it over, line feeds only
        QByteArray saved;
    };
    // "Rock/Pop" is cut wherever it appears in a line, with exact letter case; the lower-case
    // "rock/pop" stays. Trailing blanks are cut, leading ones and tabs stay, and empty lines are
    // dropped. When nothing remains, the file holds one bare CRLF.
    const Case cases[] = {
        {"built-in genre, trailing blanks and an empty line", "Rock/Pop\nBlues  \n\nJazz", "Blues\r\nJazz\r\n"},
        {"built-in genre inside a line, other letter case", "Rock/Pop Ballads\nrock/pop\nXRock/Pop", " Ballads\r\nrock/pop\r\nX\r\n"},
        {"nothing but the built-in genre and blanks", "Rock/Pop\n   \n\n", "\r\n"},
        {"tabs and leading blanks stay", "  Soul\t\nFunk   \n", "  Soul\t\r\nFunk\r\n"},
        {"text with CR LF line ends", "Rock/Pop\r\nJazz \r\n\r\nBlues\r\n", "Jazz\r\nBlues\r\n"},
    };
    const QString path = env.program() + "/genres.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(genrelist::save(path, genrelist::cleaned(c.editor)));
        EXPECT_EQ(readFile(path), c.saved);
    }
    // LineTrim trims each line's end, drops blank lines and adds no final line end.
    EXPECT_EQ(genrelist::LineTrim("a \r\n \r\nb  "), "a\r\nb");
    EXPECT_EQ(genrelist::LineTrim(" \n \n"), "");
}

TEST_F(SettingsRules, GenreEditorStartsWithTheBuiltInGenre)
{
    const QString path = env.program() + "/genres.txt";
    // With no file yet, the editor still starts with the built-in genre.
    EXPECT_EQ(genrelist::editorText(path), "Rock/Pop\r\n");
    writeFile(path, "Jazz\r\nBlues\r\n");
    EXPECT_EQ(genrelist::editorText(path), "Rock/Pop\r\nJazz\r\nBlues\r\n");
    EXPECT_EQ(genrelist::filePath(), env.program() + "/genres.txt");
}

// ---- button sets ----

TEST_F(SettingsRules, ButtonSetsAreFoundWithoutRegardToLetterCase)
{
    const QString skins = env.program() + "/skins";
    QDir().mkpath(skins + "/base-line");
    QDir().mkpath(skins + "/Warm");
    writeFile(skins + "/Warm/Mode-Up.GIF", "x");
    // Folder and picture names are matched ignoring letter case. A picture with no match comes
    // back as the path built from the asked name.
    EXPECT_EQ(buttonsets::folderOf(env.program(), "Base-Line"), skins + "/base-line");
    EXPECT_EQ(buttonsets::folderOf(env.program(), "warm"), skins + "/Warm");
    EXPECT_EQ(buttonsets::pictureIn(skins + "/Warm", "mode-up.gif"), skins + "/Warm/Mode-Up.GIF");
    EXPECT_EQ(buttonsets::pictureIn(skins + "/Warm", "q-up.gif"), skins + "/Warm/q-up.gif");
    EXPECT_EQ(buttonsets::folderOf(env.program(), "grey-face"), std::nullopt);

    // An exact match wins over one in other letter case.
    QDir().mkpath(skins + "/warm");
    EXPECT_EQ(buttonsets::folderOf(env.program(), "warm"), skins + "/warm");
}

TEST_F(SettingsRules, ButtonSetNamesThatLeadOutOfTheSkinsFolderAreRefused)
{
    QDir().mkpath(env.program() + "/skins/warm");
    QDir().mkpath(env.program() + "/files");
    // Each of these would lead outside the skins folder, name it or its parent, or hold a
    // separator, a line break or 256 letters, so each is refused.
    for (const QString& name : {QString("../files"), QString("warm/"), QString("warm\\x"), QString(".."), QString("."),
                                QString(""), QString("wa\nrm"), QString(256, 'a')}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(buttonsets::folderOf(env.program(), name), std::nullopt);
    }
}

// ---- what the screen reads and stores ----

TEST_F(SettingsRules, OpeningWritesTheMissingDefaultsBackInTheScreensOrder)
{
    // Reading with an empty settings file stores every missing default. Colours are stored with
    // red in the low byte: 191*65536 + 152*256 + 70 = 12556358.
    const auto shown = optionssettings::readShown();
    EXPECT_EQ(shown.pathToMusic, env.music() + "/Brisela/Music");
    EXPECT_EQ(shown.backgroundColour, QColor(70, 152, 191));
    EXPECT_EQ(shown.fontSize, 8.25);
    EXPECT_EQ(shown.nested, false);
    EXPECT_EQ(shown.wallpaper, env.program() + "/files/vis.jpg");
    EXPECT_EQ(QString::fromUtf8(readFile(ini())),
              QString("[Program]\nPath to Music=%1/Brisela/Music\nVirtual KB=False\nNested=False\nLock Jukebox List=False\n"
                      "[Display]\nThumbnail Size=2500\nThumbnail Gap=130\nBackground Colour=12556358\nText Colour=16777215\n"
                      "Show Borders=True\nBounce on Mouseover=True\nAutoplay on Click=True\nScroll Covers Z-A=True\n"
                      "FontName=Arial\nFontSize=8.25\nFontBold=True\nWallpaper=%2/files/vis.jpg\n"
                      "[Genres]\nShow Genres=False\nLabel Width=False\n"
                      "[Playback]\nStart in Shuffle Mode=False\nShuffle Jukebox List=False\nUse WM Player=False\n"
                      "Add Random Songs=False\n")
                  .arg(env.music(), env.program()));
}

TEST_F(SettingsRules, StoredTextsThatDoNotConvertLeaveTheControlsAlone)
{
    for (const char* key : {"Background Colour", "Text Colour", "FontSize"})
        Module1::writesetting("Display", key, "blue");
    Module1::writesetting("Display", "Bounce on Mouseover", "sometimes");
    Module1::writesetting("Program", "Nested", "TRUE");
    // Texts that do not convert give nullopt, so the control keeps what it showed. The upper-case
    // "TRUE" still reads as true.
    const auto shown = optionssettings::readShown();
    EXPECT_EQ(shown.backgroundColour, std::nullopt);
    EXPECT_EQ(shown.textColour, std::nullopt);
    EXPECT_EQ(shown.fontSize, std::nullopt);
    EXPECT_EQ(shown.bounceOnMouseover, std::nullopt);
    EXPECT_EQ(shown.nested, true);
}

TEST_F(SettingsRules, OkayWritesTwentyKeysInItsOrder)
{
    optionssettings::Saved v;
    v.thumbnailSize = "2700";
    v.thumbnailGap = "160";
    v.backgroundColour = QColor(255, 0, 0);
    v.textColour = QColor(0, 0, 255);
    v.bounceOnMouseover = false;
    v.lockJukeboxList = true;
    v.fontName = "DejaVu Serif";
    v.fontSize = 12.5;
    v.fontBold = false;
    v.wallpaper = "No Picture";
    v.listFontSize = "12";
    v.buttonset = "warm";
    v.useWMPlayer = true;
    v.nestedShown = true;
    v.addRandomSongs = true;
    QStringList writes;
    // The list always holds twenty entries, including keys v never sets, such as Minilyrics.
    // Colours are packed with red lowest, so pure blue becomes 255*65536 = 16711680.
    for (const Write& w : optionssettings::saverWrites(v))
        writes << QString::fromLatin1(w.key.section) + "/" + QString::fromLatin1(w.key.key) + "=" + w.value;
    EXPECT_EQ(writes, (QStringList{
                          "Display/Thumbnail Size=2700",    "Display/Thumbnail Gap=160",
                          "Display/Background Colour=255",  "Display/Text Colour=16711680",
                          "Display/Bounce on Mouseover=False", "Display/Autoplay on Click=True",
                          "Display/Scroll Covers Z-A=True", "Program/Lock Jukebox List=True",
                          "Display/FontName=DejaVu Serif",  "Display/FontSize=12.5",
                          "Display/FontBold=False",         "Display/Wallpaper=No Picture",
                          "Display/List Font Size=12",      "Display/Buttonset=warm",
                          "Program/Minilyrics=False",       "Playback/Start in Shuffle Mode=False",
                          "Playback/Shuffle Jukebox List=False", "Playback/Use WM Player=True",
                          "Program/Nested=True",            "Playback/Add Random Songs=True",
                      }));

    // A scan of this opening decides the layout; without one the stored layout stays.
    v.scannested = "False";
    // Entry 18 is Program/Nested. A set scannested decides it even while nestedShown is still
    // true.
    EXPECT_EQ(optionssettings::saverWrites(v)[18].value, "False");
    v.scannested.clear();
    v.nestedShown = false;
    EXPECT_EQ(optionssettings::saverWrites(v)[18].value, "False");
}

TEST_F(SettingsRules, AFailedWriteStopsNoneOfTheOthersAndKeepsItsOldValue)
{
    Module1::writesetting("Display", "Thumbnail Size", "2500");
    Module1::writesetting("Display", "Wallpaper", "/old.jpg");
    Module1::writesetting("Display", "Thumbnail Gap", "130");
    const std::vector<Write> writes = {
        {settingkeys::ThumbnailSize, "2600"},
        {settingkeys::Wallpaper, "two\nlines"}, // refused by the settings file
        {settingkeys::ThumbnailGap, "150"},
    };
    // A value with a line break is refused on its own; the writes before and after it still land,
    // in their order.
    const std::vector<Write> failed = optionssettings::writeInOrder(writes);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_STREQ(failed[0].key.key, "Wallpaper");
    EXPECT_EQ(readFile(ini()), "[Display]\nThumbnail Size=2600\nWallpaper=/old.jpg\nThumbnail Gap=150\n");

    const QByteArray before = readFile(ini());
    {
        FileSizeLimit full(10);
        // With the limit, all three writes fail and the file keeps its earlier bytes; after the
        // limit ends, writing works again.
        EXPECT_EQ(optionssettings::writeInOrder(writes).size(), 3u);
    }
    EXPECT_EQ(readFile(ini()), before);
    EXPECT_TRUE(optionssettings::writeInOrder({{settingkeys::ThumbnailGap, "160"}}).empty());
}

TEST_F(SettingsRules, TheRebuildQuestionCountsEveryAlbumAndNamesOneWithAFolder)
{
    struct Case {
        QStringList missing;
        const char* question;
    };
    for (const Case& c : {
             Case{{"/m/A/"}, "The catalogued album /m/A/ was not found by this scan, and the rebuild would drop it with "
                             "its play count and genre.\n\nRebuild the catalogue without it?"},
             Case{{""}, "A catalogued album was not found by this scan, and the rebuild would drop it with its play "
                        "count and genre.\n\nRebuild the catalogue without it?"},
             Case{{"", " ", "/m/%1 A/", "/m/B/"},
                  "4 catalogued albums were not found by this scan, and the rebuild would drop them with their play "
                  "counts and genres. The first of them: /m/%1 A/\n\nRebuild the catalogue without them?"},
             Case{{"", ""}, "2 catalogued albums were not found by this scan, and the rebuild would drop them with "
                            "their play counts and genres.\n\nRebuild the catalogue without them?"},
         }) {
        // Blank folders are counted but never named. The first non-blank one is named as it
        // stands; "%1" stays literal, so the text does not go through argument substitution.
        EXPECT_EQ(libraryscan::rebuildQuestion(c.missing), c.question) << c.missing.join('|').toStdString();
    }
}

TEST_F(SettingsRules, NumbersTypedOrAnswered)
{
    struct Size {
        const char* typed;
        const char* stored;
    };
    for (const Size& c : {Size{"799", "800"}, Size{"800", "800"}, Size{"799.5", "800"}, Size{"-5", "800"},
                          Size{"2500", "2500"}, Size{"abc", "abc"}, Size{"", ""}}) {
        SCOPED_TRACE(c.typed);
        // Numbers below 800 are raised to 800, fractions and negative values included. Text that
        // is not a number is stored unchanged.
        EXPECT_EQ(optionssettings::withMinimumCoverSize(c.typed), c.stored);
    }
    struct Answer {
        const char* answer;
        std::optional<QString> kept;
    };
    for (const Answer& c : {Answer{"150", "100"}, Answer{"3", "5"}, Answer{"42", "42"}, Answer{"7.5", "7.5"},
                            Answer{"100", "100"}, Answer{"5", "5"}, Answer{"", std::nullopt}, Answer{"x", std::nullopt}}) {
        SCOPED_TRACE(c.answer);
        // Answers are clamped into the range 5 to 100 and kept as typed when inside it, as "7.5"
        // shows. Empty or non-numeric answers give nullopt.
        EXPECT_EQ(optionssettings::clampedAnswer(c.answer, 5, 100), c.kept);
    }
}

} // namespace
