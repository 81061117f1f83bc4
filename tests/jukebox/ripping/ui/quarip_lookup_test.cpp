// The ripping screen's disc lookup, end to end: the built controls over a disc image, the screen's
// own settings pointing at a CDDB server on the loopback.
#include "tests/jukebox/ripping/ui/ripping_screen.h"

#include "platform/activex/control_registry.h"
#include "tests/support/unwritable_folder.h"

#include <QFileInfo>
#include <QWindow>

namespace {

const QString noConnection = QStringLiteral("There is no internet connection to find track data...");

// The disc id the CD-information control gives for drive D, asked of a control of its own.
QString controlsDiscId()
{
    struct IdSink : tolvane::ICFreeDBEvents {
        QString id;
        void Done() override {}
        void Error(int32_t, const QString&) override {}
        void State(const QString&) override {}
        void CDDBID(const QString& sID) override { id = sID; }
        void Artist(const QString&) override {}
        void Album(const QString&) override {}
        void Track(const QString&, int16_t, const QString&) override {}
        void AllData(const QString&) override {}
    } sink;
    auto control = activex::createControl<tolvane::ICFreeDB>(tolvane::CFreeDBProgId);
    if (!control)
        return {};
    control->Advise(&sink);
    control->Init();
    QString drive = "D:";
    control->SetDrive(drive);
    control->DeInit();
    return sink.id;
}

using LookupTest = RippingScreenTest;

TEST_F(LookupTest, TheServersTitlesFillTheRowsAndTheAlbum)
{
    insertDisc();
    CddbScript knownDisc{knownDiscReplies(toneDiscEntry("Guns <N> Roses / Live: 1991?", {"Intro?", "Out"}))};
    // The entry is kept back until the screen has been seen waiting for it: on a loaded machine the
    // screen can take longer to show than the poll takes to tick.
    knownDisc.released = std::make_shared<std::atomic<bool>>(false);
    serve({knownDisc});
    Quarip& screen = openRipper();

    EXPECT_EQ(screen.windowTitle(), "Brisela JukeBox Ripper");
    EXPECT_EQ(screen.parentWidget(), &shelf.form());
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(" | ").toStdString();
    EXPECT_TRUE(screen.cboDevices->currentText().startsWith("D:"));
    EXPECT_EQ(column(screen, Quarip::TrackColumn), QStringList({"01", "02", "03"}));
    EXPECT_EQ(column(screen, Quarip::LengthColumn), QStringList({"00:02", "00:01", "00:01"}));
    EXPECT_EQ(column(screen, Quarip::TypeColumn), QStringList({"Audio", "Audio", "Daten"}));
    EXPECT_EQ(column(screen, Quarip::StateColumn), QStringList({"Ready", "Ready", "Ready"}));
    EXPECT_EQ(screen.lvwTracks->topLevelItem(2)->checkState(0), Qt::Checked);
    EXPECT_EQ(screen.cboConvertTo->currentText(), "MP3");
    EXPECT_TRUE(screen.froToMP3->isVisible());
    EXPECT_FALSE(screen.froToWMA->isVisible());
    EXPECT_EQ(screen.cboMP3Bit->currentText(), "160");
    EXPECT_EQ(screen.cboQualityMP3->currentText(), "middle");
    EXPECT_TRUE(screen.chkMP3VBR->isChecked());

    // While the lookup runs Rip waits for it, and Refresh cannot start a second one.
    EXPECT_TRUE(screen.Timer1.isActive());
    EXPECT_FALSE(screen.cmdRip->isEnabled());
    EXPECT_FALSE(screen.Command1->isEnabled());
    *knownDisc.released = true;
    ASSERT_TRUE(lookupEnded(screen));

    const QString id = controlsDiscId();
    EXPECT_EQ(id.size(), 8);
    EXPECT_EQ(screen.lblID, id);
    ASSERT_TRUE(server->waitUntilIdle());
    const QList<QByteArray> asked = server->lines().at(0);
    ASSERT_GE(asked.size(), 3);
    EXPECT_EQ(asked[0], "cddb hello clsCDDB brisela.jukebox clsCDDB v0.5\r\n");
    EXPECT_TRUE(asked[1].startsWith("cddb query " + id.toLatin1() + " 3 ")) << asked[1].toStdString();

    EXPECT_EQ(column(screen, Quarip::TitleColumn), QStringList({"Intro?", "Out", ""}));
    EXPECT_EQ(screen.Text2->text(), "Guns <N> Roses");
    EXPECT_EQ(screen.Text1->text(), "Live: 1991?");
    EXPECT_EQ(screen.txtdest->text(), shelf.library() + "/Guns <N> Roses - Live: 1991?/");
    EXPECT_EQ(screen.Label4->text(), "Ready");
    EXPECT_TRUE(screen.cmdRip->isEnabled());
    EXPECT_TRUE(screen.Command1->isEnabled());
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(LookupTest, LookupsWithoutTitlesGiveThePlaceholdersAndOpenRip)
{
    insertDisc();
    const struct {
        const char* name;
        std::vector<QByteArray> replies; // none: nothing listens
        QString status;
    } cases[] = {
        {"unknown disc", {Greeting, HelloReply, "202 No match for disc ID 1202f003.\r\n"}, "CD Data not found"},
        {"server error", {Greeting, HelloReply, "500 Command syntax error.\r\n"}, "CD Data not found"},
        {"refused", {"432 No connections allowed: X users allowed, Y currently active\r\n"}, "CD Data not found"},
        {"nothing listens", {}, "Did Not Connect to FreeDB!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.replies.empty()) {
            server.reset();
            pointAt(closedLoopbackPort());
        } else {
            serve({{c.replies}});
        }
        Quarip& screen = openRipper();
        // A failed lookup ends at the poll's next tick, not after its give-up counts.
        const int ticks = ticksToEndLookup(screen);
        ASSERT_GE(ticks, 0);
        EXPECT_LE(ticks, 1);
        EXPECT_EQ(screen.Label4->text(), c.status);
        EXPECT_EQ(column(screen, Quarip::TitleColumn), QStringList({"Track 1", "Track 2", "Track 3"}));
        EXPECT_EQ(screen.Text2->text(), "Unknown Artist");
        EXPECT_EQ(screen.Text1->text(), "Unknown Album");
        EXPECT_TRUE(screen.cmdRip->isEnabled());
        EXPECT_TRUE(boxes().isEmpty());
        screen.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(loadedScreen());
    }
}

TEST_F(LookupTest, WithoutAConnectionThePlaceholdersComeAtOnce)
{
    insertDisc();
    shelf.env.setEnv("BRISELA_ONLINE", "0");
    serve({{knownDiscReplies(toneDiscEntry("A / B", {"x"}))}});
    Quarip& screen = openRipper();
    EXPECT_EQ(boxes(), QStringList({noConnection}));
    EXPECT_EQ(shelf.env.dialogs.shown.at(0).buttons, dialogs::Information);
    EXPECT_FALSE(screen.Timer1.isActive());
    EXPECT_EQ(screen.Label4->text(), "Did Not Connect to FreeDB!");
    EXPECT_EQ(column(screen, Quarip::TitleColumn), QStringList({"Track 1", "Track 2", "Track 3"}));
    EXPECT_EQ(screen.txtdest->text(), shelf.library() + "/Unknown Artist - Unknown Album/");
    EXPECT_TRUE(screen.cmdRip->isEnabled());
    runEventLoopFor(100);
    EXPECT_EQ(server->connectionsAccepted(), 0);
}

TEST_F(LookupTest, AnEmptyDriveSaysSoAndRipStaysClosed)
{
    // Drive D's image is not there: a drive without a disc.
    shelf.env.setEnv("BRISELA_CD_IMAGES", "D=" + (discs() + "/missing.cue").toUtf8());
    shelf.env.setEnv("BRISELA_ONLINE", "0");
    Quarip& screen = openRipper();
    ASSERT_FALSE(boxes().isEmpty());
    EXPECT_EQ(boxes().at(0), "There is no CD in the drive.");
    EXPECT_EQ(shelf.env.dialogs.shown.at(0).buttons, dialogs::Information);
    EXPECT_EQ(screen.lvwTracks->topLevelItemCount(), 0);
    EXPECT_FALSE(screen.discfound);
    EXPECT_FALSE(screen.cmdRip->isEnabled());
    EXPECT_FALSE(screen.Timer1.isActive());
    // The encoder lists are filled all the same.
    EXPECT_EQ(screen.cboConvertTo->count(), 2);
}

// A disc image whose cue sheet the image check refuses holds no readable disc: the screen says
// which line of the sheet is at fault, under the usual text.
TEST_F(LookupTest, ARefusedCueSheetSaysWhyItHasNoTracks)
{
    const QString cue = insertDisc();
    // The .bin holds four seconds; the second track would start at ten minutes.
    writeFile(cue, "FILE \"disc.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                   "  TRACK 02 AUDIO\n    INDEX 01 10:00:00\n");
    shelf.env.setEnv("BRISELA_ONLINE", "0");
    Quarip& screen = openRipper();
    ASSERT_FALSE(boxes().isEmpty());
    EXPECT_EQ(boxes().at(0), "No audio tracks found.\n\nThe disc image disc.cue cannot be read: line 5: index "
                             "10:00:00 lies past the end of the .bin, 300 frames long.");
    EXPECT_EQ(screen.lvwTracks->topLevelItemCount(), 0);
}

TEST_F(LookupTest, RefreshReadsTheDiscAgainWithoutDoublingTheLists)
{
    insertDisc();
    shelf.env.setEnv("BRISELA_ONLINE", "0");
    Quarip& screen = openRipper();
    type(screen.Text2, "Someone");
    click(screen.Command2);
    EXPECT_EQ(screen.lvwTracks->topLevelItem(0)->checkState(0), Qt::Unchecked);
    click(screen.Command1);
    EXPECT_EQ(screen.cboConvertTo->count(), 2);
    EXPECT_EQ(screen.cboDevices->count(), 1);
    EXPECT_EQ(screen.lvwTracks->topLevelItemCount(), 3);
    EXPECT_EQ(screen.lvwTracks->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(screen.Text2->text(), "Unknown Artist");
    EXPECT_EQ(screen.lblID.size(), 8);
}

TEST_F(LookupTest, TheChosenFolderBecomesTheRootAndTheOneRecentFolder)
{
    insertDisc();
    shelf.env.setEnv("BRISELA_ONLINE", "0");
    const QString recent = shelf.env.program() + "/files/paths.txt";
    writeFile(recent, "/a\r\n/b\r\n");
    Quarip& screen = openRipper();
    // Cancelled: the file still holds the root alone.
    click(screen.Command4);
    EXPECT_EQ(readFile(recent), (shelf.library() + "\r\n").toUtf8());
    shelf.env.dialogs.folders.push_back("/data/");
    click(screen.Command4);
    EXPECT_EQ(shelf.env.dialogs.shown.back().title, "Locate the area to save your music files");
    EXPECT_EQ(screen.riproot, "/data");
    EXPECT_EQ(screen.txtdest->text(), "/data/Unknown Artist - Unknown Album/");
    EXPECT_EQ(readFile(recent), "/data\r\n");

    // A program folder this account may not write, its list holding the folder of the account that
    // installed it: a cancelled picker and the root chosen again are nothing to keep, while another
    // folder is told once, with the file and the reason.
    writeFile(recent, "/root/Music\r\n");
    shelf.env.dialogs.shown.clear();
    {
        UnwritableFolder installed(shelf.env.program() + "/files");
        click(screen.Command4);
        ASSERT_EQ(shelf.env.dialogs.shown.size(), 1u) << "the picker alone";
        shelf.env.dialogs.shown.clear();
        shelf.env.dialogs.folders.push_back("/data/");
        click(screen.Command4);
        ASSERT_EQ(shelf.env.dialogs.shown.size(), 1u) << "the picker alone";
        shelf.env.dialogs.shown.clear();
        shelf.env.dialogs.folders.push_back("/other/");
        click(screen.Command4);
    }
    ASSERT_EQ(shelf.env.dialogs.shown.size(), 2u) << "the picker, then one box";
    EXPECT_EQ(shelf.env.dialogs.shown[1].text, "The list of recent music folders could not be saved: " + recent +
                                                   " could not be written (Permission denied). The file keeps what it "
                                                   "held before.");
    EXPECT_EQ(readFile(recent), "/root/Music\r\n");
}

TEST_F(LookupTest, ClosingInsideTheLookupsWaitIsSafe)
{
    insertDisc();
    // The server keeps the client waiting in its handshake, and closes without a word only once
    // the user has closed the screen.
    CddbScript silent{{}, 0, 0, CddbScript::Ending::CloseAtOnce};
    silent.released = std::make_shared<std::atomic<bool>>(false);
    serve({silent});
    // The control waits for the server inside a loop of its own, which may run as soon as the screen
    // shows: the user's close arrives in there.
    QPointer<Quarip> watched;
    bool closed = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        Quarip* screen = loadedScreen();
        if (closed || !screen || !screen->windowHandle() || !screen->windowHandle()->isExposed()
            || screen->Label4->text() != "Handshake")
            return;
        closed = true;
        watched = screen;
        screen->close();
        *silent.released = true;
    });
    user.start(10);
    startShown();
    started = true;
    ASSERT_TRUE(chooseOption("Rip CD to Brisela"));
    ASSERT_TRUE(waitFor([&] { return closed && watched.isNull(); }, 20000))
        << closed << " " << (watched ? watched->Label4->text().toStdString() : "");
    EXPECT_TRUE(closed);
    EXPECT_FALSE(loadedScreen());
    runEventLoopFor(100);
    // The main screen goes on and can open the ripper again.
    shelf.env.setEnv("BRISELA_ONLINE", "0");
    Quarip& again = openRipper();
    EXPECT_EQ(again.lvwTracks->topLevelItemCount(), 3);
}

// Another account, or a fresh home: nothing registered for the user, or a line left over that
// names a library since removed. The program folder as the build lays it out serves both controls.
TEST_F(LookupTest, AnAccountWithNothingRegisteredGetsTheControlsShippedInTheProgramFolder)
{
    insertDisc();
    const CddbScript knownDisc{knownDiscReplies(toneDiscEntry("Shipped / Controls", {"One", "Two"}))};
    serve({knownDisc, knownDisc});
    ASSERT_TRUE(QDir().mkpath(shelf.env.program() + "/activex"));
    ASSERT_TRUE(QFile::copy(BRISELA_BUILT_PROGRAM_DIR "/activex/controls", activex::shippedRegistryFile()));
    for (const QString library : {QStringLiteral(TOLVANE_LIBRARY), QStringLiteral(RIPMATE_LIBRARY)})
        ASSERT_TRUE(QFile::link(library, shelf.env.program() + "/" + QFileInfo(library).fileName()));

    for (const char* userRegistry : {"", "Tolvane.cFreeDB=/nowhere/libtolvane.so\n"}) {
        SCOPED_TRACE(userRegistry);
        writeFile(activex::registryFile(), userRegistry);
        Quarip& screen = openRipper();
        ASSERT_TRUE(lookupEnded(screen));
        EXPECT_TRUE(boxes().isEmpty()) << boxes().join(" | ").toStdString();
        EXPECT_EQ(column(screen, Quarip::TitleColumn), QStringList({"One", "Two", ""}));
        EXPECT_EQ(screen.Text2->text(), "Shipped");
        screen.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(loadedScreen());
    }
}

TEST_F(LookupTest, AControlThatCannotBeMadeKeepsTheScreenClosed)
{
    insertDisc();
    QString error;
    ASSERT_TRUE(activex::registerServer(QStringLiteral(RIPMATE_LIBRARY), true, &error)) << error.toStdString();
    startShown();
    shelf.env.dialogs.shown.clear();
    ASSERT_TRUE(chooseOption("Rip CD to Brisela"));
    EXPECT_FALSE(loadedScreen());
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_TRUE(boxes().at(0).startsWith("The ripping screen cannot be opened")) << boxes().at(0).toStdString();
    EXPECT_EQ(shelf.env.dialogs.shown.at(0).title, "Brisela");
    EXPECT_TRUE(shelf.form().isVisible());
}

} // namespace
