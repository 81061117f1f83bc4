// Ripping and cataloguing from the ripping screen, end to end: the built ripping control writes the
// tracks of a disc image, the album gets its record in the real catalogue and the grid shows it.
#include "tests/jukebox/ripping/ui/ripping_screen.h"

#include "jukebox/ripping/folder_lock.h"
#include "platform/dialogs/ui/qt_dialogs.h"
#include "tests/jukebox/ripping/other_rip.h"
#include "tests/support/killed_save.h"
#include "tests/support/modal_box.h"
#include "tests/support/unwritable_folder.h"

#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QScopeGuard>
#include <atomic>
#include <set>
#include <taglib/fileref.h>
#include <taglib/mpegfile.h>
#include <taglib/mpegheader.h>
#include <taglib/tag.h>
#include <taglib/tpropertymap.h>

namespace {

const QString catalogued = QStringLiteral("Track(s) successfully ripped and catalogued...");
const QString nameTaken =
    QStringLiteral("Brisela already has an album with this name listed!  Please choose a different name.");

QString replaceQuestion(const QString& folder, int files, const QString& first)
{
    return QString("The folder \"%1\" already holds %2 file(s) of the names this rip writes, the first being "
                   "\"%3\".  Replace them?")
        .arg(folder)
        .arg(files)
        .arg(first);
}

// The replies of a server that does not know the disc.
const std::vector<QByteArray> unknownDisc{Greeting, HelloReply, "202 No match for disc ID 1202f003.\r\n"};

constexpr int replaceButtons = dialogs::YesNo | dialogs::Question | dialogs::DefaultButton2;

// A server that says nothing, not even its greeting, until the test lets it go on with the script
// (or ten seconds have passed). `reached`, when given, tells that a client has connected: its lookup
// is then waiting.
LoopbackServer::Session heldBack(std::shared_ptr<std::atomic<bool>> go, const CddbScript& script,
                                 std::shared_ptr<std::atomic<bool>> reached = nullptr)
{
    return [go, script, reached](LoopbackConnection& peer) {
        if (reached)
            *reached = true;
        for (int waited = 0; waited < 10000 && !*go; waited += 10)
            peer.pause(10);
        cddbSession(script)(peer);
    };
}

// What LAME wrote of its settings into an MP3 stream: the first frame's tag ("Info" at a constant
// rate, "Xing" at a variable one) with the method and quality it records, and the bit rates of
// the audio frames after it.
struct LameStream {
    QByteArray tag;
    int method = -1;      // 1: constant; 4: variable (LAME's default method)
    int vbrQuality = -1;  // the quality (0 best to 9) of a variable rate
    std::set<int> kbps;   // of the audio frames
};

LameStream lameStream(const QString& path)
{
    LameStream stream;
    TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
    const long first = file.isValid() ? file.firstFrameOffset() : -1;
    if (first < 0)
        return stream;
    file.seek(first);
    const TagLib::ByteVector frame = file.readBlock(400);
    // At 44.1 kHz stereo the tag follows the four header bytes and 32 of side information.
    stream.tag = QByteArray(frame.mid(36, 4).data(), 4);
    const unsigned flags = frame.toUInt(40, true);
    unsigned at = 44 + (flags & 1 ? 4 : 0) + (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0);
    if (flags & 8) {
        // LAME records 100 - 10 x quality - its algorithm's quality (0 to 9).
        stream.vbrQuality = (100 - int(frame.toUInt(at, true))) / 10;
        at += 4;
    }
    // LAME's extension: nine bytes of encoder name, then the tag revision and the method.
    stream.method = static_cast<unsigned char>(frame.at(at + 9)) & 0x0F;
    const TagLib::MPEG::Header tagFrame(&file, first, false);
    for (long next = file.nextFrameOffset(first + tagFrame.frameLength()); next >= 0;) {
        const TagLib::MPEG::Header header(&file, next, false);
        if (!header.isValid() || header.frameLength() <= 0)
            break;
        stream.kbps.insert(header.bitrate());
        next = file.nextFrameOffset(next + header.frameLength());
    }
    return stream;
}

// How many pixels of the area differ between two pictures of the same size.
int pixelsDiffering(const QImage& one, const QImage& other, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += one.pixel(x, y) != other.pixel(x, y);
    return count;
}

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

