/*
 * Tests the main screen's album grid on a real catalogue. GridTest puts albums, each with its own
 * cover file in its own folder, into the songs table, and start() then builds a Form1 and runs
 * Form_Load. Settings written with Module1::writesetting before start() or before unloader() shape
 * the grid that start() builds or that unloader() rebuilds. The tests check album order and genre
 * filtering, slot count and twip geometry, colours and fonts, the empty catalogue, rebuilds,
 * wallpapers and buttons, the genre menu built from genres.txt, and moving around by keys, letters
 * and buttons.
 */
#include "jukebox/core/ui/form1.h"
#include "platform/forms/twips.h"
#include "tests/jukebox/core/catalogue_fixture.h"
#include "tests/support/event_loop.h"
#include "tests/support/pointer_input.h"
#include "tests/support/scripted_engine.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QTest>
#include <memory>

namespace {

using forms::twips;

// A catalogue of albums whose folders hold a cover each, and a main screen over it.
struct GridTest : CatalogueFixture {
    ScriptedEngine::Scope engines;
    // The form is reset between cases so that each start() builds a fresh form under that case's
    // settings.
    std::unique_ptr<Form1> form;

    void addAlbums(int count, const QString& genre = QString())
    {
        QImage cover(120, 120, QImage::Format_RGB32);
        for (int i = 0; i < count; ++i) {
            // Three-digit zero padding makes text order match number order: "Album 000" to "Album
            // 029".
            const QString name = QString("Album %1").arg(i, 3, 10, QChar('0'));
            const QString folder = env.music() + "/" + name + "/";
            QDir().mkpath(folder);
            // A hue step of 37 gives nearby albums distinct colours: i = 1 gives 37, i = 10 gives
            // 370 % 360 = 10.
            cover.fill(QColor::fromHsv((i * 37) % 360, 160, 200));
            cover.save(folder + "cover.jpg");
            // The genre goes into the Track column (the filter reads it there), and NULL is stored
            // when no genre is given.
            executeSql(catalogue, QString("INSERT INTO songs (Path, Album, Picture, Track) VALUES ('%1', '%2', "
                                          "'cover.jpg', %3)")
                                      .arg(folder, name, genre.isEmpty() ? "NULL" : "'" + genre + "'"));
        }
    }

    void start()
    {
        Module1::writesetting("Program", "First Run", "False");
        form = std::make_unique<Form1>();
        form->Form_Load();
    }

