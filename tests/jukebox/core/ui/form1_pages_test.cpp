// The cover pages of the main screen, filled from a real catalogue and real cover files.
#include "jukebox/core/module1.h"
#include "tests/jukebox/core/ui/album_shelf.h"
#include "tests/support/qt_printers.h"
#include "tests/support/sqlite_files.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

QString albumName(int n)
{
    return QStringLiteral("A%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A screen of 1280 by 600 pixels with covers of 2500 and gaps of 130 gives a grid of 5 by 2.
struct TenSlotShelf : AlbumShelf {
    explicit TenSlotShelf(int albums, bool stopAtEnd)
        : AlbumShelf(QStringLiteral("1280x600"))
    {
        setting("Display", "Thumbnail Size", QStringLiteral("2500"));
        setting("Display", "Thumbnail Gap", QStringLiteral("130"));
        setting("Display", "Scroll Covers Z-A", stopAtEnd ? QStringLiteral("True") : QStringLiteral("False"));
        for (int n = 0; n < albums; ++n)
            albumIds << addAlbum(albumName(n), colourOf(n), {});
        start();
    }
    QList<int> albumIds;
};

// What a page of ten slots should show: albums from `first` on (wrapping round the list), then blanks.
void expectPage(const TenSlotShelf& shelf, int first, int blanks, int albums)
{
    const Form1& form = shelf.form();
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(testing::Message() << "slot " << i);
        const auto slot = size_t(i);
        if (i >= 10 - blanks) {
            EXPECT_EQ(form.Label1[slot]->text(), "");
            EXPECT_EQ(form.Label5[slot]->text(), "");
            EXPECT_TRUE(sameColour(centreColour(form.Image1[slot]->picture()), caseColour));
            continue;
        }
        const int n = (first + i) % albums;
        EXPECT_EQ(form.Label1[slot]->text(), albumName(n));
        EXPECT_EQ(form.Label5[slot]->text(), QString::number(shelf.albumIds[n]));
        EXPECT_TRUE(sameColour(centreColour(form.Image1[slot]->picture()), colourOf(n)));
    }
}

// 95 albums, 10 slots: each row is one press of an arrow button at a place in the list.
TEST(Form1Pages, NinetyFiveAlbumsPageForwardAndBack)
{
    enum Arrow { Next, Previous };
    struct Step {
        bool stopAtEnd;
        int albumxBefore;
        Arrow arrow;
        int first; // -1: the page stays as it was
        int blanks;
        int albumxAfter;
    };
    const Step steps[] = {
        {false, 10, Previous, 85, 0, 95}, // first page, wrapping: the last page
        {false, 95, Next, 0, 0, 10},      // last page, wrapping: round to the first at slot 0
        {false, 20, Previous, 0, 0, 10},  // second page: the first
        {true, 90, Next, 90, 5, 100},     // stopping: the last page ends in five blank slots
        {true, 100, Next, -1, 0, 100},    // after it the next-page button does nothing
        {true, 100, Previous, 80, 0, 90}, // and the previous one goes back a page
        {true, 10, Previous, 0, 0, 10},   // first page: stays on it
    };
    for (const bool stopAtEnd : {false, true}) {
        TenSlotShelf shelf(95, stopAtEnd);
        Form1& form = shelf.form();
        ASSERT_EQ(form.gridSlotCount(), 10);
        EXPECT_EQ(form.windowTitle(), "Brisela Jukebox: 95 albums loaded.");
        EXPECT_EQ(form.albumx, 10);
        expectPage(shelf, 0, 0, 95);
        for (const Step& step : steps) {
            if (step.stopAtEnd != stopAtEnd)
                continue;
            SCOPED_TRACE(testing::Message() << "albumx " << step.albumxBefore << (step.arrow == Next ? " next" : " previous"));
            form.albumx = step.albumxBefore;
            const QStringList before = shelf.names();
            form.setWindowTitle("left alone");
            if (step.arrow == Next)
                form.Image4_Click();
            else
                form.Image6_Click();
            EXPECT_EQ(form.albumx, step.albumxAfter);
            if (step.first < 0) {
                EXPECT_EQ(shelf.names(), before);
                EXPECT_EQ(form.windowTitle(), "left alone");
            } else {
                expectPage(shelf, step.first, step.blanks, 95);
                EXPECT_EQ(form.windowTitle(), "Brisela Jukebox: 95 albums loaded.");
            }
        }
    }
}

// The list shrank under a grid built for more albums, as when albums are removed: the page
// repeats the list when wrapping, and a place before the start of the list wraps round
// like one past its end instead of showing a stale album.
TEST(Form1Pages, ShortListWrapsAndNegativePlacesWrapLikePositiveOnes)
{
    TenSlotShelf shelf(10, false);
    Form1& form = shelf.form();
    ASSERT_EQ(form.gridSlotCount(), 10);
    executeSql(shelf.catalogue(), "DELETE FROM songs WHERE Album NOT IN ('A00', 'A01', 'A02')");
    form.populate();
    form.albumx = 0;
    form.display();
    EXPECT_EQ(shelf.names(), (QStringList{"A00", "A01", "A02", "A00", "A01", "A02", "A00", "A01", "A02", "A00"}));
    EXPECT_EQ(form.albumx, 1);
    EXPECT_EQ(form.windowTitle(), "Brisela Jukebox: 3 albums loaded.");

    // Two pages back from 1 is -19; two turns of the list bring it only to -13.
    form.Image6_Click();
    const QStringList fromNegative = shelf.names();
    EXPECT_EQ(fromNegative, (QStringList{"A02", "A00", "A01", "A02", "A00", "A01", "A02", "A00", "A01", "A02"}));

    struct Case {
        int negative, positive;
    };
    for (const Case& c : {Case{-13, 2}, Case{-1, 2}, Case{-3, 0}, Case{-32767, 2}}) {
        SCOPED_TRACE(c.negative);
        form.albumx = c.positive;
        form.display();
        const QStringList expected = shelf.names();
        const QStringList expectedIds = shelf.ids();
        form.albumx = c.negative;
        form.display();
        EXPECT_EQ(shelf.names(), expected);
        EXPECT_EQ(shelf.ids(), expectedIds);
        EXPECT_FALSE(shelf.ids().contains(""));
    }
}

// Which picture a cover slot shows, and which one the open album shows beside the track list.
enum class Shows { OwnCover, NoCoverPicture, CaseFile };

struct CoverCase {
    const char* album;
    const char* picture;        // the album's Picture field
    QStringList files;          // cover files made for it; those marked with "!" hold no picture
    Shows slot;
    Shows opened;
};

struct CoverConfig {
    const char* coverArtName;
    bool central; // the files go to the program's covers folder instead of the album folder
    std::vector<CoverCase> cases;
};

void checkShows(const Form1& form, const QPixmap& shown, Shows expected, const QColor& own)
{
    switch (expected) {
    case Shows::OwnCover:
        EXPECT_TRUE(sameColour(centreColour(shown), own)) << centreColour(shown).name().toStdString();
        break;
    case Shows::NoCoverPicture:
        EXPECT_EQ(shown.cacheKey(), form.Image20.cacheKey());
        break;
    case Shows::CaseFile:
        EXPECT_TRUE(sameColour(centreColour(shown), caseColour)) << centreColour(shown).name().toStdString();
        break;
    }
}

TEST(Form1Pages, CoverRules)
{
    using S = Shows;
    const std::vector<CoverConfig> configs = {
        {"Default", false, {
             {"Own picture", "front.jpg", {"front.jpg"}, S::OwnCover, S::OwnCover},
             {"Picture named without extension", "cover", {"cover"}, S::OwnCover, S::OwnCover},
             {"Empty picture", "", {"front.jpg"}, S::NoCoverPicture, S::NoCoverPicture},
             {"Missing picture", "gone.jpg", {"front.jpg"}, S::NoCoverPicture, S::NoCoverPicture},
             {"Corrupt picture", "bad.jpg", {"!bad.jpg"}, S::NoCoverPicture, S::NoCoverPicture},
             {"Picture names a folder", "sub", {}, S::NoCoverPicture, S::NoCoverPicture},
         }},
        {"folder.jpg", false, {
             {"Fixed name present", "front.jpg", {"folder.jpg"}, S::OwnCover, S::NoCoverPicture},
             {"Fixed name missing", "front.jpg", {"front.jpg"}, S::CaseFile, S::OwnCover},
             {"Fixed name present but no picture", "", {"folder.jpg"}, S::NoCoverPicture, S::NoCoverPicture},
             {"Fixed name corrupt", "front.jpg", {"!folder.jpg", "front.jpg"}, S::NoCoverPicture, S::OwnCover},
         }},
        // Only "Default" exactly means the Picture field; any other spelling is a file name.
        {"default", false, {
             {"Lower-case default", "front.jpg", {"front.jpg"}, S::CaseFile, S::OwnCover},
         }},
        {"Default", true, {
             {"Central cover", "central one.jpg", {"central one.jpg"}, S::OwnCover, S::OwnCover},
             {"Central, empty picture", "", {"central two.jpg"}, S::NoCoverPicture, S::NoCoverPicture},
             {"Central, missing file", "central three.jpg", {}, S::NoCoverPicture, S::NoCoverPicture},
             {"Central, corrupt file", "central four.jpg", {"!central four.jpg"}, S::NoCoverPicture, S::NoCoverPicture},
         }},
        {"folder.jpg", true, {
             {"Central wins over the fixed name", "central five.jpg", {"central five.jpg"}, S::OwnCover, S::OwnCover},
         }},
    };
    for (const CoverConfig& config : configs) {
        SCOPED_TRACE(testing::Message() << config.coverArtName << (config.central ? ", central" : ""));
        AlbumShelf shelf;
        shelf.setting("Display", "Cover Art Name", config.coverArtName);
        shelf.setting("Program", "Store Images Centrally", config.central ? "True" : "False");
        shelf.setting("Display", "Autoplay on Click", "False");
        const QString centralFolder = shelf.env.program() + "/files/covers/";
        for (size_t n = 0; n < config.cases.size(); ++n) {
            const CoverCase& c = config.cases[n];
            const QString folder = shelf.folderOf(c.album);
            QDir().mkpath(folder + "sub");
            for (QString file : c.files) {
                const bool bad = file.startsWith('!');
                if (bad)
                    file = file.mid(1);
                const QString path = (config.central ? centralFolder : folder) + file;
                if (bad)
                    writeFile(path, "this is no picture");
                else
                    writeCover(path, colourOf(int(n)));
            }
            shelf.addRecord(folder, c.album, c.picture);
        }
        Form1& form = shelf.start();
        for (size_t n = 0; n < config.cases.size(); ++n) {
            const CoverCase& c = config.cases[n];
            SCOPED_TRACE(c.album);
            const int slot = shelf.slotOf(c.album);
            ASSERT_GE(slot, 0);
            checkShows(form, form.Image1[size_t(slot)]->picture(), c.slot, colourOf(int(n)));
            form.albumselect(slot);
            checkShows(form, form.Image2->picture(), c.opened, colourOf(int(n)));
        }
    }
}

// A cover that stops being readable after a page showed it: the slot shows the no-cover
// picture on the next fill, not the picture it showed before.
TEST(Form1Pages, CoverThatBreaksIsNotReplacedByTheSlotsEarlierPicture)
{
    AlbumShelf shelf;
    shelf.addAlbum("First", colourOf(1));
    shelf.addAlbum("Second", colourOf(2));
    Form1& form = shelf.start();
    ASSERT_TRUE(sameColour(centreColour(form.Image1[0]->picture()), colourOf(1)));

    writeFile(shelf.folderOf("First") + "front.jpg", "broken by a disk error");
    form.albumx = 0;
    form.display();
    EXPECT_EQ(form.Image1[0]->picture().cacheKey(), form.Image20.cacheKey());

    // The album's record now names a file that was never there; then a good one again.
    writeCover(shelf.folderOf("First") + "front.jpg", colourOf(3));
    executeSql(shelf.catalogue(), "UPDATE songs SET Picture = 'elsewhere.jpg' WHERE Album = 'First'");
    form.albumx = 0;
    form.display();
    EXPECT_EQ(form.Image1[0]->picture().cacheKey(), form.Image20.cacheKey());
    executeSql(shelf.catalogue(), "UPDATE songs SET Picture = 'front.jpg' WHERE Album = 'First'");
    form.albumx = 0;
    form.display();
    EXPECT_TRUE(sameColour(centreColour(form.Image1[0]->picture()), colourOf(3)));
}

// The grid decodes each cover file once: paging away and back, and rebuilding the grid, reuse it.
TEST(Form1Pages, PagingBackAndRebuildingDecodeNoCoverAgain)
{
    TenSlotShelf shelf(25, false);
    Form1& form = shelf.form();
    const int firstPage = form.covers.decodes();
    EXPECT_EQ(firstPage, 10);
    form.Image4_Click();
    form.Image4_Click();
    EXPECT_EQ(form.covers.decodes(), 25);
    form.Image6_Click();
    form.Image6_Click();
    form.unloader();
    EXPECT_EQ(form.covers.decodes(), 25);
    expectPage(shelf, 0, 0, 25);
}

// Genre labels show each album's genre, "---" for none; hidden ones keep their text, except that
// blank slots past the end are emptied all the same.
TEST(Form1Pages, GenreLabels)
{
    for (const bool showGenres : {true, false}) {
        SCOPED_TRACE(showGenres ? "shown" : "hidden");
        AlbumShelf shelf;
        shelf.setting("Genres", "Show Genres", showGenres ? "True" : "False");
        shelf.setting("Display", "Scroll Covers Z-A", "True");
        shelf.addRecord(shelf.folderOf("A Jazz"), "A Jazz", "front.jpg", "Jazz");
        shelf.addRecord(shelf.folderOf("B Empty"), "B Empty", "front.jpg", "");
        shelf.addRecord(shelf.folderOf("C Null"), "C Null", "front.jpg");
        const int gone = shelf.addRecord(shelf.folderOf("D Gone"), "D Gone", "front.jpg", "Blues");
        Form1& form = shelf.start();
        auto genres = [&] {
            QStringList shown;
            for (int i = 0; i < form.gridSlotCount(); ++i)
                shown << form.lblgenre[size_t(i)]->text();
            return shown;
        };
        EXPECT_EQ(genres(), (showGenres ? QStringList{"Jazz", "---", "---", "Blues"} : QStringList{"---", "---", "---", "---"}));

        // The last album was deleted after the list was made: its slot shows no genre of another album.
        executeSql(shelf.catalogue(), QString("DELETE FROM songs WHERE ID = %1").arg(gone));
        form.albumx = 3;
        form.display();
        EXPECT_EQ(genres(), (QStringList{"---", "", "", ""}));
        EXPECT_EQ(shelf.names(), (QStringList{"D Gone", "", "", ""}));
    }
}

// The saved state says the program was closed in jukebox mode: the first fill after start-up
// switches back into it and uses the marker up, so later fills only set the caption.
TEST(Form1Pages, JukeboxMarkerIsConsumedByTheFirstFill)
{
    struct Case {
        const char* saved;
        bool jukebox;
    };
    for (const Case& c : {Case{"jukebox", true}, Case{"Jukebox", false}, Case{"jukebox ", false}, Case{"", false}}) {
        SCOPED_TRACE(testing::Message() << '"' << c.saved << '"');
        AlbumShelf shelf;
        for (int n = 0; n < 4; ++n)
            shelf.addAlbum(albumName(n), colourOf(n));
        executeSql(shelf.catalogue(), QString("UPDATE opts SET formcolor = %1").arg(sqlLiteral(QString(c.saved))));
        Form1& form = shelf.start();
        EXPECT_EQ(form.jukeboxon, c.jukebox);
        EXPECT_EQ(form.Text14.Text(), c.jukebox ? QString() : QString(c.saved));
        EXPECT_EQ(form.windowTitle(), "Brisela Jukebox: 4 albums loaded.");
        EXPECT_EQ(shelf.names(), (QStringList{"A00", "A01", "A02", "A03"}));

        // Out of jukebox mode again: a later fill does not go back into it.
        form.jukeboxon = false;
        form.setWindowTitle("old");
        form.albumx = 0;
        form.display();
        EXPECT_FALSE(form.jukeboxon);
        EXPECT_EQ(form.windowTitle(), "Brisela Jukebox: 4 albums loaded.");
    }
}

// The fill that uses the marker up leaves the caption alone; in playlist mode no fill touches it.
TEST(Form1Pages, CaptionIsLeftAloneByTheMarkersFillAndInPlaylistMode)
{
    AlbumShelf shelf;
    shelf.addAlbum("Only", colourOf(0));
    Form1& form = shelf.start();

    form.jukeboxon = true; // already in jukebox mode, so the switch has nothing to rebuild
    form.Text14.setText("jukebox");
    form.setWindowTitle("before");
    form.albumx = 0;
    form.display();
    EXPECT_EQ(form.Text14.Text(), "");
    EXPECT_EQ(form.windowTitle(), "before");
    form.display();
    EXPECT_EQ(form.windowTitle(), "Brisela Jukebox: 1 albums loaded.");

    form.modefave = true;
    form.setWindowTitle("Playlist: Road trip");
    form.display();
    form.Image4_Click();
    form.Image6_Click();
    EXPECT_EQ(form.windowTitle(), "Playlist: Road trip");
}

} // namespace