    // Steps the list to the item with the arrow keys, as a user would.
    static void pick(QComboBox* list, const QString& item)
    {
        const int target = list->findText(item);
        ASSERT_GE(target, 0) << item.toStdString();
        list->setFocus();
        for (int step = 0; step < list->count() && list->currentIndex() != target; ++step)
            QTest::keyClick(list, target > list->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(list->currentText(), item);
    }

    static QStringList entries(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    void ripTwoDiscsUnderOneName(const QString& typedArtist, const QString& folder);

    // Clicks Rip ! with the real message boxes and presses the key on the first box that opens;
    // that box's text, or the empty text when none opened.
    QString clickRipAndPress(Quarip& screen, Qt::Key key)
    {
        dialogs::QtDialogs real;
        dialogs::install(&real);
        QString text;
        ModalBoxAnswer answer([&](QWidget* box) {
            if (auto* message = qobject_cast<QMessageBox*>(box))
                text = message->text();
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key);
        });
        click(screen.cmdRip);
        dialogs::install(&shelf.env.dialogs);
        return text;
    }

    // Every cover of the grid's first page, clicked with the mouse, opens a folder of its own.
    void expectEveryCoverOpensItsFolder()
    {
        Form1& main = shelf.form();
        QSet<QString> opened;
        for (size_t slot = 0; slot < main.Image1.size(); ++slot) {
            if (main.Label5[slot]->text().isEmpty())
                continue;
            click(main.Image1[slot]);
            opened.insert(main.bText15);
        }
        const QStringList paths = queryColumn(shelf.catalogue(), "SELECT Path FROM songs");
        EXPECT_EQ(opened, QSet<QString>(paths.begin(), paths.end()));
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

// An album that sorts first moves every other one a slot on. While the box after the rip is up
// (a real one, in its own event loop), the grid is painted as it is once the box has gone: the
// slots the rebuild took away draw no caption under the new ones.
TEST_F(RipTest, TheGridBehindTheBoxAfterARipShowsOneCaptionPerSlot)
{
    insertDisc();
    Quarip& screen = openOffline();
    type(screen.Text2, "Aardvark");
    Form1& main = shelf.form();
    dialogs::QtDialogs real;
    dialogs::install(&real);
    QImage behindTheBox;
    QStringList namesBehindTheBox;
    ModalBoxAnswer answer([&](QWidget* box) {
        behindTheBox = main.albumframe->grab().toImage();
        namesBehindTheBox = shelf.names();
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
    });
    const bool ripped = ripToTheEnd(screen);
    dialogs::install(&shelf.env.dialogs);
    ASSERT_TRUE(ripped);
    ASSERT_TRUE(answer.shown);
    ASSERT_EQ(namesBehindTheBox, QStringList({"Aardvark - Unknown Album", "Alpha", "Beta"}));

    const QImage settled = main.albumframe->grab().toImage();
    ASSERT_EQ(behindTheBox.size(), settled.size());
    for (int slot = 0; slot < main.gridSlotCount(); ++slot)
        EXPECT_EQ(pixelsDiffering(behindTheBox, settled, main.Label1[size_t(slot)]->geometry()), 0)
            << "the caption of " << namesBehindTheBox[slot].toStdString();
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

// The year, the album kind and the MP3 settings as the screen takes them, found again in the files
// (tags, LAME's header, the frames' bit rates), the rows' states on the way, and the box at the end.
TEST_F(RipTest, TheYearTheAlbumKindAndTheMp3SettingsReachTheFiles)
{
    insertDisc();
    const QStringList bothRipped{"1 Ripping...", "2 Ripping...", "1 Done", "2 Done"};
    const struct {
        const char* artist; // names the album folder
        QString year;
        bool compilation;   // "Multi-artist compilation"
        bool variable;      // the VBR box
        QString kbps, maxKbps, quality;
        bool folderTaken;   // a file stands where the album folder goes
        // What comes of it.
        QStringList states; // each change of a row's state, "row state"
        QString box;        // the start of the one message
        int buttons;
        QString date, compilationFlag;
        QByteArray lameTag;
        int method;
        int vbrQuality;     // -1: not looked at
        std::set<int> kbpsSeen;
    } cases[] = {
        {"Constant", "1991", false, false, "128", "160", "middle", false, bothRipped, catalogued,
         dialogs::Information, "1991", "", "Info", 1, -1, {128}},
        {"Variable", "", true, true, "320", "96", "pretty high", false, bothRipped, catalogued, dialogs::Information,
         "", "1", "Xing", 4, 1, {}},
        {"Taken", "2001", false, false, "128", "160", "middle", true, {},
         ripping::folderNotMadeText(shelf.library() + "/Taken - Unknown Album", "Not a directory"),
         dialogs::Exclamation, "", "", "", -1, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.artist);
        const QString folder = shelf.library() + "/" + c.artist + " - Unknown Album";
        if (c.folderTaken)
            writeFile(folder, "not a folder");
        Quarip& screen = openOffline();
        type(screen.Text2, c.artist);
        if (!c.year.isEmpty())
            type(screen.txtyear, c.year);
        ASSERT_EQ(screen.txtyear->text(), c.year);
        pick(screen.Combo1, c.compilation ? "Multi-artist compilation" : "Standard Album");
        if (screen.chkMP3VBR->isChecked() != c.variable)
            click(screen.chkMP3VBR);
        pick(screen.cboMP3Bit, c.kbps);
        pick(screen.cboMP3VBRBit, c.maxKbps);
        pick(screen.cboQualityMP3, c.quality);

        // A row's other changes (its title, its check box closed during the rip) are no change of state.
        QStringList states;
        QStringList shown = column(screen, Quarip::StateColumn);
        QObject::connect(screen.lvwTracks->model(), &QAbstractItemModel::dataChanged, &screen,
                         [&](const QModelIndex& from, const QModelIndex& to) {
                             for (int row = from.row(); row <= to.row(); ++row) {
                                 const QString state = screen.lvwTracks->topLevelItem(row)->text(Quarip::StateColumn);
                                 if (state != shown[row])
                                     states << QString("%1 %2").arg(row + 1).arg(state);
                                 shown[row] = state;
                             }
                         });
        QPointer<Quarip> watched(&screen);
        click(screen.cmdRip);
        ASSERT_TRUE(waitFor([&] { return !boxes().isEmpty(); }, 60000));
        EXPECT_EQ(states, c.states);
        ASSERT_EQ(boxes().size(), 1) << boxes().join(" | ").toStdString();
        EXPECT_TRUE(boxes().at(0).startsWith(c.box)) << boxes().at(0).toStdString();
        EXPECT_EQ(shelf.env.dialogs.shown.at(0).buttons, c.buttons);
        if (c.folderTaken) {
            EXPECT_TRUE(screen.cmdRip->isEnabled());
            EXPECT_TRUE(QFileInfo(folder).isFile());
            screen.close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            continue;
        }
        ASSERT_TRUE(waitFor([&] { return watched.isNull(); }, 4000));
        ASSERT_EQ(entries(folder), QStringList({"01.  Track 1.mp3", "02.  Track 2.mp3"}));
        for (const QString& name : entries(folder)) {
            SCOPED_TRACE(name.toStdString());
            const QString path = folder + "/" + name;
            TagLib::FileRef file(QFile::encodeName(path).constData());
            ASSERT_FALSE(file.isNull());
            const TagLib::PropertyMap tags = file.file()->properties();
            const auto tag = [&tags](const char* key) {
                return tags.contains(key) ? QString::fromStdString(tags[key].toString().to8Bit(true)) : QString();
            };
            EXPECT_EQ(tag("DATE"), c.date);
            EXPECT_EQ(tag("COMPILATION"), c.compilationFlag);
            const LameStream stream = lameStream(path);
            EXPECT_EQ(stream.tag, c.lameTag);
            EXPECT_EQ(stream.method, c.method);
            if (c.vbrQuality >= 0)
                EXPECT_EQ(stream.vbrQuality, c.vbrQuality);
            ASSERT_FALSE(stream.kbps.empty());
            if (c.variable)
                EXPECT_LE(*stream.kbps.rbegin(), c.maxKbps.toInt());
            else
                EXPECT_EQ(stream.kbps, c.kbpsSeen);
        }
    }
}

// The same disc ripped again under the same names lands in the folder the catalogue holds, which
// keeps its one record (a relative one too): the grid shows the album once. Another format shares
// no file name with the earlier rip and asks nothing; the same format asks before it replaces.
TEST_F(RipTest, RippingAnAlbumAgainKeepsItsOneRecord)
{
    insertDisc();
    const QString album = "Unknown Artist - Unknown Album";
    const QString relative = "\\" + album + "/";
    const auto records = [&] {
        return queryColumn(shelf.catalogue(), "SELECT Path FROM songs WHERE Album = '" + album + "'");
    };
    const struct {
        const char* format;
        bool storedRelative; // the record holds the folder relative to the music folder
        QStringList boxes;
    } rips[] = {
        {"MP3", false, {catalogued}},
        {"WMA", false, {catalogued}},
        {"MP3", true, {replaceQuestion(shelf.library() + "/" + album, 2, "01.  Track 1.mp3"), catalogued}},
    };
    for (const auto& rip : rips) {
        SCOPED_TRACE(rip.format);
        if (rip.storedRelative)
            ASSERT_TRUE(executeSql(shelf.catalogue(),
                                   "UPDATE songs SET Path = '" + relative + "' WHERE Album = '" + album + "'"));
        Quarip& screen = openOffline();
        pick(screen.cboConvertTo, rip.format);
        shelf.env.dialogs.answers = {dialogs::Yes};
        ASSERT_TRUE(ripToTheEnd(screen)) << boxes().join(" | ").toStdString();
        EXPECT_EQ(boxes(), rip.boxes);
        EXPECT_EQ(records(), QStringList({rip.storedRelative ? relative : shelf.library() + "/" + album + "/"}));
        EXPECT_EQ(shelf.names().count(album), 1) << shelf.names().join(", ").toStdString();
    }
    EXPECT_EQ(entries(shelf.library() + "/" + album),
              QStringList({"01.  Track 1.mp3", "01.  Track 1.wma", "02.  Track 2.mp3", "02.  Track 2.wma"}));
}

// Two discs that the server does not know, of other tables of contents, typed the same names: the
// second goes into the first's folder only when the user agrees to replace its tracks.
void RipTest::ripTwoDiscsUnderOneName(const QString& typedArtist, const QString& folder)
{
    serve({{unknownDisc}, {unknownDisc}});
    const QStringList tracks{"01.  Track 1.mp3", "02.  Track 2.mp3"};
    const auto openFor = [&](const DiscImageSpec& disc, const QString& name) -> Quarip& {
        insertDisc(disc, name);
        Quarip& screen = openRipper();
        EXPECT_TRUE(lookupEnded(screen));
        EXPECT_EQ(screen.Label4->text(), "CD Data not found");
        if (!typedArtist.isEmpty())
            type(screen.Text2, typedArtist);
        shelf.env.dialogs.shown.clear();
        return screen;
    };

    Quarip& first = openFor(ToneDisc, "first");
    ASSERT_TRUE(ripToTheEnd(first)) << boxes().join(" | ").toStdString();
    ASSERT_EQ(boxes(), QStringList({catalogued}));
    ASSERT_EQ(entries(folder), tracks);
    const QByteArray firstDiscTrack1 = readFile(folder + "/" + tracks[0]);
    const QByteArray firstDiscTrack2 = readFile(folder + "/" + tracks[1]);
    const QStringList catalogue = records();

    Quarip& second = openFor({{FramesPerSecond, 3 * FramesPerSecond}, FramesPerSecond}, "second");
    // Return straight away keeps them: the question's default is No.
    EXPECT_EQ(clickRipAndPress(second, Qt::Key_Return), replaceQuestion(folder, 2, tracks[0]));
    runEventLoopFor(500);
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(" | ").toStdString();
    EXPECT_EQ(entries(folder), tracks);
    EXPECT_EQ(readFile(folder + "/" + tracks[0]), firstDiscTrack1);
    EXPECT_EQ(readFile(folder + "/" + tracks[1]), firstDiscTrack2);
    EXPECT_EQ(records(), catalogue);
    // Nothing started: the names can be changed and the rip started again.
    ASSERT_EQ(loadedScreen(), &second);
    EXPECT_EQ(column(second, Quarip::StateColumn), QStringList({"Ready", "Ready", "Ready"}));
    EXPECT_EQ(second.Label4->text(), "CD Data not found");
    EXPECT_TRUE(second.cmdRip->isEnabled());
    EXPECT_TRUE(second.Command1->isEnabled());
    EXPECT_TRUE(second.Text1->isEnabled() && !second.Text1->isReadOnly());
    EXPECT_TRUE(second.Text2->isEnabled() && !second.Text2->isReadOnly());

    shelf.env.dialogs.shown.clear();
    shelf.env.dialogs.answers = {dialogs::Yes};
    ASSERT_TRUE(ripToTheEnd(second)) << boxes().join(" | ").toStdString();
    EXPECT_EQ(boxes(), QStringList({replaceQuestion(folder, 2, tracks[0]), catalogued}));
    EXPECT_EQ(shelf.env.dialogs.shown.at(0).title, "Brisela");
    EXPECT_EQ(shelf.env.dialogs.shown.at(0).buttons, replaceButtons);
    EXPECT_EQ(entries(folder), tracks);
    EXPECT_NEAR(tagOf(folder + "/" + tracks[0]).second, 1000, 100);
    EXPECT_NEAR(tagOf(folder + "/" + tracks[1]).second, 3000, 100);
    EXPECT_EQ(records(), catalogue);
}

TEST_F(RipTest, ASecondDiscOfTheSameNamesReplacesTheFirstsTracksOnlyWhenTheUserAgrees)
{
    ripTwoDiscsUnderOneName("", shelf.library() + "/Unknown Artist - Unknown Album");
}

// The folder asked about is the one the rip writes to: under the artist's folder, by the cleaned names.
TEST_F(RipTest, ANestedLibraryAsksAboutTheAlbumFolderInTheArtistsFolder)
{
    shelf.setting("Program", "Nested", "True");
    ripTwoDiscsUnderOneName("AC/DC", shelf.library() + "/AC-DC/Unknown Album");
}

// The grid finds an album's record by its name: a rip under a name the catalogue holds for another
// folder would make an album that no cover opens. The same disc ripped again into its own folder
// keeps its name.
TEST_F(RipTest, ARipMayNotTakeANameCataloguedForAnotherFolder)
{
    insertDisc();
    const QString takenName = "Unknown Artist - Unknown Album";
    shelf.addAlbum("Elsewhere", colourOf(2));
    ASSERT_TRUE(
        executeSql(shelf.catalogue(), "UPDATE songs SET Album = '" + takenName + "' WHERE Album = 'Elsewhere'"));
    // A file of the name the rip would write waits in the folder the names give: the name is
    // refused before anything is asked about it.
    const QString defaultFolder = shelf.library() + "/" + takenName;
    writeFile(defaultFolder + "/01.  Track 1.mp3", "kept");

    Quarip& screen = openOffline();
    const QStringList catalogue = records();
    const QStringList library = entries(shelf.library());
    click(screen.cmdRip);
    runEventLoopFor(300);
    EXPECT_EQ(boxes(), QStringList({nameTaken}));
    EXPECT_EQ(entries(shelf.library()), library);
    EXPECT_EQ(readFile(defaultFolder + "/01.  Track 1.mp3"), "kept");
    EXPECT_EQ(records(), catalogue);
    ASSERT_EQ(loadedScreen(), &screen);
    EXPECT_TRUE(screen.cmdRip->isEnabled());
    EXPECT_TRUE(screen.Text1->isEnabled() && !screen.Text1->isReadOnly());

    // Another name is free; ripped again under it, the album stays the one record of its folder.
    const QString folder = shelf.library() + "/Unknown Artist - Second";
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "again" : "first");
        Quarip& ripper = again ? openOffline() : screen;
        type(ripper.Text1, "Second");
        shelf.env.dialogs.shown.clear();
        shelf.env.dialogs.answers = {dialogs::Yes};
        ASSERT_TRUE(ripToTheEnd(ripper)) << boxes().join(" | ").toStdString();
        EXPECT_EQ(boxes(), again ? QStringList({replaceQuestion(folder, 2, "01.  Track 1.mp3"), catalogued})
                                 : QStringList({catalogued}));
        EXPECT_EQ(records(), catalogue + QStringList({folder + "/|Unknown Artist - Second|Unknown Artist"}));
        expectEveryCoverOpensItsFolder();
    }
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

// After Refresh the rows have no titles until the lookup answers: Rip waits for it as it does for
// the first, and the rip writes the answer's titles.
TEST_F(RipTest, AfterRefreshRipWaitsForTheLookupAndWritesItsTitles)
{
    insertDisc();
    const auto go = std::make_shared<std::atomic<bool>>(false);
    const auto asked = std::make_shared<std::atomic<bool>>(false);
    server = std::make_unique<LoopbackServer>(std::vector<LoopbackServer::Session>{
        cddbSession({unknownDisc}),
        heldBack(go, {knownDiscReplies(toneDiscEntry("Late / Answer", {"Intro", "Out", "Data"}))}, asked)});
    pointAt(server->port());
    Quarip& screen = openRipper();
    ASSERT_TRUE(lookupEnded(screen));
    ASSERT_TRUE(screen.cmdRip->isEnabled());

    click(screen.Command1);
    EXPECT_EQ(column(screen, Quarip::TitleColumn), QStringList({"", "", ""}));
    EXPECT_FALSE(screen.cmdRip->isEnabled());
    // The user presses Rip from the event loop once the lookup waits for the server, which is let
    // go only after: the press lands inside that wait however the two are scheduled.
    bool pressed = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (pressed || !*asked)
            return;
        pressed = true;
        click(screen.cmdRip);
        EXPECT_TRUE(boxes().isEmpty()) << boxes().join(" | ").toStdString();
        EXPECT_EQ(entries(shelf.library()), QStringList({"Alpha", "Beta"}));
        *go = true;
    });
    user.start(10);
    ASSERT_TRUE(waitFor([&] { return pressed; }, 20000));
    user.stop();
    ASSERT_TRUE(lookupEnded(screen));
    EXPECT_EQ(screen.Label4->text(), "Ready");
    EXPECT_EQ(column(screen, Quarip::TitleColumn), QStringList({"Intro", "Out", "Data"}));
    ASSERT_TRUE(screen.cmdRip->isEnabled());
    ASSERT_TRUE(ripToTheEnd(screen)) << boxes().join(" | ").toStdString();
    EXPECT_EQ(boxes(), QStringList({catalogued}));
    EXPECT_EQ(entries(shelf.library() + "/Late - Answer"), QStringList({"01.  Intro.mp3", "02.  Out.mp3"}));
    expectEveryCoverOpensItsFolder();
}

// The poll gave up on a server that kept silent, and the rip started under names of the user's
// own. Neither the keys the user presses nor the server's answer, coming during the rip under a
// name the catalogue holds for another album, reaches the files or the record.
TEST_F(RipTest, AnEditOrAnAnswerDuringTheRipChangesNothingItWrites)
{
    insertDisc(LongDisc);
    ASSERT_TRUE(executeSql(shelf.catalogue(), "UPDATE songs SET Album = 'Late - Answer' WHERE Album = 'Alpha'"));
    const auto go = std::make_shared<std::atomic<bool>>(false);
    const auto asked = std::make_shared<std::atomic<bool>>(false);
    server = std::make_unique<LoopbackServer>(std::vector<LoopbackServer::Session>{
        heldBack(go, {knownDiscReplies(toneDiscEntry("Late / Answer", {"Intro", "Out"}))}, asked)});
    pointAt(server->port());
    // The user acts from the event loop once the screen is up and its lookup waits for the server,
    // so every step lands inside that wait however slowly either side is scheduled.
    QPointer<Quarip> watched;
    bool acted = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        Quarip* shown = loadedScreen();
        if (acted || !*asked || !shown || !shown->windowHandle() || !shown->windowHandle()->isExposed())
            return;
        acted = true;
        watched = shown;
        Quarip& screen = *shown;
        // Whatever is found wrong, the server is let go, so the lookup's wait ends.
        const auto letGo = qScopeGuard([&] { *go = true; });
        for (int tick = 0; tick < 6; ++tick)
            tickPoll(screen);
        ASSERT_EQ(screen.Label4->text(), "Did Not Connect to FreeDB!");
        ASSERT_TRUE(screen.cmdRip->isEnabled());
        type(screen.Text1, "Mine");
        shelf.env.dialogs.shown.clear();
        click(screen.cmdRip);
        for (QWidget* w : std::initializer_list<QWidget*>{screen.Text1, screen.Text2, screen.txtyear, screen.Combo1,
                                                          screen.Combo2, screen.Command2, screen.Command4,
                                                          screen.cboConvertTo, screen.cboMP3Bit})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        type(screen.Text1, "Typed later");
        toggleCheck(screen, 1);
        EXPECT_EQ(screen.Text1->text(), "Mine");
        EXPECT_EQ(screen.lvwTracks->topLevelItem(1)->checkState(0), Qt::Checked);
        // Placeholders, then the answer's two titles once the server speaks.
    });
    user.start(10);
    startShown();
    started = true;
    shelf.env.dialogs.shown.clear();
    ASSERT_TRUE(chooseOption("Rip CD to Brisela"));
    ASSERT_TRUE(waitFor([&] { return acted && (watched.isNull() || watched->List1.size() == 4); }, 20000));
    user.stop();
    if (watched) {
        EXPECT_EQ(watched->Text2->text(), "Unknown Artist");
        EXPECT_EQ(watched->Text1->text(), "Mine");
        EXPECT_EQ(column(*watched, Quarip::TitleColumn), QStringList({"Track 1", "Track 2"}));
    }
    ASSERT_TRUE(waitFor([&] { return watched.isNull(); }, 60000)) << boxes().join(" | ").toStdString();
    EXPECT_EQ(boxes(), QStringList({catalogued}));
    const QString folder = shelf.library() + "/Unknown Artist - Mine";
    EXPECT_EQ(entries(folder), QStringList({"01.  Track 1.mp3", "02.  Track 2.mp3"}));
    EXPECT_EQ(tagOf(folder + "/01.  Track 1.mp3").first, "Track 1|Unknown Artist|Mine|1|Rock/Pop");
    EXPECT_EQ(queryColumn(shelf.catalogue(), "SELECT Path FROM songs WHERE Album = 'Late - Answer'"),
              QStringList({shelf.library() + "/Alpha/"}));
    expectEveryCoverOpensItsFolder();
}

