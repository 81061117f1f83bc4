/*
 * Drives CSocket against a LoopbackServer, whose session lambdas play the peer, and a
 * ScriptedResolver, which answers name lookups from its script while it exists; without one, names
 * go to the system resolver. Signals are delivered only while waitFor or runEventLoopFor spins the
 * event loop, so each test starts an operation, then waits for a recorded event or state.
 * modSocketSupport exposes the count of registered sockets and pending resolutions, which the
 * tests use to check that closing and destruction release them. The last test expects no sockets
 * left over from earlier tests.
 */
#include "cdinfo/socket/csocket.h"
#include "cdinfo/socket/mod_socket_support.h"
#include "cdinfo/socket/socket_errors.h"
#include "tests/cdinfo/socket_events.h"
#include "tests/cdinfo/support/qt_printers.h"
#include "tests/cdinfo/support/loopback_server.h"
#include "tests/cdinfo/support/scripted_resolver.h"
#include "tests/support/event_loop.h"

#include <gtest/gtest.h>
#include <memory>

using namespace tolvane;

namespace {

// The usual bound handed to waitFor, so that a missing event fails the test instead of hanging it.
constexpr int Bounded = 3000;

// Codes with no text of their own, such as 12345 and 0, fall back to "Unknown error.", and
// wsaErrorOf turns 0 into 0.
TEST(SocketErrors, TextsByNumberAndSystemErrorsMappedOntoThem)
{
    const std::vector<std::pair<int32_t, const char*>> texts{
        {10004, "Interrupted function call."},  {10035, "Resource temporarily unavailable."},
        {10049, "Cannot assign requested address."}, {10054, "Connection reset by peer."},
        {10061, "Connection refused."},         {10065, "No route to host."},
        {10109, "Class type not found."},       {11001, "Host not found."},
        {11004, "Valid name, no data record of requested type."}, {12345, "Unknown error."},
        {0, "Unknown error."},
    };
    for (const auto& [code, text] : texts)
        EXPECT_EQ(GetErrorDescription(code), text) << code;

    const std::vector<std::pair<int, int32_t>> mapped{
        {ECONNREFUSED, 10061}, {ECONNRESET, 10054}, {EPIPE, 10058}, {EINPROGRESS, 10036},
        {EAGAIN, 10035},       {ETIMEDOUT, 10060},  {0, 0},
    };
    for (const auto& [errnoValue, code] : mapped)
        EXPECT_EQ(wsaErrorOf(errnoValue), code) << errnoValue;
}

TEST(CSocket, ConnectsByAddressReceivesAndSeesThePeerClose)
{
    // The session reads one line, answers with three bytes and closes, so the client sees data
    // followed by the peer's close.
    LoopbackServer server({[](LoopbackConnection& peer) {
        peer.readLine();
        peer.send("abc");
        peer.close();
    }});
    CSocket socket;
    SocketEvents events(socket);
    // The line goes out only once connected, which is what lets the server's readLine return.
    QObject::connect(&socket, &CSocket::OnConnect, [&] { socket.SendData(QString("hello\r\n")); });
    QVariant data;
    // Draining inside the handler leaves the buffer empty for later arrivals.
    QObject::connect(&socket, &CSocket::OnDataArrival, [&] { socket.GetData(data); });

    socket.Connect("127.0.0.1", server.port());
    // The state is checked straight after Connect: a dotted address skips sckResolvingHost.
    EXPECT_EQ(socket.State(), sckConnecting) << "a dotted address is never resolved";
    EXPECT_EQ(socket.RemoteHostIP(), "127.0.0.1");
    // On failure the joined log is printed to show which events did come.
    ASSERT_TRUE(waitFor([&] { return events.has("close"); }, Bounded)) << events.seen.join(", ").toStdString();

    // The send's completion and the reply can be ready at once, and then either may be reported first.
    EXPECT_EQ(events.seen.count("sent"), 1);
    // Removing "sent" leaves an order that does not depend on when the send completion was
    // reported.
    events.seen.removeAll("sent");
    EXPECT_EQ(events.seen, QStringList({"connect@7", "data 3", "close@0"}));
    EXPECT_EQ(data, QString("abc"));
    EXPECT_NE(socket.LocalPort(), 0);
    EXPECT_EQ(socket.LocalIP(), "127.0.0.1");
    // Once the peer has closed, the socket no longer holds a handle.
    EXPECT_EQ(socket.SocketHandle(), -1);
    ASSERT_TRUE(server.waitUntilIdle());
    // Entry 0 holds the lines read on the first accepted connection.
    EXPECT_EQ(server.lines().at(0), QList<QByteArray>({"hello\r\n"}));
}

TEST(CSocket, ResolvesANameBeforeConnecting)
{
    ScriptedResolver resolver;
    // After resolution, RemoteHost reports the official name given here, not the name passed to
    // Connect.
    resolver.resolves("cddb.test", "official.cddb.test", 20);
    LoopbackServer server({[](LoopbackConnection& peer) { peer.waitForClientClose(); }});
    CSocket socket;
    SocketEvents events(socket);

    socket.Connect("cddb.test", server.port());
    EXPECT_EQ(socket.State(), sckResolvingHost);
    ASSERT_TRUE(waitFor([&] { return events.has("connect"); }, Bounded));
    EXPECT_EQ(socket.RemoteHost(), "official.cddb.test");
    EXPECT_EQ(socket.RemoteHostIP(), "127.0.0.1");
    // Each name looked up is recorded once.
    EXPECT_EQ(resolver.asked, QStringList({"cddb.test"}));

    // Closing a connected socket first reports sckClosing; the close event follows from the event
    // loop.
    socket.CloseSocket();
    EXPECT_EQ(socket.State(), sckClosing) << "a connected socket closes gracefully";
    ASSERT_TRUE(waitFor([&] { return events.has("close"); }, Bounded));
    EXPECT_EQ(events.seen, QStringList({"connect@7", "close@0"}));
}

TEST(CSocket, ResolvesLocalhostThroughTheSystemResolver)
{
    LoopbackServer server({[](LoopbackConnection& peer) { peer.waitForClientClose(); }});
    CSocket socket;
    SocketEvents events(socket);
    socket.Connect("localhost", server.port());
    EXPECT_EQ(socket.State(), sckResolvingHost);
    // Waits up to 10000 rather than Bounded for the first event of any kind.
    ASSERT_TRUE(waitFor([&] { return !events.seen.isEmpty(); }, 10000));
    EXPECT_EQ(events.seen, QStringList({"connect@7"}));
    EXPECT_EQ(socket.RemoteHostIP(), "127.0.0.1");
    socket.CloseSocket();
    ASSERT_TRUE(waitFor([&] { return events.has("close"); }, Bounded));
}

TEST(CSocket, FailedConnectionsEndInTheErrorState)
{
    struct Case {
        const char* name;
        std::function<void(ScriptedResolver&)> script;
        QString host;
        QString expected;
    };
    // One closed port serves all cases; the name cases fail before any connect is tried.
    const uint16_t refused = closedLoopbackPort();
    const std::vector<Case> cases{
        {"refused port", [](ScriptedResolver&) {}, "127.0.0.1", "error 10061 Connection refused. []@9"},
        {"unknown name", [](ScriptedResolver& r) { r.fails("nowhere.test", 11001); }, "nowhere.test",
         "error 11001 Host not found. []@9"},
        {"name without an address", [](ScriptedResolver& r) { r.fails("v6only.test", 11004); }, "v6only.test",
         "error 11004 Valid name, no data record of requested type. []@9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh resolver and socket per case keep one case's script and events from reaching the
        // next.
        ScriptedResolver resolver;
        c.script(resolver);
        CSocket socket;
        SocketEvents events(socket);
        socket.Connect(c.host, refused);
        ASSERT_TRUE(waitFor([&] { return socket.State() == sckError; }, Bounded));
        // Extra loop time lets any late close event arrive, so the single-entry check would catch
        // it.
        runEventLoopFor(30);
        EXPECT_EQ(events.seen, QStringList({c.expected})) << "one error and no close";
    }
}

TEST(CSocket, ConnectRefusesAnEmptyHostWithoutTouchingTheNetwork)
{
    CSocket socket;
    try {
        // With no host given, the error is raised synchronously and the state stays sckClosed.
        socket.Connect();
        FAIL() << "no error raised";
    } catch (const TolvaneError& error) {
        EXPECT_EQ(error.number, 10049);
        EXPECT_EQ(error.source, "CSocket.Connect");
        EXPECT_EQ(error.description, "Cannot assign requested address.");
    }
    EXPECT_EQ(socket.State(), sckClosed);
}

TEST(CSocket, PortsOutsideSixteenBitsOverflow)
{
    CSocket socket;
    try {
        // 70000 does not fit in 16 bits and raises the overflow error, number 6, whose source
        // differs from the empty-host error's.
        socket.Connect("127.0.0.1", 70000);
        FAIL() << "no error raised";
    } catch (const TolvaneError& error) {
        EXPECT_EQ(error.number, 6);
        EXPECT_EQ(error.source, "CSocket.CSocket.Connect");
    }
}

TEST(CSocket, AResolutionThatCannotStartEndsTheConnection)
{
    ScriptedResolver resolver;
    // Makes starting the lookup fail, so Connect must throw and still leave a final state.
    resolver.refuseToStart = true;
    CSocket socket;
    EXPECT_THROW(socket.Connect("cddb.test", 8880), TolvaneError);
    EXPECT_EQ(socket.State(), sckError) << "a waiter looking for 0 or 9 must not wait for ever";
    EXPECT_EQ(socket.SocketHandle(), -1);
}

TEST(CSocket, ClosingWhileResolvingDropsTheLateAnswer)
{
    ScriptedResolver resolver;
    resolver.resolves("late.test", "late.test", 100);
    CSocket socket;
    SocketEvents events(socket);
    // CloseSocket comes before any loop run, so the scripted answer is still pending.
    socket.Connect("late.test", 8880);
    socket.CloseSocket();
    EXPECT_EQ(socket.State(), sckClosed);
    // Closing aborts the lookup and removes it from the pending count at once, not later.
    EXPECT_EQ(resolver.aborted.size(), 1u);
    EXPECT_EQ(modSocketSupport::pendingResolves(), 0u);
    // 200 outlasts the scripted answer; the state stays closed and no event is raised.
    runEventLoopFor(200);
    EXPECT_EQ(socket.State(), sckClosed);
    EXPECT_TRUE(events.seen.isEmpty());
}

TEST(CSocket, AnswersForAnotherResolutionAreIgnored)
{
    ScriptedResolver resolver;
    resolver.resolves("first.test", "first.test", 0);
    CSocket socket;
    SocketEvents events(socket);
    socket.Connect("first.test", closedLoopbackPort());
    // Answers carrying identifiers that are not the current lookup's are dropped, whether they
    // report success or, as next, failure 11001.
    socket.PostGetHostEvent(4242, 0x7F000001, "stale.test", 0);
    socket.PostGetHostEvent(4243, 0, {}, 11001);
    EXPECT_EQ(socket.State(), sckResolvingHost);
    EXPECT_EQ(socket.RemoteHost(), "first.test");
    EXPECT_TRUE(events.seen.isEmpty());
    // Closing here ends the real scripted lookup before the socket goes away.
    socket.CloseSocket();
}

TEST(CSocket, ADestroyedSocketGetsNoAnswerFromItsResolution)
{
    ScriptedResolver resolver;
    resolver.resolves("late.test", "late.test", 50);
    auto socket = std::make_unique<CSocket>();
    socket->Connect("late.test", 8880);
    // Destroying the socket must cancel its lookup, so the pending count is already zero.
    socket.reset();
    EXPECT_EQ(modSocketSupport::pendingResolves(), 0u);
    runEventLoopFor(100); // ASan catches an answer into the freed object
}

TEST(CSocket, HandsOutDataByLengthAndType)
{
    LoopbackServer server({[](LoopbackConnection& peer) {
        peer.send(QByteArray("abcd") + QByteArray::fromHex("2a00"));
        peer.waitForClientClose();
    }});
    CSocket socket;
    socket.Connect("127.0.0.1", server.port());
    // Six bytes arrive: four letters and two more read below as a number.
    ASSERT_TRUE(waitFor([&] { return socket.BytesReceived() == 6; }, Bounded));

    QVariant untouched("before");
    CSocket empty;
    empty.GetData(untouched);
    EXPECT_EQ(untouched, QString("before")) << "an empty buffer leaves the variable alone";

    QVariant data;
    // With no type given the data comes back as a QString; the trace is 6 buffered, peek leaves 6,
    // get 2 leaves 4, get 2 leaves 2, then the last get takes both, leaving 0.
    socket.PeekData(data, std::nullopt, 2);
    EXPECT_EQ(data, QString("ab"));
    EXPECT_EQ(socket.BytesReceived(), 6) << "peeking takes nothing";
    socket.GetData(data, std::nullopt, 2);
    EXPECT_EQ(data, QString("ab"));
    EXPECT_EQ(socket.BytesReceived(), 4);
    // vbByteArray hands back a QByteArray instead of a string.
    socket.GetData(data, vbByteArray, 2);
    EXPECT_EQ(data, QByteArray("cd"));
    socket.PeekData(data, vbLong);
    EXPECT_EQ(data.toInt(), 42) << "two bytes read as four: the missing ones are zeros";
    socket.GetData(data, vbInteger, 99);
    EXPECT_EQ(data.toInt(), 42) << "maxLen above what is there takes everything";
    EXPECT_EQ(socket.BytesReceived(), 0);
    socket.CloseSocket();
}

TEST(CSocket, DataArrivalReportsEverythingBuffered)
{
    // Each piece goes only once the client has answered the one before, so each arrives on its own
    // however the two sides are scheduled.
    LoopbackServer server({[](LoopbackConnection& peer) {
        for (const char* piece : {"ab", "cd", "ef"})
            if (!peer.send(piece) || !peer.readLine())
                return;
        peer.waitForClientClose();
    }});
    CSocket socket;
    SocketEvents events(socket);
    // Each arrival sends a line that lets the server send the next piece; nothing is read out, so
    // the reported totals grow 2, 4, 6 instead of being each piece's size.
    QObject::connect(&socket, &CSocket::OnDataArrival, [&] { socket.SendData(QString("next\r\n")); });
    socket.Connect("127.0.0.1", server.port());
    ASSERT_TRUE(waitFor([&] { return socket.BytesReceived() == 6; }, Bounded));
    EXPECT_EQ(events.seen.filter("data"), QStringList({"data 2", "data 4", "data 6"}));
    socket.CloseSocket();
}

TEST(CSocket, SendingToAPeerThatResetIsAnErrorNotASignal)
{
    // close(true) makes the server reset the connection instead of closing it normally.
    LoopbackServer server({[](LoopbackConnection& peer) { peer.close(true); }});
    CSocket socket;
    SocketEvents events(socket);
    socket.Connect("127.0.0.1", server.port());
    // Waits only until the connect attempt has ended, whatever its outcome.
    ASSERT_TRUE(waitFor([&] { return socket.State() != sckConnecting; }, Bounded));
    ASSERT_TRUE(server.waitUntilIdle());
    runEventLoopFor(50);
    // Whichever comes first, the reset or the send, the program goes on.
    try {
        // Up to three sends of 1000 bytes, stopping as soon as the socket has given up its handle.
        for (int i = 0; i < 3 && socket.SocketHandle() != -1; ++i)
            socket.SendData(QByteArray(1000, 'x'));
    } catch (const TolvaneError& error) {
        // 10054 is the reset text, 10058 the code EPIPE maps to, and 40006 the number SendData
        // raises when no connection is left.
        EXPECT_TRUE(error.number == 10054 || error.number == 10058 || error.number == 40006) << error.number;
    }
    // Whichever path was taken, the socket must reach a final state.
    ASSERT_TRUE(waitFor([&] { return socket.State() == sckError || socket.State() == sckClosed; }, Bounded));
}

TEST(CSocket, SendingWithoutAConnectionIsRefused)
{
    CSocket socket;
    try {
        socket.SendData(QString("x"));
        FAIL() << "no error raised";
    } catch (const TolvaneError& error) {
        // 40006 is what SendData raises on a socket that never connected.
        EXPECT_EQ(error.number, 40006);
        EXPECT_EQ(error.source, "CSocket.SendData");
    }
}

TEST(CSocket, ServerSideAcceptsAndUnwantedRequestsAreClosed)
{
    CSocket listener;
    // Port 0 leaves the choice of port to the system, so LocalPort is read back rather than known
    // in advance.
    listener.Bind(0, "127.0.0.1");
    listener.Listen();
    ASSERT_EQ(listener.State(), sckListening);
    ASSERT_NE(listener.LocalPort(), 0);

    CSocket served;
    bool takeIt = true;
    // The request number is handed to a separate socket's Accept; when takeIt is false nothing
    // accepts it.
    QObject::connect(&listener, &CSocket::OnConnectionRequest, [&](int32_t request) {
        if (takeIt)
            served.Accept(request);
    });
    CSocket client;
    SocketEvents clientEvents(client);
    client.Connect("127.0.0.1", listener.LocalPort());
    ASSERT_TRUE(waitFor([&] { return served.State() == sckConnected && client.State() == sckConnected; }, Bounded));
    // Both ends describe the same connection, so the served side's remote port is the client's
    // local port.
    EXPECT_EQ(served.RemotePort(), client.LocalPort());
    served.SendData(QString("ping"));
    ASSERT_TRUE(waitFor([&] { return client.BytesReceived() == 4; }, Bounded));

    takeIt = false;
    CSocket refused;
    SocketEvents refusedEvents(refused);
    // A request nobody accepts must still end on the client side, either as a close or as an
    // error.
    refused.Connect("127.0.0.1", listener.LocalPort());
    ASSERT_TRUE(waitFor([&] { return refusedEvents.has("close") || refusedEvents.has("error"); }, Bounded))
        << refusedEvents.seen.join(", ").toStdString();
}

TEST(CSocket, DatagramsGoBothWays)
{
    CSocket receiver;
    // The protocol is set before Bind or SendData creates the underlying socket.
    receiver.setProtocol(sckUDPProtocol);
    receiver.Bind(0, "127.0.0.1");
    CSocket sender;
    sender.setProtocol(sckUDPProtocol);
    sender.setRemoteHost("127.0.0.1");
    sender.setRemotePort(receiver.LocalPort());
    sender.SendData(QByteArray("datagram"));
    ASSERT_TRUE(waitFor([&] { return receiver.BytesReceived() == 8; }, Bounded));
    // The receiver's remote address comes from the arriving datagram; with no lookup, RemoteHost
    // equals the address.
    EXPECT_EQ(receiver.RemoteHostIP(), "127.0.0.1");
    EXPECT_EQ(receiver.RemoteHost(), "127.0.0.1");
    EXPECT_NE(receiver.RemotePort(), 0);

    sender.setProtocol(sckTCPProtocol);
    EXPECT_EQ(sender.Protocol(), sckUDPProtocol) << "the protocol stays while a socket exists";
}

TEST(CSocket, AHandlerMayDestroyTheSocketThatRaisedTheEvent)
{
    LoopbackServer server({[](LoopbackConnection& peer) {
        peer.send("abc");
        peer.close();
    }});
    auto socket = std::make_unique<CSocket>();
    bool gone = false;
    QObject::connect(socket.get(), &CSocket::OnDataArrival, [&] {
        // Destroys the emitting socket from inside its own signal handler.
        socket.reset();
        gone = true;
    });
    socket->Connect("127.0.0.1", server.port());
    ASSERT_TRUE(waitFor([&] { return gone; }, Bounded));
    // Runs the loop so that any work the socket left queued is processed after its destruction.
    runEventLoopFor(30);
    EXPECT_EQ(modSocketSupport::registeredSockets(), 0u);
}

TEST(SocketSupport, WatchesSocketsOnlyWhileSomeAreRegistered)
{
    // Any socket left registered by an earlier test would make the counts below wrong.
    EXPECT_EQ(modSocketSupport::registeredSockets(), 0u);
    {
        CSocket a;
        CSocket b;
        // The service is started by constructing the sockets, before any Bind.
        EXPECT_TRUE(modSocketSupport::isStarted());
        a.Bind(0, "127.0.0.1");
        b.Bind(0, "127.0.0.1");
        EXPECT_EQ(modSocketSupport::registeredSockets(), 2u);
        // Closing unregisters at once; the other socket's handle stays registered.
        a.CloseSocket();
        EXPECT_EQ(modSocketSupport::registeredSockets(), 1u);
        EXPECT_TRUE(modSocketSupport::isRegistered(b.SocketHandle()));
    }
    EXPECT_EQ(modSocketSupport::registeredSockets(), 0u);
    EXPECT_FALSE(modSocketSupport::isStarted()) << "the last socket stops the service";
}

} // namespace
