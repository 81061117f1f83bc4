// The CDDB client against scripted servers on 127.0.0.1, with the disc in an image drive.
#include "cdinfo/cddb/cls_freedb.h"
#include "cdinfo/cls_timer.h"
#include "cdinfo/mod_timer.h"
#include "tests/cdinfo/cdinfo_fixture.h"
#include "tests/cdinfo/support/cddb_server.h"
#include "tests/cdinfo/support/qt_printers.h"
#include "tests/cdinfo/support/scripted_resolver.h"
#include "tests/support/event_loop.h"

#include <QElapsedTimer>

namespace {

using namespace tolvane;

// Every lookup runs against drive D with the worked-example disc; steps collects every Status
// value the client emits, in order.
struct CddbClient : ImageDrives {
    std::shared_ptr<clsFreeDB> client = clsFreeDB::create();
    std::vector<int32_t> steps;
    std::shared_ptr<cdrom::SimulatedDrive> drive;

    CddbClient()
    {
        drive = insert('D', "worked", WorkedExample);
        client->setDriveID("D");
        // The time-out is in seconds, so a silent server ends a lookup after about one second.
        client->setTimeOut(1);
        client->CDDB_USER = "clsCDDB";
        client->CDDB_HOST = "jukebox";
        client->CDDB_CLIENT = "clsCDDB";
        client->CDDB_VERSION = "v0.5";
        // The client is the connection's context, so the lambda is disconnected when the client is
        // destroyed.
        QObject::connect(client.get(), &clsFreeDB::Status, client.get(), [this](int32_t step) { steps.push_back(step); });
    }