// Two copies of the program ripping discs of the same names at the same moment: the folder is
// empty for both when they start, so no question stops the second. The first holds the folder for
// its whole rip, and the second is refused before it writes.
TEST_F(RipTest, ARipIntoAFolderAnotherRipIsWritingIsRefusedBeforeItWrites)
{
    insertDisc();
    const QString folder = shelf.library() + "/Unknown Artist - Unknown Album";
    ASSERT_TRUE(QDir().mkpath(folder));
    Quarip& screen = openOffline();
    const QStringList catalogue = records();
    {
        OtherRip other(folder);
        ASSERT_EQ(other.lock(), "held");
        click(screen.cmdRip);
        runEventLoopFor(300);
        ASSERT_EQ(boxes(), QStringList({ripping::folderBusyText(folder)}));
        EXPECT_EQ(shelf.env.dialogs.shown.at(0).buttons, dialogs::Exclamation);
        EXPECT_TRUE(entries(folder).isEmpty()) << entries(folder).join(", ").toStdString();
        EXPECT_EQ(records(), catalogue);
        EXPECT_TRUE(screen.cmdRip->isEnabled());
        EXPECT_TRUE(screen.Text1->isEnabled());
        EXPECT_EQ(column(screen, Quarip::StateColumn), QStringList({"Ready", "Ready", "Ready"}));
    }

    // Once the other has ended this rip goes ahead, and holds the folder until it has ended: the
    // track's end is not seen before the event loop runs again.
    shelf.env.dialogs.shown.clear();
    QPointer<Quarip> watched(&screen);
    click(screen.cmdRip);
    EXPECT_EQ(OtherRip(folder).lock(), "held elsewhere");
    ASSERT_TRUE(waitFor([&] { return watched.isNull(); }, 60000)) << boxes().join(" | ").toStdString();
    EXPECT_EQ(boxes(), QStringList({catalogued}));
    EXPECT_EQ(entries(folder), QStringList({"01.  Track 1.mp3", "02.  Track 2.mp3"}));
    EXPECT_EQ(OtherRip(folder).lock(), "held");
}