    int visibleCovers() const
    {
        int n = 0;
        // isHidden is used because it does not depend on the window being shown, and these tests
        // mostly never show it.
        for (auto* image : form->Image1)
            n += !image->isHidden();
        return n;
    }
};

TEST_F(GridTest, AlbumListsFollowTheCollationOrder)
{
    executeSql(catalogue, "INSERT INTO songs (Album, Track) VALUES (NULL, 'Jazz'), ('', 'Jazz'), ('abba', 'Pop'), "
                          "('ABBA', 'Pop'), ('Zappa', 'Rock ''n'' Roll'), ('Ólafur', 'Jazz'), ('01 Hits', 'Pop')");
    start();
    // Seven rows give six entries: the NULL album is dropped and "" is kept and comes first.
    // "abba" and "ABBA" both stay, and "Ólafur" sorts with the O's, before "Zappa".
    EXPECT_EQ(form->albumlist, (QStringList{"", "01 Hits", "abba", "ABBA", "Ólafur", "Zappa"}));
    // The filter matches the Track text exactly, quote included; "Nope" matches nothing, and
    // populate() brings back all six.
    form->populatefilter("Rock 'n' Roll");
    EXPECT_EQ(form->albumlist, QStringList{"Zappa"});
    form->populatefilter("Nope");
    EXPECT_TRUE(form->albumlist.isEmpty());
    form->populate();
    EXPECT_EQ(form->albumlist.size(), 6);
}

TEST_F(GridTest, SlotCountAndGeometryFollowScreenAndCoverSize)
{
    struct Case {
        const char* screen;
        const char* size;
        const char* gap;
        int slotCount;
        int secondLeft;
    };
    // The second cover's left edge is gap + size + 2·gap. For example, 130 + 2500 + 260 = 2890 and
    // 200 + 3000 + 400 = 3600.
    for (const Case& c : {Case{"1280x1024", "2500", "130", 20, 2890}, Case{"1280x1024", "3000", "200", 12, 3600},
                          Case{"1024x768", "2350", "140", 12, 2770}, Case{"1024x768", "2500", "130", 6, 2890}}) {
        SCOPED_TRACE(testing::Message() << c.screen << " " << c.size << "/" << c.gap);
        env.setEnv("BRISELA_SCREEN", c.screen);
        // Emptying the table keeps addAlbums(25) from piling up across cases.
        executeSql(catalogue, "DELETE FROM songs");
        addAlbums(25);
        Module1::writesetting("Display", "Thumbnail Size", c.size);
        Module1::writesetting("Display", "Thumbnail Gap", c.gap);
        start();
        EXPECT_EQ(form->gridSlotCount(), c.slotCount);
        EXPECT_EQ(int(form->Image1.size()), c.slotCount);
        EXPECT_EQ(visibleCovers(), c.slotCount);
        const int size = QString(c.size).toInt(), gap = QString(c.gap).toInt();
        EXPECT_EQ(twips(form->Image1[0]), QRect(gap, gap, size, size));
        EXPECT_EQ(twips(form->Image1[1]).left(), c.secondLeft);
        // Each slot's Shape2 sits 60 twips right of and below its cover.
        EXPECT_EQ(twips(form->Shape2[1]).topLeft(), twips(form->Image1[1]).topLeft() + QPoint(60, 60));
        EXPECT_EQ(form->Label1[1]->text(), "Album 001");
        form.reset();
    }
}

TEST_F(GridTest, ColoursFontsAndGenreLabelsComeFromTheSettings)
{
    addAlbums(3, "Jazz");
    // The colour settings are decimal numbers with red in the low byte: 255 is red, and 65280
    // (0x00FF00) is green.
    Module1::writesetting("Display", "Background Colour", "255");
    Module1::writesetting("Display", "Text Colour", "65280");
    Module1::writesetting("Display", "FontName", "DejaVu Serif");
    Module1::writesetting("Display", "FontSize", "12");
    Module1::writesetting("Display", "FontBold", "False");
    Module1::writesetting("Genres", "Show Genres", "True");
    Module1::writesetting("Genres", "Back Colour", "not a colour");
    start();
    EXPECT_EQ(forms::backColor(form->albumframe), QColor(255, 0, 0));
    EXPECT_EQ(forms::backColor(form->List1), QColor(255, 0, 0));
    // The raw setting text is kept in Module1::backcolour as written.
    EXPECT_EQ(Module1::backcolour, "255");
    for (auto* label : form->Label1) {
        EXPECT_EQ(forms::foreColor(label), QColor(0, 255, 0));
        EXPECT_EQ(label->font().family(), "DejaVu Serif");
        EXPECT_EQ(label->font().pointSizeF(), 12.0);
        EXPECT_FALSE(label->font().bold());
    }
    EXPECT_EQ(form->Label9->font().family(), "DejaVu Serif");
    // A genre colour that is no number leaves the bar's colour.
    EXPECT_EQ(forms::backColor(form->lblgenre[2]), forms::backColor(form->Picture2));
    EXPECT_FALSE(form->lblgenre[2]->isHidden());
    EXPECT_EQ(form->lblgenre[2]->text(), "Jazz");
    // A genre label is 500 twips narrower than its cover.
    EXPECT_EQ(twips(form->lblgenre[0]).width(), twips(form->Image1[0]).width() - 500);
}

TEST_F(GridTest, EmptyCatalogueAsksForAlbumsAndBuildsNoGrid)
{
    start();
    ASSERT_FALSE(env.dialogs.shown.empty());
    EXPECT_EQ(env.dialogs.shown.back().text,
              "Brisela doesn't yet contain any albums - click on Options > Add New Album to start building your "
              "collection, or use the options screen where Brisela can scan your hard disk for you..   Once done, you "
              "MUST restart Brisela before these first albums are added to the collection.");
    // Unlike after a rebuild, where an empty set leaves one hidden slot, an empty catalogue at
    // start gives no slots at all.
    EXPECT_EQ(form->gridSlotCount(), 0);
    EXPECT_TRUE(form->Image1[0]->isHidden());
    EXPECT_TRUE(form->Shape2[0]->isHidden());
    form->albumx = 7;
    form->unloader(); // no grid: nothing changes
    EXPECT_EQ(form->albumx, 7);
}

TEST_F(GridTest, RebuildAfterASettingsChangeLeavesNoStrayWidget)
{
    addAlbums(30);
    start();
    ASSERT_EQ(form->gridSlotCount(), 20);
    Module1::writesetting("Display", "Thumbnail Size", "4000");
    form->albumx = 5;
    form->unloader();
    // Old grid widgets deleted later are flushed here, so that only the rebuilt ones are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // albumx equal to the slot count means the first page, as at start (20 after a first page of
    // 20).
    EXPECT_EQ(form->albumx, form->gridSlotCount()); // back on the first page
    EXPECT_EQ(int(form->Image1.size()), form->gridSlotCount());
    EXPECT_EQ(form->albumframe->findChildren<forms::Image*>(QString(), Qt::FindDirectChildrenOnly).size(),
              form->gridSlotCount() + 1); // the covers and the wallpaper
    EXPECT_EQ(twips(form->Image1[0]).width(), 4000);
    EXPECT_EQ(form->Label9->text(), "Click an Album to start...");

    // The album set shrinks to nothing: slot 0 hides completely, message shown.
    executeSql(catalogue, "DELETE FROM songs");
    form->populate();
    form->unloader();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An emptied album set after a rebuild keeps one slot, with all its parts hidden.
    EXPECT_EQ(form->gridSlotCount(), 1);
    for (QWidget* w : std::initializer_list<QWidget*>{form->Image1[0], form->Shape2[0], form->Label1[0], form->lblgenre[0]})
        EXPECT_TRUE(w->isHidden());
}

TEST_F(GridTest, WallpapersButtonSetsAndPlayerInterface)
{
    addAlbums(2);
    env.installProgramFiles();
    Module1::writesetting("Display", "Wallpaper", "No Picture");
    Module1::writesetting("Display", "Wallpaper2", "No Picture");
    Module1::writesetting("Playback", "Use WM Player", "True");
    start();
    EXPECT_TRUE(form->Image13->picture().isNull()); // untouched: the design has none
    EXPECT_TRUE(form->Image19->picture().isNull());
    EXPECT_FALSE(form->Image3->picture().isNull()); // the default button set
    EXPECT_TRUE(form->PlayerBox->isHidden());
    EXPECT_FALSE(form->media1Interface->isHidden());
    EXPECT_FALSE(form->Timer2.isActive());

    const qint64 buttonKey = form->Image3->picture().cacheKey();
    Module1::writesetting("Display", "Wallpaper", "\\files\\missing.jpg");
    Module1::writesetting("Display", "Wallpaper2", "\\files\\brisela2.jpg");
    Module1::writesetting("Display", "Buttonset", "nosuch");
    Module1::writesetting("Playback", "Use WM Player", "False");
    // unloader() applies the changed settings: a missing wallpaper falls back to files/vis.jpg,
    // and the player switches from the WM interface to PlayerBox with Timer2 running.
    form->unloader();
    // Pictures are compared by size only, against the program files they were loaded from.
    EXPECT_EQ(form->Image13->picture().size(), QImage(env.program() + "/files/vis.jpg").size()); // the default
    EXPECT_EQ(form->Image19->picture().size(), QImage(env.program() + "/files/brisela2.jpg").size());
    EXPECT_EQ(form->Image3->picture().cacheKey(), buttonKey); // a missing set keeps the pictures
    EXPECT_FALSE(form->PlayerBox->isHidden());
    EXPECT_TRUE(form->media1Interface->isHidden());
    EXPECT_TRUE(form->Timer2.isActive());
}

// Each wallpaper picture is decoded once at the start, at its own size; the default only when a
// picture named cannot be shown, and a rebuild decodes none again.
TEST_F(GridTest, StartDecodesEachWallpaperPictureOnce)
{
    addAlbums(2);
    env.installProgramFiles();
    struct Case {
        const char* wallpaper;
        const char* wallpaper2;
        int decodes;
    } cases[] = {
        {"\\files\\brisela2.jpg", "\\files\\brisela2.jpg", 1},
        {"\\files\\brisela2.jpg", "\\files\\vis.jpg", 2},
        {"\\files\\missing.jpg", "\\files\\brisela2.jpg", 2}, // the default in the missing one's place
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wallpaper) + " " + c.wallpaper2);
        Module1::writesetting("Display", "Wallpaper", c.wallpaper);
        Module1::writesetting("Display", "Wallpaper2", c.wallpaper2);
        // Each start() makes a new form, so the decode count starts afresh for each case.
        start();
        EXPECT_EQ(form->wallpapers.decodes(), c.decodes);
        EXPECT_FALSE(form->Image13->picture().isNull());
        form->unloader();
        EXPECT_EQ(form->wallpapers.decodes(), c.decodes);
    }
}

