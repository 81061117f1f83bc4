// Ripping and cataloguing from the ripping screen, end to end: the built ripping control writes the
// tracks of a disc image, the album gets its record in the real catalogue and the grid shows it.
#include "tests/jukebox/ripping/ui/ripping_screen.h"

#include <QFileInfo>
#include <taglib/fileref.h>
#include <taglib/tag.h>

namespace {

const QString catalogued = QStringLiteral("Track(s) successfully ripped and catalogued...");

struct RipTest : RippingScreenTest {
    // Opens the screen without a connection, so Rip is open at once with the placeholder titles.
    Quarip& openOffline()
    {
        shelf.env.setEnv("BRISELA_ONLINE", "0");
        Quarip& screen = openRipper();
        EXPECT_TRUE(screen.cmdRip->isEnabled());
        shelf.env.dialogs.shown.clear();
        return screen;
    }

    // Clicks Rip ! and waits, bounded, until the screen has gone.
    bool ripToTheEnd(Quarip& screen)
    {
        QPointer<Quarip> watched(&screen);
        click(screen.cmdRip);
        return waitFor([&] { return watched.isNull(); }, 60000);
    }

    // A click on the check box of the row (from 0).
    static void toggleCheck(Quarip& screen, int row)
    {
        const QRect box = screen.lvwTracks->visualItemRect(screen.lvwTracks->topLevelItem(row));
        QTest::mouseClick(screen.lvwTracks->viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
    }

    static QStringList entries(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    // The file's tag as "title|artist|album|track|genre" and its length in milliseconds.
    static std::pair<QString, int> tagOf(const QString& path)
    {
        TagLib::FileRef file(QFile::encodeName(path).constData());
        if (file.isNull() || !file.tag() || !file.audioProperties())
            return {"unreadable", 0};
        const TagLib::Tag& tag = *file.tag();
        auto text = [](const TagLib::String& s) { return QString::fromStdString(s.to8Bit(true)); };
        return {QStringList{text(tag.title()), text(tag.artist()), text(tag.album()), QString::number(tag.track()),
                            text(tag.genre())}
                    .join('|'),
                file.audioProperties()->lengthInMilliseconds()};
    }
};

TEST_F(RipTest, RipsTheAudioTracksUnderCleanNamesAndCataloguesTheAlbumThatThenPlays)
{
    insertDisc();
    const QByteArray longTitle(300, 'x');
    serve({{knownDiscReplies(toneDiscEntry("Guns <N> Roses / Live: 1991?", {"Intro?", longTitle, "Data"}))}});
    Quarip& screen = openRipper();
    ASSERT_TRUE(lookupEnded(screen));
    ASSERT_EQ(screen.Label4->text(), "Ready");
    shelf.env.dialogs.shown.clear();
    screen.txtyear->setFocus();
    QTest::keyClicks(screen.txtyear, "1991");

    // All three rows are checked: the data track is passed over.
    QPointer<Quarip> watched(&screen);
    click(screen.cmdRip);
    EXPECT_FALSE(screen.cmdRip->isEnabled());
    EXPECT_FALSE(screen.Command1->isEnabled());
    EXPECT_EQ(screen.Text2->text(), "Guns -N- Roses");
    EXPECT_EQ(screen.Text1->text(), "Live- 1991");
    EXPECT_EQ(screen.prgtotal->max(), 2);
    ASSERT_TRUE(waitFor([&] { return watched.isNull(); }, 60000)) << boxes().join(" | ").toStdString();

    EXPECT_EQ(boxes(), QStringList({catalogued}));
    EXPECT_EQ(shelf.env.dialogs.shown.at(0).buttons, dialogs::Information);
    const QString folder = shelf.library() + "/Guns -N- Roses - Live- 1991";
    const QString shortened = "02.  " + QString(255 - 9, 'x') + ".mp3";
    ASSERT_EQ(entries(folder), QStringList({"01.  Intro.mp3", shortened}));
    const auto [firstTag, firstLength] = tagOf(folder + "/01.  Intro.mp3");
    EXPECT_EQ(firstTag, "Intro|Guns -N- Roses|Live- 1991|1|Rock/Pop");
    EXPECT_NEAR(firstLength, 2000, 100);
    const auto [secondTag, secondLength] = tagOf(folder + "/" + shortened);
    EXPECT_EQ(secondTag, QString(longTitle) + "|Guns -N- Roses|Live- 1991|2|Rock/Pop");
    EXPECT_NEAR(secondLength, 1000, 100);

    EXPECT_EQ(queryColumn(shelf.catalogue(), "SELECT Path || '|' || Album || '|' || Artist || '|' || Track FROM songs "
                                             "WHERE Album LIKE 'Guns%'"),
              QStringList({folder + "/|Guns -N- Roses - Live- 1991|Guns -N- Roses|Rock/Pop"}));
    // The grid shows the new album, and a click on its cover plays its first track.
    const int slot = shelf.slotOf("Guns -N- Roses - Live- 1991");
    ASSERT_GE(slot, 0) << shelf.names().join(", ").toStdString();
    Form1& main = shelf.form();
    click(main.Image1[size_t(slot)]);
    EXPECT_EQ(shelf.engine().calls.last(), "start " + folder + "/01.  Intro.mp3");
}

TEST_F(RipTest, ANestedLibraryRefusesANameThatLeavesTheRootAndRipsIntoTheArtistsFolder)
{
    shelf.setting("Program", "Nested", "True");
    insertDisc();
    Quarip& screen = openOffline();
    type(screen.Text2, "..");
    click(screen.cmdRip);
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_TRUE(boxes().at(0).startsWith("The artist and album names cannot name a folder"));
    EXPECT_EQ(entries(shelf.library()), QStringList({"Alpha", "Beta"}));
    EXPECT_TRUE(screen.cmdRip->isEnabled());
    shelf.env.dialogs.shown.clear();

    // Rock''n: the names keep the doubled apostrophe, the catalogue has it single.
    type(screen.Text2, "Rock''n");
    // Only the second track, as WMA.
    click(screen.Command2);
    toggleCheck(screen, 1);
    ASSERT_EQ(screen.lvwTracks->topLevelItem(1)->checkState(0), Qt::Checked);
    screen.cboConvertTo->setFocus();
    QTest::keyClick(screen.cboConvertTo, Qt::Key_Down);
    ASSERT_EQ(screen.cboConvertTo->currentText(), "WMA");
    EXPECT_TRUE(screen.froToWMA->isVisible());
    ASSERT_TRUE(ripToTheEnd(screen)) << boxes().join(" | ").toStdString();

    EXPECT_EQ(boxes(), QStringList({catalogued}));
    const QString folder = shelf.library() + "/Rock''n/Unknown Album";
    EXPECT_EQ(entries(folder), QStringList({"02.  Track 2.wma"}));
    EXPECT_EQ(tagOf(folder + "/02.  Track 2.wma").first, "Track 2|Rock''n|Unknown Album|2|Rock/Pop");
    EXPECT_EQ(queryColumn(shelf.catalogue(), "SELECT Path || '|' || Album || '|' || Artist FROM songs WHERE ID > 2"),
              QStringList({folder + "/|Rock'n - Unknown Album|Rock'n"}));
}

// A long first track, so that the rip is still running when the user acts.
const DiscImageSpec LongDisc{{30 * FramesPerSecond, FramesPerSecond}};

TEST_F(RipTest, StopLeavesNoFileNoRecordAndTheRipCanStartAgain)
{
    insertDisc(LongDisc);
    Quarip& screen = openOffline();
    const int before = queryValue(shelf.catalogue(), "SELECT count(*) FROM songs").toInt();
    click(screen.cmdRip);
    EXPECT_EQ(screen.lvwTracks->topLevelItem(0)->text(Quarip::StateColumn), "Ripping...");
    EXPECT_EQ(screen.Label4->text(), "Ripping:01.  Track 1...");
    click(screen.cmdStop);
    ASSERT_TRUE(waitFor([&] { return !boxes().isEmpty(); }, 10000));
    EXPECT_EQ(boxes(), QStringList({"Stopped."}));
    EXPECT_EQ(screen.Label4->text(), "Stopped.");
    const QString folder = shelf.library() + "/Unknown Artist - Unknown Album";
    EXPECT_TRUE(entries(folder).isEmpty()) << entries(folder).join(", ").toStdString();
    EXPECT_EQ(queryValue(shelf.catalogue(), "SELECT count(*) FROM songs").toInt(), before);
    EXPECT_TRUE(screen.cmdRip->isEnabled());
    EXPECT_TRUE(screen.Command1->isEnabled());

    // Closing during the next rip stops it too, and catalogues nothing.
    QPointer<Quarip> watched(&screen);
    click(screen.cmdRip);
    EXPECT_FALSE(screen.cmdRip->isEnabled());
    screen.close();
    ASSERT_TRUE(waitFor([&] { return watched.isNull(); }, 4000));
    runEventLoopFor(300);
    EXPECT_TRUE(entries(folder).isEmpty()) << entries(folder).join(", ").toStdString();
    EXPECT_EQ(queryValue(shelf.catalogue(), "SELECT count(*) FROM songs").toInt(), before);
}

TEST_F(RipTest, NothingIsMadeWithoutACheckedTrackOrWhenTheDiscHasGone)
{
    insertDisc();
    Quarip& screen = openOffline();
    // The data track alone cannot be ripped.
    click(screen.Command2);
    toggleCheck(screen, 2);
    ASSERT_EQ(screen.lvwTracks->topLevelItem(2)->checkState(0), Qt::Checked);
    click(screen.cmdRip);
    EXPECT_EQ(boxes(), QStringList({"No Tracks are selected!"}));
    shelf.env.dialogs.shown.clear();

    click(screen.Command1);
    shelf.env.dialogs.shown.clear();
    click(screen.cmdOpenCD);
    click(screen.cmdRip);
    EXPECT_EQ(boxes(),
              QStringList({"It looks like this CD is no longer present - please hit Refresh to get new data."}));
    EXPECT_EQ(entries(shelf.library()), QStringList({"Alpha", "Beta"}));
    EXPECT_EQ(queryValue(shelf.catalogue(), "SELECT count(*) FROM songs").toInt(), 2);
}

} // namespace