// A file of a track's name that appears in the folder after the question (or where none was
// asked) is asked about before that track is written; No keeps it and ends the rip.
TEST_F(RipTest, ATrackFileThatAppearsDuringTheRipIsAskedAboutBeforeItIsReplaced)
{
    insertDisc();
    const QString folder = shelf.library() + "/Unknown Artist - Unknown Album";
    Quarip& screen = openOffline();
    const QStringList catalogue = records();
    shelf.env.dialogs.answers = {dialogs::No};
    click(screen.cmdRip);
    ASSERT_TRUE(boxes().isEmpty()) << boxes().join(" | ").toStdString();
    writeFile(folder + "/02.  Track 2.mp3", "kept");
    ASSERT_TRUE(waitFor([&] { return !boxes().isEmpty(); }, 60000));
    EXPECT_EQ(boxes(), QStringList({replaceQuestion(folder, 1, "02.  Track 2.mp3")}));
    EXPECT_EQ(shelf.env.dialogs.shown.at(0).buttons, replaceButtons);
    EXPECT_EQ(readFile(folder + "/02.  Track 2.mp3"), "kept");
    EXPECT_EQ(entries(folder), QStringList({"01.  Track 1.mp3", "02.  Track 2.mp3"}));
    EXPECT_EQ(records(), catalogue);
    EXPECT_EQ(screen.Label4->text(), "Stopped.");
    EXPECT_EQ(column(screen, Quarip::StateColumn), QStringList({"Done", "Ready", "Ready"}));
    EXPECT_TRUE(screen.cmdRip->isEnabled());
    EXPECT_TRUE(screen.Text1->isEnabled());
    EXPECT_EQ(OtherRip(folder).lock(), "held");

    // Agreed to at Rip !, both files are replaced without another word.
    shelf.env.dialogs.shown.clear();
    shelf.env.dialogs.answers = {dialogs::Yes};
    ASSERT_TRUE(ripToTheEnd(screen)) << boxes().join(" | ").toStdString();
    EXPECT_EQ(boxes(), QStringList({replaceQuestion(folder, 2, "01.  Track 1.mp3"), catalogued}));
    EXPECT_NEAR(tagOf(folder + "/02.  Track 2.mp3").second, 1000, 100);
}

