// The control as a host sees it: created by its ProgID from the built library, a disc in an image
// drive, scripted CDDB servers on 127.0.0.1, and every event written down in order.
#include "cdinfo/control/cfreedb_interface.h"
#include "cdinfo/control/drive_information_interface.h"
#include "platform/activex/hosting.h"
#include "tests/cdinfo/cdinfo_fixture.h"
#include "tests/support/modal_box.h"
#include "tests/cdinfo/support/cddb_server.h"
#include "tests/cdinfo/support/qt_printers.h"
#include "tests/support/event_loop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QTimer>
#include <dlfcn.h>

namespace {

using namespace tolvane;

// The built control library, registered and loaded by every test through its ProgID.
const QString Library = QStringLiteral(TOLVANE_LIBRARY);
// The events of a lookup that succeeds, in the order the control raises them; the states are
// spelled as the control sends them.
const QStringList GoodLookup{"State Handshake", "State Querying...", "State Parsing", "State Recieving...",
                             "State Closing",   "Done",              "Album Test Album", "Artist Test Artist",
                             "AllData",         "Track Test Artist|1|First Song",
                             "Track Test Artist|2|Second Song", "Track Test Artist|3|Third Song"};
// The one error event that ends a failed lookup.
const QString QueryFailed = QStringLiteral("Error 2 Query failed");

// The fixture is its own event sink: the control is advised of it, and every event is written down
// as text in events.
struct HostedControl : ImageDrives, ICFreeDBEvents {
    activex::ControlPtr<ICFreeDB> control;
    QStringList events;
    QString allData;
    // Runs after each event is recorded, inside the control's own call, so it can act as a host
    // would from an event handler.
    std::function<void(const QString&)> host; // what the host does inside an event

    HostedControl()
    {
        // Forces the machine to count as online for the control.
        env.setEnv("BRISELA_ONLINE", "1");
        QString error;
        EXPECT_TRUE(activex::registerServer(Library, false, &error)) << error.toStdString();
        control = activex::createControl<ICFreeDB>(CFreeDBProgId, &error);
        EXPECT_TRUE(control) << error.toStdString();
        if (control)
            control->Advise(this);
    }

    // DeInit on the way out stops any lookup still running before the fixture's members go.
    ~HostedControl() override
    {
        if (control)
            control->DeInit();
    }

    void record(const QString& event)
    {
        // The event is recorded before the host hook runs, so a hook that checks
        // events.count(event) == 1 sees its own event already counted.
        events << event;
        if (host)
            host(event);
    }
    void Done() override { record("Done"); }
    void Error(int32_t number, const QString& text) override { record(QString("Error %1 %2").arg(number).arg(text)); }
    void State(const QString& text) override { record("State " + text); }
    void CDDBID(const QString& id) override { record("CDDBID " + id); }
    void Artist(const QString& name) override { record("Artist " + name); }
    void Album(const QString& name) override { record("Album " + name); }
    void Track(const QString& artist, int16_t number, const QString& title) override
    {
        record(QString("Track %1|%2|%3").arg(artist).arg(number).arg(title));
    }
    void AllData(const QString& text) override
    {
        allData = text;
        record("AllData");
    }

    // Init, and the disc of the worked example in drive D, selected.
    void readyWithDisc()
    {
        insert('D', "worked", WorkedExample);
        // Init must come after insert so the control finds drive D; selecting the drive raises
        // exactly one CDDBID event.
        ASSERT_EQ(control->Init(), 0);
        QString drive = "D:\\";
        ASSERT_TRUE(control->SetDrive(drive));
        ASSERT_EQ(events, QStringList({"CDDBID 1202F003"}));
        events.clear();
    }

    void settings(uint16_t port, const QString& server = "127.0.0.1")
    {
        // A one-second time-out keeps failing cases short.
        control->TimeOut(1);
        control->DataBaseServer(server);
        control->DataBasePort(port);
        control->DataBaseUser("clsCDDB");
        control->DataBaseHost("jukebox");
        control->DataBaseClient("clsCDDB");
        control->DataBaseVersion("v0.5");
    }