    // Sends the client to the loopback server's own port; the address is a numeric literal, so no
    // name resolution runs.
    void pointAt(const LoopbackServer& server)
    {
        client->CDDB_SERVER = "127.0.0.1";
        client->CDDB_PORT = server.port();
    }
};

TEST_F(CddbClient, GoesThroughTheConversationAndParsesTheEntry)
{
    LoopbackServer server({cddbSession({knownDiscReplies(threeTrackEntry())})});
    pointAt(server);
    EXPECT_EQ(client->CDDBID(), "1202F003");

    ASSERT_TRUE(client->Query());
    // One Status step for each phase of the conversation, five in all for a disc that is found.
    EXPECT_EQ(steps, std::vector<int32_t>({0, 1, 2, 3, 4}));
    ASSERT_TRUE(server.waitUntilIdle());
    EXPECT_EQ(server.lines().at(0), QList<QByteArray>({"cddb hello clsCDDB jukebox clsCDDB v0.5\r\n",
                                                       "cddb query 1202F003 3 150 18780 40512 755\r\n",
                                                       "cddb read rock 1202f003\r\n"}));
    EXPECT_EQ(client->Artist(), "Test Artist");
    EXPECT_EQ(client->Album(), "Test Album");
    EXPECT_EQ(client->Tracks(), 3);
    EXPECT_EQ(client->Track(1), "First Song");
    EXPECT_EQ(client->Track(2), "Second Song");
    EXPECT_EQ(client->Track(3), "Third Song");
    EXPECT_EQ(client->AllData(), QString::fromLatin1(threeTrackEntry()));
}

TEST_F(CddbClient, ALookupOnlyReadsTheDisc)
{
    drive->setProfile(cdrom::writerProfile());
    drive->setMedium(cdrom::recordableCd({97, 24, 5}, true));
    LoopbackServer server({cddbSession({knownDiscReplies(threeTrackEntry())})});
    pointAt(server);
    ASSERT_TRUE(client->Query());
    ASSERT_FALSE(drive->received().empty());
    for (const cdrom::ReceivedCommand& command : drive->received())
        EXPECT_TRUE(command.cdb[0] == 0x00 || command.cdb[0] == 0x43) << command.cdb.toHex().toStdString();
}

TEST_F(CddbClient, CollectsRepliesThatArriveByteByByte)
{
    const QByteArray inexact = "211 Found inexact matches, list follows (until terminating `.')\r\n"
                               "misc 1202f003 Test Artist / Test Album\r\nrock 1202f004 Other / Disc\r\n.\r\n";
    CddbScript script{{Greeting, HelloReply, inexact, threeTrackEntry()}};
    // One byte at a time with a 1 ms pause, so each reply arrives in many pieces that the client
    // must gather before it acts.
    script.pieceSize = 1;
    script.pauseMs = 1;
    LoopbackServer server({cddbSession(script)});
    pointAt(server);

    ASSERT_TRUE(client->Query());
    ASSERT_GE(steps.size(), 5u);
    EXPECT_EQ(std::vector<int32_t>(steps.begin(), steps.begin() + 3), std::vector<int32_t>({0, 1, 2}))
        << "one step for each reply, however it was split";
    EXPECT_EQ(steps.back(), 4);
    EXPECT_EQ(client->Track(3), "Third Song");
    ASSERT_TRUE(server.waitUntilIdle());
    // With several inexact matches, the read names the first one in the list.
    EXPECT_EQ(server.lines().at(0).value(2), "cddb read misc 1202f003\r\n") << "the first match listed";
}

TEST_F(CddbClient, ResolvesTheServerNameWithoutBlocking)
{
    ScriptedResolver resolver;
    LoopbackServer server({cddbSession({knownDiscReplies(threeTrackEntry())})});
    // The scripted resolver answers only after 20 ms, so the lookup has to go on while the name is
    // still being resolved.
    resolver.resolves("cddb.test", "cddb.test", 20);
    client->CDDB_SERVER = "cddb.test";
    client->CDDB_PORT = server.port();
    EXPECT_TRUE(client->Query());
    EXPECT_EQ(resolver.asked, QStringList({"cddb.test"}));
}

TEST_F(CddbClient, UnreachableServersFailWithoutAnyStep)
{
    struct Case {
        const char* name;
        QString server;
        std::function<void(ScriptedResolver&)> script;
    };
    // Every case ends in the refused loopback port or a failed resolution, so none reaches the
    // point where a step would be emitted.
    const std::vector<Case> cases{
        {"unknown name", "nowhere.test", [](ScriptedResolver& r) { r.fails("nowhere.test", 11001); }},
        {"resolution cannot start", "nowhere.test", [](ScriptedResolver& r) { r.refuseToStart = true; }},
        {"refused port", "127.0.0.1", [](ScriptedResolver&) {}},
        {"no server at all", "", [](ScriptedResolver&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedResolver resolver;
        c.script(resolver);
        steps.clear();
        client->CDDB_SERVER = c.server;
        client->CDDB_PORT = closedLoopbackPort();
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(client->Query());
        EXPECT_TRUE(steps.empty());
        // Each failure must come at once, well before the one-second time-out would end it.
        EXPECT_LT(clock.elapsed(), 1500);
    }
}

TEST_F(CddbClient, NoDiscMeansNoConnection)
{
    LoopbackServer server({cddbSession({knownDiscReplies(threeTrackEntry())})});
    pointAt(server);
    // Q has no image, so the disc id cannot be read and no connection is opened.
    client->setDriveID("Q");
    EXPECT_FALSE(client->Query());
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(server.connectionsAccepted(), 0);
}

TEST_F(CddbClient, KeepsTheLastResultsWhenALaterLookupFails)
{
    LoopbackServer server({cddbSession({knownDiscReplies(threeTrackEntry())}),
                           cddbSession({{Greeting, HelloReply, "202 No match for disc ID 1202f003.\r\n"}})});
    pointAt(server);
    ASSERT_TRUE(client->Query());
    EXPECT_FALSE(client->Query());
    // The failed second lookup leaves the results of the first one in place.
    EXPECT_EQ(client->Artist(), "Test Artist");
    EXPECT_EQ(client->Track(2), "Second Song");
}

TEST_F(CddbClient, TimeOutIsKeptInSeconds)
{
    const auto fresh = clsFreeDB::create();
    // A fresh client starts at 8 seconds; zero is stored as given.
    EXPECT_EQ(fresh->TimeOut(), 8);
    fresh->setTimeOut(3);
    EXPECT_EQ(fresh->TimeOut(), 3);
    fresh->setTimeOut(0);
    EXPECT_EQ(fresh->TimeOut(), 0);
}

TEST_F(CddbClient, AClientGoneWithItsTimerRunningGetsNoTicks)
{
    // The server never closes, so the lookup ends on the timer, which is left running.
    CddbScript script{knownDiscReplies(threeTrackEntry())};
    // The server sends the whole entry and then stays silent for 1.5 s without closing.
    script.ending = CddbScript::Ending::StaySilent;
    script.silenceMs = 1500;
    LoopbackServer server({cddbSession(script)});
    pointAt(server);
    EXPECT_TRUE(client->Query()) << "the entry was whole before the time-out";
    EXPECT_EQ(steps.back(), 3) << "no close came from the server";
    const std::size_t timers = modTimer::runningTimers();
    client.reset();
    // Destroying the client stops its timer, so one fewer is running than before.
    EXPECT_EQ(modTimer::runningTimers(), timers - 1);
    // 1100 ms is past the one-second time-out, so a tick still left in the queue would reach the
    // freed client.
    runEventLoopFor(1100); // ASan catches a tick into the freed client
}

TEST_F(CddbClient, AbandonedLookupEndsAtOnceAndSaysNoMore)
{
    CddbScript script{knownDiscReplies(threeTrackEntry())};
    script.pieceSize = 64;
    script.pauseMs = 20;
    LoopbackServer server({cddbSession(script)});
    pointAt(server);
    QObject::connect(client.get(), &clsFreeDB::Status, client.get(), [this](int32_t step) {
        // Abandon is called from inside the step 3 signal, while the entry is still arriving in
        // 64-byte pieces.
        if (step == 3)
            client->Abandon();
    });
    EXPECT_FALSE(client->Query());
    EXPECT_EQ(steps, std::vector<int32_t>({0, 1, 2, 3}));
    runEventLoopFor(100);
    // After Abandon no further Status comes, even once the rest of the entry has arrived.
    EXPECT_EQ(steps.size(), 4u);
}

} // namespace