// Another program writes a file of the track's name while that track is being ripped: the track
// never replaces it unasked. No keeps it and ends the rip; Yes rips the track again over it.
TEST_F(RipTest, AFileWrittenWhileItsOwnTrackIsRippedIsAskedAboutBeforeItIsReplaced)
{
    // A first track long enough that the other program writes well before it ends.
    insertDisc({{90 * FramesPerSecond, FramesPerSecond}});
    const QString folder = shelf.library() + "/Unknown Artist - Unknown Album";
    const QString first = folder + "/01.  Track 1.mp3";
    const auto writeMeanwhile = [&] {
        ASSERT_FALSE(QFileInfo::exists(first)) << "the track ended before the other program wrote";
        writeFile(first, "written meanwhile");
    };
    Quarip& screen = openOffline();
    const QStringList catalogue = records();
    shelf.env.dialogs.answers = {dialogs::No};
    click(screen.cmdRip);
    ASSERT_EQ(column(screen, Quarip::StateColumn), QStringList({"Ripping...", "Ready"}));
    writeMeanwhile();
    ASSERT_TRUE(waitFor([&] { return !boxes().isEmpty(); }, 60000));
    EXPECT_EQ(boxes(), QStringList({replaceQuestion(folder, 1, "01.  Track 1.mp3")}));
    EXPECT_EQ(shelf.env.dialogs.shown.at(0).buttons, replaceButtons);
    EXPECT_EQ(readFile(first), "written meanwhile");
    EXPECT_EQ(entries(folder), QStringList({"01.  Track 1.mp3"}));
    EXPECT_EQ(records(), catalogue);
    EXPECT_EQ(screen.Label4->text(), "Stopped.");
    EXPECT_EQ(column(screen, Quarip::StateColumn), QStringList({"Ready", "Ready"}));
    EXPECT_TRUE(screen.cmdRip->isEnabled());
    EXPECT_TRUE(screen.Text1->isEnabled());
    EXPECT_EQ(OtherRip(folder).lock(), "held");

    ASSERT_TRUE(QFile::remove(first));
    shelf.env.dialogs.shown.clear();
    shelf.env.dialogs.answers = {dialogs::Yes};
    QPointer<Quarip> watched(&screen);
    click(screen.cmdRip);
    writeMeanwhile();
    ASSERT_TRUE(waitFor([&] { return watched.isNull(); }, 120000)) << boxes().join(" | ").toStdString();
    EXPECT_EQ(boxes(), QStringList({replaceQuestion(folder, 1, "01.  Track 1.mp3"), catalogued}));
    EXPECT_NEAR(tagOf(first).second, 90000, 200);
    EXPECT_EQ(entries(folder), QStringList({"01.  Track 1.mp3", "02.  Track 2.mp3"}));
}