    bool ended() const { return events.contains("Done") || events.contains(QueryFailed); }

    // Starts a lookup and waits, bounded, for its end.
    void lookUp(uint16_t port, int boundMs = 4000)
    {
        settings(port);
        ASSERT_TRUE(control->Query());
        // Query only starts the lookup; every event comes later from the event loop.
        EXPECT_TRUE(events.isEmpty()) << "Query returns before the lookup starts";
        ASSERT_TRUE(waitFor([this] { return ended(); }, boundMs)) << events.join(", ").toStdString();
        runEventLoopFor(20);
    }
};

// The events with runs of one State folded into one: how many pieces a reply came in is TCP's affair.
QStringList folded(const QStringList& events)
{
    QStringList result;
    for (const QString& event : events)
        if (result.isEmpty() || result.back() != event || !event.startsWith("State "))
            result << event;
    return result;
}

TEST_F(HostedControl, GoodLookupRaisesEveryEventInOrder)
{
    readyWithDisc();
    LoopbackServer server({cddbSession({knownDiscReplies(threeTrackEntry())})});
    lookUp(server.port());
    EXPECT_EQ(events, GoodLookup);
    EXPECT_EQ(allData, QString::fromLatin1(threeTrackEntry()));
    ASSERT_TRUE(server.waitUntilIdle());
    EXPECT_EQ(server.lines().at(0), QList<QByteArray>({"cddb hello clsCDDB jukebox clsCDDB v0.5\r\n",
                                                       "cddb query 1202F003 3 150 18780 40512 755\r\n",
                                                       "cddb read rock 1202f003\r\n"}));
}

TEST_F(HostedControl, EveryBadServerEndsInOneErrorOrDone)
{
    readyWithDisc();
    const QStringList H{"State Handshake"};
    const QStringList HQ = H + QStringList{"State Querying..."};
    const QStringList HQP = HQ + QStringList{"State Parsing"};
    const QStringList HQPR = HQP + QStringList{"State Recieving..."};
    // Everything from Done to the last track event.
    const QStringList results = GoodLookup.mid(5);
    const QByteArray entry = threeTrackEntry();
    using Ending = CddbScript::Ending;
    struct Case {
        const char* name;
        CddbScript script;
        QStringList expected; // folded
        // The test waits at most this long for the lookup to end.
        int boundMs = 4000;
    };
    const std::vector<Case> cases{
        {"never answers, closes when the client does", {{}, 0, 0, Ending::CloseAfterClient}, H + QStringList{QueryFailed}},
        {"never answers nor closes", {{}, 0, 0, Ending::StaySilent}, {QueryFailed}},
        {"closes before the greeting", {{}, 0, 0, Ending::CloseAtOnce}, H + QStringList{QueryFailed}},
        {"closes on the hello", {{Greeting}, 0, 0, Ending::CloseOnCommand}, HQ + QStringList{QueryFailed}},
        {"closes on the query", {{Greeting, HelloReply}, 0, 0, Ending::CloseOnCommand}, HQP + QStringList{QueryFailed}},
        {"closes on the read", {{Greeting, HelloReply, ExactMatch}, 0, 0, Ending::CloseOnCommand},
         HQPR + QStringList{QueryFailed}},
        {"closes inside the entry", {{Greeting, HelloReply, ExactMatch, entry.left(200)}, 0, 0, Ending::CloseAtOnce},
         HQPR + QStringList{QueryFailed}},
        {"falls silent inside the entry", {{Greeting, HelloReply, ExactMatch, entry.left(200)}},
         HQPR + QStringList{QueryFailed}},
        {"refuses the connection", {{"432 No connections allowed: X users allowed, Y currently active\r\n"}},
         H + QStringList{"State Closing", QueryFailed}},
        {"refuses the hello", {{Greeting, "431 Handshake not successful, closing connection.\r\n"}},
         HQ + QStringList{"State Closing", QueryFailed}},
        {"no match", {{Greeting, HelloReply, "202 No match for disc ID 1202f003.\r\n"}},
         HQP + QStringList{"State Closing", QueryFailed}},
        {"corrupt entry", {{Greeting, HelloReply, "403 Database entry is corrupt.\r\n"}},
         HQP + QStringList{"State Closing", QueryFailed}},
        {"no handshake", {{Greeting, HelloReply, "409 No handshake.\r\n"}},
         HQP + QStringList{"State Closing", QueryFailed}},
        {"server error", {{Greeting, HelloReply, "500 Command syntax error.\r\n"}},
         HQP + QStringList{"State Closing", QueryFailed}},
        {"no such entry", {{Greeting, HelloReply, ExactMatch, "401 rock 1202f003 No such CD entry in database.\r\n"}},
         HQPR + QStringList{"State Closing", QueryFailed}},
        {"entry of a megabyte", {knownDiscReplies(entryReply(QList<QByteArray>(1 << 14, "EXTD=" + QByteArray(58, 'x'))))},
         HQPR + QStringList{"State Closing", QueryFailed}},
        {"sends without end", {{Greeting, HelloReply, ExactMatch, "210 rock 1202f003 entry follows\r\n"}, 0, 0,
                               Ending::KeepTalking},
         HQPR + QStringList{QueryFailed}},
        {"every byte apart", {knownDiscReplies(entry), 1, 0}, folded(GoodLookup)},
        {"entry of 100 KB", {knownDiscReplies(entryReply(QList<QByteArray>(1600, "EXTD=" + QByteArray(58, 'y')) +
                                                         QList<QByteArray>{"DTITLE=Test Artist / Test Album",
                                                                           "TTITLE0=First Song", "TTITLE1=Second Song",
                                                                           "TTITLE2=Third Song"}))},
         folded(GoodLookup)},
        {"stray lines", {{Greeting + "stray line\r\n", HelloReply, ExactMatch,
                          entry.left(entry.size() - 3) + "a stray line without a key\r\n.\r\nafter the end\r\n"}},
         folded(GoodLookup)},
        {"keeps the connection open", {knownDiscReplies(entry), 0, 0, Ending::StaySilent, 1500},
         HQPR + results},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        LoopbackServer server({cddbSession(c.script)});
        QElapsedTimer clock;
        clock.start();
        lookUp(server.port(), c.boundMs);
        EXPECT_EQ(folded(events), c.expected) << events.join(", ").toStdString();
        // Every case ends in exactly one Error or one Done, never both and never neither.
        EXPECT_EQ(events.count(QueryFailed) + events.count("Done"), 1);
        // Two inactivity periods at most, one to close and one to give up on a server that does not;
        // far from the 8 s a period lasts by default.
        EXPECT_LT(clock.elapsed(), 3500);
    }
}

TEST_F(HostedControl, TitlesInLatin1OrUtf8AndFullStopsAtTheEndOfAPiece)
{
    readyWithDisc();
    struct Case {
        const char* name;
        QByteArray entry;
        int pieceSize;
        QStringList expected;
    };
    const QByteArray vol = entryReply({"DTITLE=Test Artist / Test Album", "TTITLE0=Mr. Smith Vol.", "TTITLE1=Vol.",
                                       "TTITLE2=Third Song"});
    const std::vector<Case> cases{
        {"Latin-1", entryReply({"DTITLE=Caf\xe9 / M\xf6tley", "TTITLE0=\xe9t\xe9", "TTITLE1=b", "TTITLE2=c"}), 0,
         {"Album Mötley", "Artist Café", "AllData", "Track Café|1|été", "Track Café|2|b", "Track Café|3|c"}},
        {"UTF-8", entryReply({"DTITLE=Caf\xc3\xa9 / M\xc3\xb6tley", "TTITLE0=\xc3\xa9t\xc3\xa9", "TTITLE1=b", "TTITLE2=c"}),
         0, {"Album Mötley", "Artist Café", "AllData", "Track Café|1|été", "Track Café|2|b", "Track Café|3|c"}},
        // Pieces that end right after a title ending in "." must not end the entry.
        {"full stops", vol, int(vol.indexOf("TTITLE1=Vol.\r\n") + 14),
         {"Album Test Album", "Artist Test Artist", "AllData", "Track Test Artist|1|Mr. Smith Vol.",
          "Track Test Artist|2|Vol.", "Track Test Artist|3|Third Song"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        CddbScript script{knownDiscReplies(c.entry)};
        script.pieceSize = c.pieceSize;
        script.pauseMs = 50;
        LoopbackServer server({cddbSession(script)});
        lookUp(server.port());
        // Only the events after Done are compared, since the number of State events depends on the
        // pieces.
        const qsizetype done = events.indexOf("Done");
        ASSERT_GE(done, 0) << events.join(", ").toStdString();
        // The album event comes before the artist, and each track carries the disc's artist.
        EXPECT_EQ(events.mid(done + 1), QStringList(c.expected.begin(), c.expected.end()));
    }
}

TEST_F(HostedControl, UnreachableServerRaisesOnlyTheError)
{
    readyWithDisc();
    lookUp(closedLoopbackPort());
    EXPECT_EQ(events, QStringList({QueryFailed}));
}

TEST_F(HostedControl, CancelEndsTheLookupFromTheStepItWasIn)
{
    readyWithDisc();
    // Cancel with no lookup running returns 0 and raises nothing.
    EXPECT_EQ(control->Cancel(), 0);
    EXPECT_TRUE(events.isEmpty()) << "nothing to cancel yet";

    LoopbackServer server({cddbSession({{Greeting}})});
    host = [this](const QString& event) {
        if (event == "State Handshake")
            QTimer::singleShot(100, [this] { events << QString("Cancel %1").arg(control->Cancel()); });
    };
    lookUp(server.port());
    // The server only greets; after the cancel the control still reports one more state, then the
    // one error.
    EXPECT_EQ(events, QStringList({"State Handshake", "Cancel 0", "State Querying...", QueryFailed}));
}

// A server that knows the disc but keeps back the end of its entry until the client has closed:
// the entry is still arriving whenever the client acts, however slowly its events are turned.
CddbScript unendingEntry()
{
    const QByteArray entry = threeTrackEntry();
    // The last three bytes, the closing line, are held back, so the entry never completes while
    // the client is connected.
    CddbScript script{{Greeting, HelloReply, ExactMatch, entry.left(entry.size() - 3)}};
    script.silenceMs = 5000;
    return script;
}

// A server that knows the disc and trickles its entry two bytes at a time, for well over a second;
// *sentWhole tells whether the client took the whole entry or had closed before its end.
LoopbackServer::Session tricklingEntry(std::shared_ptr<std::atomic<bool>> sentWhole)
{
    return [sentWhole](LoopbackConnection& peer) {
        const std::vector<QByteArray> replies = knownDiscReplies(threeTrackEntry());
        // Each reply but the entry is sent, then the session waits for the client's next command
        // line; a failed send or read ends it.
        for (std::size_t i = 0; i + 1 < replies.size(); ++i)
            if (!peer.send(replies[i]) || !peer.readLine())
                return;
        const QByteArray& entry = replies.back();
        // Two bytes with a 10 ms pause between them, so the entry is still arriving when the
        // Cancel comes.
        for (qsizetype at = 0; at < entry.size(); at += 2) {
            if (!peer.send(entry.mid(at, 2)))
                return;
            peer.pause(10);
        }
        *sentWhole = true;
        peer.waitForClientClose();
    };
}

TEST_F(HostedControl, CancelWhileTheEntryArrivesEndsTheLookupWithoutResults)
{
    readyWithDisc();
    const auto sentWhole = std::make_shared<std::atomic<bool>>(false);
    LoopbackServer server({tricklingEntry(sentWhole)});
    host = [this](const QString& event) {
        // Only the first Recieving event schedules a Cancel, since one is raised for each piece of
        // the entry.
        if (event == "State Recieving..." && events.count(event) == 1)
            QTimer::singleShot(60, [this] { events << QString("Cancel %1").arg(control->Cancel()); });
    };
    lookUp(server.port());
    EXPECT_FALSE(*sentWhole) << "the lookup ended with the Cancel, not with the entry";
    // Once the server has given up on the closed connection, no event comes after the one Error.
    ASSERT_TRUE(server.waitUntilIdle());
    EXPECT_FALSE(*sentWhole) << "the Cancel closed the connection";
    runEventLoopFor(50);
    EXPECT_EQ(folded(events), QStringList({"State Handshake", "State Querying...", "State Parsing",
                                           "State Recieving...", "Cancel 0", "State Recieving...", QueryFailed}))
        << "the close reports the step the lookup was in, then the one Error";
}

TEST_F(HostedControl, CancelAfterTheWholeEntryLetsTheLookupSucceed)
{
    readyWithDisc();
    CddbScript script{knownDiscReplies(threeTrackEntry())};
    script.ending = CddbScript::Ending::StaySilent; // the server does not close
    script.silenceMs = 1500;
    LoopbackServer server({cddbSession(script)});
    host = [this](const QString& event) {
        // By the 100 ms mark the whole entry has arrived and only the server's close is missing,
        // so the lookup still ends in results.
        if (event == "State Recieving...")
            QTimer::singleShot(100, [this] { events << QString("Cancel %1").arg(control->Cancel()); });
    };
    lookUp(server.port());
    EXPECT_EQ(events, QStringList({"State Handshake", "State Querying...", "State Parsing", "State Recieving...",
                                   "Cancel 0"}) + GoodLookup.mid(5));
}

TEST_F(HostedControl, AQueryWhileTheEntryArrivesEndsThatLookupAndRunsAFreshOne)
{
    readyWithDisc();
    LoopbackServer server({cddbSession(unendingEntry()), cddbSession({knownDiscReplies(threeTrackEntry())})});
    host = [this](const QString& event) {
        // The second Query comes from a timer, while the first lookup's entry is still unfinished.
        if (event == "State Recieving..." && events.count(event) == 1)
            QTimer::singleShot(60, [this] { control->Query(); });
    };
    settings(server.port());
    ASSERT_TRUE(control->Query());
    ASSERT_TRUE(waitFor([this] { return events.contains("Done"); }, 4000)) << events.join(", ").toStdString();
    runEventLoopFor(100);
    EXPECT_EQ(folded(events), QStringList({"State Handshake", "State Querying...", "State Parsing",
                                           "State Recieving...", QueryFailed}) + folded(GoodLookup));
    EXPECT_EQ(events.count("Done"), 1);
    EXPECT_EQ(events.count(QueryFailed), 1);
    // The first lookup ended in its error alone, and the results came only from the second.
    EXPECT_EQ(events.count("Album Test Album"), 1) << "the first lookup raised no results";
}

TEST_F(HostedControl, LookupWithoutADriveOrBeforeInitOnlyFails)
{
    // Before Init the control has no client, so it reports not connected even with the online
    // override set.
    EXPECT_FALSE(control->IsConnected()) << "no client before Init";
    QString drive = "D";
    insert('D', "worked", WorkedExample);
    EXPECT_TRUE(control->SetDrive(drive));
    // Cancel before Init returns 91 and raises its error as an event.
    EXPECT_EQ(control->Cancel(), 91);
    EXPECT_EQ(events, QStringList({"Error 91 FunCloseSocet:Object variable or With block variable not set"}))
        << "no CDDBID before Init";
    events.clear();
    lookUp(closedLoopbackPort());
    EXPECT_EQ(events, QStringList({QueryFailed}));

    events.clear();
    ASSERT_EQ(control->Init(), 0);
    lookUp(closedLoopbackPort());
    // A drive selected before Init is not carried over to the client that Init makes.
    EXPECT_EQ(events, QStringList({QueryFailed})) << "no drive selected for this client";
}

TEST_F(HostedControl, InitWithoutDrivesReportsNoInterfaces)
{
    // Init still returns 0 when no drive is found; the failure comes as an Error event.
    EXPECT_EQ(control->Init(), 0);
    EXPECT_EQ(events, QStringList({"Error 1 No interfaces found."}));
}

TEST_F(HostedControl, SelectsDrivesByTheirFirstLetter)
{
    insert('D', "worked", WorkedExample);
    insert('E', "one", {{15750}, 0, 1, true});
    ASSERT_EQ(control->Init(), 0);
    // Only the first letter counts, in either case, with or without colon and backslash.
    for (const QString text : {"D:\\", "D", "d:", "e"}) {
        QString drive = text;
        EXPECT_TRUE(control->SetDrive(drive)) << text.toStdString();
    }
    // Selecting a drive raises its disc id each time, even when the same drive is selected again.
    EXPECT_EQ(events, QStringList({"CDDBID 1202F003", "CDDBID 1202F003", "CDDBID 1202F003", "CDDBID 0200D201"}));
    events.clear();
    for (const QString text : {"Q:", ""}) {
        QString drive = text;
        EXPECT_FALSE(control->SetDrive(drive)) << text.toStdString();
    }
    // A letter with no drive, or an empty text, fails and raises no event.
    EXPECT_TRUE(events.isEmpty());

    // A refused letter leaves the lookup on the drive selected before it.
    QString drive = "D";
    control->SetDrive(drive);
    drive = "Q";
    control->SetDrive(drive);
    events.clear();
    LoopbackServer server({cddbSession({knownDiscReplies(threeTrackEntry())})});
    lookUp(server.port());
    EXPECT_EQ(events, GoodLookup);
}

TEST_F(HostedControl, SettingsCountOnlyWithAServer)
{
    readyWithDisc();
    {
        LoopbackServer server({cddbSession({knownDiscReplies(threeTrackEntry())})});
        control->DataBaseServer("127.0.0.1");
        // The port is never set, so it stays 0 and the lookup reaches no server.
        control->TimeOut(1);
        ASSERT_TRUE(control->Query());
        ASSERT_TRUE(waitFor([this] { return ended(); }, 3000));
        EXPECT_EQ(events, QStringList({QueryFailed})) << "port 0 reaches nothing";
        EXPECT_EQ(server.connectionsAccepted(), 0);
    }
    // With no server at all every setting comes from the defaults: the control's own setting for the
    // server and port, this machine's name as the host word.
    LoopbackServer server({cddbSession({knownDiscReplies(threeTrackEntry())})});
    // The server and port now come only from settings.ini in the application data folder.
    writeFile(env.appData() + "/Tolvane/settings.ini",
              QString("[CDDB]\nServer=127.0.0.1\nPort=%1\n").arg(server.port()).toUtf8());
    ASSERT_EQ(control->Init(), 0);
    QString drive = "D";
    control->SetDrive(drive);
    events.clear();
    ASSERT_TRUE(control->Query());
    ASSERT_TRUE(waitFor([this] { return ended(); }, 10000));
    EXPECT_EQ(events, GoodLookup);
    ASSERT_TRUE(server.waitUntilIdle());
    // The host word in the hello is this machine's name.
    EXPECT_EQ(server.lines().at(0).value(0), "cddb hello clsCDDB " + QSysInfo::machineHostName().toLatin1() + " clsCDDB v0.5\r\n");
}

TEST_F(HostedControl, ConnectionStateComesFromTheMachineOrItsOverride)
{
    ASSERT_EQ(control->Init(), 0);
    env.setEnv("BRISELA_ONLINE", "1");
    EXPECT_TRUE(control->IsConnected());
    env.setEnv("BRISELA_ONLINE", "0");
    EXPECT_FALSE(control->IsConnected());
}

TEST_F(HostedControl, AQueryDuringALookupEndsItAndStartsAgain)
{
    readyWithDisc();
    LoopbackServer server({cddbSession({{Greeting}}), cddbSession({knownDiscReplies(threeTrackEntry())})});
    host = [this](const QString& event) {
        if (event == "State Handshake" && events.count(event) == 1)
            control->Query();
    };
    settings(server.port());
    ASSERT_TRUE(control->Query());
    ASSERT_TRUE(waitFor([this] { return events.contains("Done"); }, 4000)) << events.join(", ").toStdString();
    // The first lookup ends in its error before the second one starts.
    EXPECT_EQ(events, QStringList({"State Handshake", QueryFailed}) + GoodLookup);
}

TEST_F(HostedControl, HostMayReleaseTheControlInsideAnyEvent)
{
    using LiveFunction = int32_t (*)();
    // RTLD_NOLOAD only returns the library that the fixture already loaded; dlclose balances this
    // handle and leaves the library in place.
    void* library = dlopen(QFile::encodeName(Library).constData(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_TRUE(library);
    const auto canUnload = reinterpret_cast<LiveFunction>(dlsym(library, "DllCanUnloadNow"));
    dlclose(library);
    ASSERT_TRUE(canUnload);

    insert('D', "worked", WorkedExample);
    for (const QString releaseOn : {"CDDBID 1202F003", "State Handshake", "State Recieving...", "State Closing",
                                    "Done", "Artist Test Artist", "Track Test Artist|2|Second Song"}) {
        SCOPED_TRACE(releaseOn.toStdString());
        // The previous round released the control, so a fresh one is created and advised.
        if (!control) {
            control = activex::createControl<ICFreeDB>(CFreeDBProgId);
            ASSERT_TRUE(control);
            control->Advise(this);
        }
        // DllCanUnloadNow returns 1 while a control is alive and 0 once the last one is gone.
        EXPECT_EQ(canUnload(), 1);
        events.clear();
        ASSERT_EQ(control->Init(), 0);
        host = [this, releaseOn](const QString& event) {
            if (event == releaseOn) {
                // DeInit and reset happen inside the event, as they would when a host screen
                // closes in its handler.
                control->DeInit();
                control.reset(); // as a host screen closing inside the event would
            }
        };
        CddbScript script{knownDiscReplies(threeTrackEntry())};
        script.pieceSize = 300;
        script.pauseMs = 10;
        LoopbackServer server({cddbSession(script)});
        QString drive = "D";
        control->SetDrive(drive);
        // Releasing on the CDDBID event happens inside SetDrive, so the control may already be
        // gone here.
        if (control) {
            settings(server.port());
            control->Query();
        }
        ASSERT_TRUE(waitFor([this] { return !control; }, 4000)) << events.join(", ").toStdString();
        runEventLoopFor(50);
        // The event that released the control must be the last one the host sees.
        EXPECT_EQ(events.back(), releaseOn) << "nothing reaches a host after it let go";
        EXPECT_EQ(canUnload(), 0) << "the control is gone";
        host = nullptr;
    }
}

TEST_F(HostedControl, InitDuringALookupLetsItFinishWithItsOwnResults)
{
    readyWithDisc();
    LoopbackServer server({cddbSession({knownDiscReplies(threeTrackEntry())})});
    host = [this](const QString& event) {
        // Init inside State Parsing must not cut off the lookup in progress.
        if (event == "State Parsing")
            control->Init();
    };
    lookUp(server.port());
    EXPECT_EQ(events, GoodLookup);
}

TEST_F(HostedControl, DriveInformationThroughTheLibrary)
{
    // Marks D as a writer, so the writer capabilities below are reported for it.
    env.setEnv("BRISELA_CD_WRITERS", "D");
    insert('D', "burnt", WorkedExample);
    QString error;
    const activex::ControlPtr<IDriveInformation> drives = activex::createControl<IDriveInformation>(CFreeDBProgId, &error);
    ASSERT_TRUE(drives) << error.toStdString();
    // With no parent form, no face is made.
    EXPECT_FALSE(drives->Face(nullptr));
    EXPECT_TRUE(drives->Init(false));
    EXPECT_EQ(drives->GetCDVDROMs(), QStringList({"D", ""}));
    const QByteArray id = drives->DrvChr2DrvID("d:\\");
    // Through this interface a drive id is the lower-case letter.
    EXPECT_EQ(id, "d");

    DriveInfoProperties properties;
    ASSERT_TRUE(drives->GetInfo(id, properties));
    EXPECT_EQ(properties.Product, "IMAGE DVD-RW    ");
    EXPECT_EQ(properties.HostAdapter, 1);
    EXPECT_EQ(properties.ReadCapabilities, 0xBFF77);
    EXPECT_EQ(properties.WriteCapabilities, 0x1D3F7);
    // The speeds and capability words are what the image drive reports and are compared as they
    // stand.
    EXPECT_EQ(drives->GetWriteSpeeds(id), std::vector<uint16_t>({7056, 5645, 4234, 2822, 7056}));
    EXPECT_EQ(drives->GetDiscType(id), DiscCdR);
    EXPECT_EQ(drives->GetATIPManufacturer(id), "Taiyo Yuden Company Limited");
    const std::optional<DiscInfo> disc = drives->GetDiscInfo(id);
    ASSERT_TRUE(disc);
    EXPECT_EQ(disc->lastTrack, 3);
    const std::optional<QStringList> text = drives->ReadCDText(id);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->mid(0, 2), QStringList({"Brisela Image", "Brisela"}));
    EXPECT_TRUE(drives->UnLoadDrive(id));
    // With the tray unloaded the drive is not ready; loading it again restores the drive.
    EXPECT_FALSE(drives->TestUnitReady(id));
    EXPECT_TRUE(drives->LoadDrive(id));

    const Outcome<QString> size = drives->FormatByteSize(2048, {});
    EXPECT_EQ(size.value, "2 KB");
    EXPECT_EQ(size.error, 0);
    // 2^31 bytes is out of range and gives error 6, "Overflow".
    const Outcome<QString> tooLarge = drives->FormatByteSize(int64_t(1) << 31, {});
    EXPECT_EQ(tooLarge.error, 6);
    EXPECT_EQ(tooLarge.description, "Overflow");
    // A file that does not exist gives error 53.
    EXPECT_EQ(drives->FileUnitCount(env.root() + "/missing").error, 53);
}

TEST_F(HostedControl, FaceKeepsItsSize)
{
    QWidget form;
    QWidget* face = control->Face(&form);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->parent(), &form);
    // The face is 34 × 34 pixels.
    EXPECT_EQ(face->size(), QSize(34, 34)) << "512 twips";
    face->resize(200, 200);
    // A resize by the host is undone, so the face keeps its size.
    EXPECT_EQ(face->size(), QSize(34, 34));
}

TEST_F(HostedControl, AboutBoxShowsItsLinesAndClosesOnOk)
{
    QStringList seen;
    // Runs while the modal box is open: it collects the title and every label, then clicks the
    // first push button so that ShowAboutBox returns.
    const ModalBoxAnswer answer([&](QWidget* box) {
        seen << box->windowTitle();
        for (const QLabel* label : box->findChildren<QLabel*>())
            seen << label->text();
        if (auto* ok = box->findChild<QPushButton*>())
            ok->click();
    });
    control->ShowAboutBox();
    ASSERT_TRUE(answer.shown) << "no modal box was shown";
    EXPECT_EQ(seen.front(), "About Tolvane");
    EXPECT_TRUE(seen.contains("www.tolvane.example"));
}

} // namespace