TEST_F(GridTest, GenreListFileGivesTheSetGenreItems)
{
    addAlbums(1);
    // A blank line in the middle or at the end is skipped. Calling genres() again after start does
    // not add to the three items.
    for (const QByteArray& file : {QByteArray("Jazz\r\n\r\nBlues\r\n"), QByteArray("Jazz\r\nBlues\r\n\r\n")}) {
        writeFile(env.program() + "/genres.txt", file);
        start();
        form->genres();
        QStringList items;
        for (auto* item : form->mnugenre1)
            items << item->data().toString();
        EXPECT_EQ(items, (QStringList{"Rock/Pop", "Jazz", "Blues"}));
        form.reset();
    }
    writeFile(env.program() + "/genres.txt", " Soul \nR&B\n");
    start();
    // The genre text keeps its spaces, and "&" is doubled in the item text so that the menu shows
    // it literally.
    EXPECT_EQ(form->mnugenre1[1]->data().toString(), " Soul ");
    EXPECT_EQ(form->mnugenre1[2]->text(), "R&&B");
}

// A genre list too long for a menu gives its first genres and a message, and the screen comes up.
TEST_F(GridTest, GenreListBeyondTheLimitsGivesItsFirstGenresAndSaysSo)
{
    addAlbums(1);
    const auto genres = [](int count) {
        QByteArray text;
        for (int i = 0; i < count; ++i)
            text += "Genre " + QByteArray::number(i).rightJustified(7, '0') + "\r\n";
        return text;
    };
    const QString file = env.program() + "/genres.txt";
    const QString cut = "The genre list " + file + " is longer than Brisela takes (500 genres or 256 kB): the genre "
                        "menu shows its first 500 genres.";
    struct Case {
        const char* what;
        QByteArray text;
        QStringList messages;
        int items;
        QString last;
    };
    for (const Case& c : {Case{"500 genres", genres(500), {}, 501, "Genre 0000499"},
                          Case{"501 genres", genres(501), {cut}, 501, "Genre 0000499"},
                          Case{"a million lines", QByteArray("Blues\r\n").repeated(1000000), {cut}, 501, "Blues"},
                          Case{"Latin-1 ending in an accent", "Jazz\r\nCaf\xe9", {}, 3, QString::fromUtf8("Caf\xc3\xa9")}}) {
        SCOPED_TRACE(c.what);
        writeFile(file, c.text);
        // Clearing the dialogs first means only this start's messages are compared.
        env.dialogs.shown.clear();
        start();
        EXPECT_EQ(env.dialogs.texts(), c.messages);
        ASSERT_EQ(int(form->mnugenre1.size()), c.items);
        EXPECT_EQ(form->mnugenre1.back()->data().toString(), c.last);
        form.reset();
    }
}