// A music folder this account may not write: the folder that cannot be made is told with the
// system's reason, nothing starts, and the screen is ready for another folder. There the rip goes
// ahead and takes away what a cover save killed part-way left in the album folder.
TEST_F(RipTest, AFolderThatCannotBeMadeIsToldWithItsReasonAndNothingStarts)
{
    insertDisc();
    const QString folder = shelf.library() + "/Unknown Artist - Unknown Album";
    Quarip& screen = openOffline();
    const QStringList catalogue = records();
    {
        UnwritableFolder installed(shelf.library());
        click(screen.cmdRip);
    }
    EXPECT_EQ(boxes(), QStringList({ripping::folderNotMadeText(folder, "Permission denied")}));
    EXPECT_EQ(shelf.env.dialogs.shown.at(0).buttons, dialogs::Exclamation);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(records(), catalogue);
    EXPECT_EQ(column(screen, Quarip::StateColumn), QStringList({"Ready", "Ready", "Ready"}));
    for (QWidget* open : std::initializer_list<QWidget*>{screen.cmdRip, screen.Text1, screen.Command4})
        EXPECT_TRUE(open->isEnabled());

    const QString other = shelf.env.root() + "/other music";
    const QString otherAlbum = other + "/Unknown Artist - Unknown Album";
    ASSERT_TRUE(QDir().mkpath(otherAlbum));
    ASSERT_TRUE(killSaveMidway(otherAlbum + "/00-Unknown Artist - Unknown Album.jpg"));
    ASSERT_EQ(entries(otherAlbum).size(), 1);
    shelf.env.dialogs.folders.push_back(other);
    click(screen.Command4);
    shelf.env.dialogs.shown.clear();
    ASSERT_TRUE(ripToTheEnd(screen)) << boxes().join(" | ").toStdString();
    EXPECT_EQ(boxes(), QStringList({catalogued}));
    EXPECT_EQ(entries(otherAlbum), QStringList({"01.  Track 1.mp3", "02.  Track 2.mp3"}));
}

} // namespace
