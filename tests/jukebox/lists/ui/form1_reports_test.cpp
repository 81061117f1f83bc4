// The reports chosen from the Options menu with the pointer: the page is written into the
// documents folder and handed to the desktop, and a desktop that cannot open it is told.
#include "tests/jukebox/core/ui/album_shelf.h"
#include "tests/support/desktop_recorder.h"
#include "tests/support/pointer_input.h"
#include "tests/support/sqlite_files.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Options > Statistics > item, as the pointer reaches it; the popup's error, or "".
QString chooseStatistics(Form1& form, const QString& item)
{
    // The pointer rests on Image9 before Image10 is clicked to open the Options popup.
    QTest::mouseMove(&form, form.Image9->mapTo(&form, form.Image9->rect().center()));
    clickWidget(form.Image10);
    return choosePopupItem({"Statistics", item});
}

// The main screen shown over one album played four times.
Form1& shownWithOnePlayedAlbum(AlbumShelf& shelf, const QString& album)
{
    shelf.addAlbum(album, colourOf(1));
    // Every song gets four plays, so the album has something to rank among the top thirty.
    executeSql(shelf.catalogue(), QStringLiteral("UPDATE songs SET TrackNo = 4"));
    Form1& form = shelf.start();
    form.show();
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return void and cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    return form;
}

TEST(Form1Reports, TopThirtyFromTheOptionsMenu)
{
    AlbumShelf shelf;
    Form1& form = shownWithOnePlayedAlbum(shelf, QStringLiteral("Played & Loved"));
    // Made before the menu choice, so that the page handed to the desktop is recorded in
    // opened.paths.
    DesktopRecorder opened;

    ASSERT_EQ(chooseStatistics(form, "Top 30 Albums"), "");

    const QString page = shelf.env.docs() + QStringLiteral("/top.htm");
    EXPECT_EQ(opened.paths, QStringList{page});
    // The ampersand in the album name must appear escaped in the HTML.
    EXPECT_TRUE(readFile(page).contains("Played &amp; Loved"));
}

TEST(Form1Reports, AlbumListFromTheOptionsMenuOnlyWithAlbums)
{
    AlbumShelf shelf;
    // Added out of name order, so that the order check below shows sorting; the angle brackets
    // test HTML escaping.
    shelf.addAlbum(QStringLiteral("B <Second>"), colourOf(2));
    shelf.addAlbum(QStringLiteral("A First"), colourOf(1));
    Form1& form = shelf.start();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    DesktopRecorder opened;
    const auto chooseAlbumList = [&] { return chooseStatistics(form, "List Albums in Browser"); };

    ASSERT_EQ(chooseAlbumList(), "");
    const QString page = shelf.env.docs() + QStringLiteral("/albums.htm");
    EXPECT_EQ(opened.paths, QStringList{page});
    const QByteArray html = readFile(page);
    EXPECT_LT(html.indexOf("A First"), html.indexOf("B &lt;Second&gt;"));

    // An empty album list writes nothing and opens nothing.
    QFile::remove(page);
    // With an empty album list the choice still succeeds, but no page is written and the recorder
    // keeps its single earlier path.
    form.albumlist.clear();
    ASSERT_EQ(chooseAlbumList(), "");
    EXPECT_FALSE(QFile::exists(page));
    EXPECT_EQ(opened.paths.size(), 1);
}

TEST(Form1Reports, AReportTheDesktopCannotOpenIsWrittenAndItsFileNamedInABox)
{
    AlbumShelf shelf;
    Form1& form = shownWithOnePlayedAlbum(shelf, QStringLiteral("Played"));
    struct Case {
        const char* item;
        const char* file;
    };
    for (const Case& c : {Case{"Top 30 Albums", "top.htm"}, Case{"List Albums in Browser", "albums.htm"}}) {
        SCOPED_TRACE(c.item);
        shelf.env.dialogs.shown.clear();
        const QString page = shelf.env.docs() + QLatin1Char('/') + QLatin1String(c.file);
        {
            // The scope ends the desktop without a launcher before the checks and before the next
            // case.
            DesktopWithoutLauncher desktop;
            ASSERT_EQ(chooseStatistics(form, c.item), "");
        }
        // The page is written even though the desktop could not open it.
        EXPECT_TRUE(readFile(page).contains("Played"));
        ASSERT_EQ(shelf.env.dialogs.shown.size(), 1u);
        EXPECT_EQ(shelf.env.dialogs.shown[0].kind, "msgbox");
        EXPECT_EQ(shelf.env.dialogs.shown[0].title, "Brisela");
        EXPECT_EQ(shelf.env.dialogs.shown[0].text, QStringLiteral("The report was written to %1, but the desktop could "
                                                                  "not open it. Open it with a web browser.")
                                                       .arg(page));
    }
}

} // namespace