TEST_F(GridTest, KeysLettersAndButtonsMoveAroundTheGrid)
{
    executeSql(catalogue, "INSERT INTO songs (Album) VALUES ('01 Hits')");
    addAlbums(30); // "Album 000" ... "Album 029"
    executeSql(catalogue, "INSERT INTO songs (Album) VALUES ('zebra'), ('Zoo')");
    // 33 albums in all: "01 Hits", then the thirty "Album" names, then "zebra" and "Zoo".
    start();
    ASSERT_EQ(form->gridSlotCount(), 20);
    // After start, albumx is 20, the index just past the first page.
    EXPECT_EQ(form->albumx, 20);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form.get(), key, modifiers);
        // Posted events are drained after each key so that the deferred handling has run before
        // the check.
        drainPostedEvents();
    };
    // The pointer over a control where it can be reached, moved there through the window.
    const auto pointTo = [&](QWidget* control) {
        QTest::mouseMove(form.get(), control->mapTo(form.get(), reachablePoint(control)));
        drainPostedEvents();
    };

    press(Qt::Key_Z);
    EXPECT_EQ(form->Label1[0]->text(), "zebra"); // letters match in any case
    press(Qt::Key_Q);                             // no album: nothing changes
    EXPECT_EQ(form->Label1[0]->text(), "zebra");

    // The pointer on the top strip brings up the letter bar across the middle of the album frame.
    pointTo(form->Label6);
    ASSERT_TRUE(form->letterbar->isVisible());
    EXPECT_EQ(form->letterbar->y(), 0);
    EXPECT_NEAR(form->letterbar->geometry().center().x(), form->albumframe->width() / 2, 6);
    // Charlabel is indexed by letter minus 'A', so 'Q' - 'A' is 16.
    pointTo(form->Charlabel['Q' - 'A']);
    clickWidget(form->Charlabel['Q' - 'A']);
    EXPECT_EQ(form->Charlabel['Q' - 'A']->toolTip(), "No albums found");
    EXPECT_EQ(form->Label1[0]->text(), "zebra");
    pointTo(form->Label7);
    clickWidget(form->Label7);
    // Label7 jumps to the first album that starts with a digit.
    EXPECT_EQ(form->Label1[0]->text(), "01 Hits");

    press(Qt::Key_Period);
    // "01 Hits" is index 0, so the next page starts at index 20, which is "Album 019".
    EXPECT_EQ(form->Label1[0]->text(), "Album 019");
    press(Qt::Key_Comma);
    EXPECT_EQ(form->Label1[0]->text(), "01 Hits");
    press(Qt::Key_A, Qt::ControlModifier); // a letter with Ctrl does not jump
    EXPECT_EQ(form->Label1[0]->text(), "01 Hits");

    // Hovering a button shows its down picture; the bar's picture puts them all back.
    pointTo(form->Image3);
    EXPECT_TRUE(form->Image3->isHidden());
    EXPECT_FALSE(form->Image4->isHidden());
    pointTo(form->Image7);
    EXPECT_FALSE(form->Image8->isHidden());
    pointTo(form->Image9);
    EXPECT_TRUE(form->Image8->isHidden());
    EXPECT_FALSE(form->Image10->isHidden());
    pointTo(form->Image19);
    for (auto* down : {form->Image4, form->Image6, form->Image8, form->Image10, form->Image12})
        EXPECT_TRUE(down->isHidden());
    // A cover under the pointer takes the letter bar away.
    EXPECT_TRUE(form->letterbar->isVisible());
    pointTo(form->Image1[3]);
    EXPECT_TRUE(form->letterbar->isHidden());
}

} // namespace
