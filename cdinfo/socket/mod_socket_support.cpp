/*
 * Keeps one process-wide record, made on first use, of every watched socket handle and every
 * pending name lookup, and routes their outcomes to the CSocket that owns them. Each registered
 * handle gets a read and a write notifier that start disabled. Once watch enables them, readiness
 * goes through readable or writable, which sort it into a connect outcome, an accept, data or a
 * close; deliver then looks the handle up again and calls PostSocketEvent. ResolveHost records
 * which object asked for each task, and the resolver's answer goes to that object's
 * PostGetHostEvent after the record is dropped. Failures to register or resolve leave their error
 * in lastError instead of raising it.
 */
#include "cdinfo/socket/mod_socket_support.h"

#include "cdinfo/socket/csocket.h"
#include "cdinfo/socket/socket_errors.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <cerrno>
#include <map>
#include <memory>
#include <optional>
#include <sys/socket.h>

namespace tolvane::modSocketSupport {
namespace {

struct Watch {
    // QPointer turns null when the CSocket is destroyed, so events for an object that is gone are
    // dropped and do not reach a dangling pointer.
    QPointer<CSocket> socket;
    std::unique_ptr<QSocketNotifier> reads;
    std::unique_ptr<QSocketNotifier> writes;
};

struct Module {
    bool started = false;
    // Present while at least one socket is registered, like the notification window it stands for.
    std::optional<std::map<int, Watch>> registry;
    // Task number to asking object; an entry exists only while an answer is still expected, since
    // both the answer and CancelResolve remove it.
    std::map<int32_t, QPointer<CSocket>> resolveTasks;
    Resolver* resolver = nullptr;
    TolvaneError lastError{0, {}, {}};
    QObject messages; // context of the socket messages posted through the event loop
};

Module& module()
{
    static Module instance;
    return instance;
}

// A resolver set through setResolver wins; with none set, the system's resolver serves.
Resolver& resolver()
{
    return module().resolver ? *module().resolver : systemResolver();
}

QPointer<CSocket> socketOf(int handle)
{
    auto& registry = module().registry;
    if (!registry)
        return {};
    const auto found = registry->find(handle);
    return found == registry->end() ? QPointer<CSocket>() : found->second.socket;
}

// The handle is looked up at delivery time, so a queued message for a handle released in the
// meantime is dropped.
void deliver(int handle, int event, int32_t error)
{
    if (QPointer<CSocket> socket = socketOf(handle))
        socket->PostSocketEvent(event, error);
}

// A connect in progress has ended when the socket reports an error or has a peer.
void checkConnect(int handle)
{
    // SO_ERROR answers the connect's pending error; if getsockopt itself fails, its own errno
    // stands in as the outcome.
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(handle, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        error = errno;
    if (error != 0) {
        deliver(handle, FD_CONNECT, wsaErrorOf(error));
        return;
    }
    sockaddr_storage peer{};
    socklen_t peerLength = sizeof peer;
    // getpeername succeeds only once the connect has completed; with neither an error nor a peer
    // nothing is delivered and the socket stays connecting.
    if (getpeername(handle, reinterpret_cast<sockaddr*>(&peer), &peerLength) == 0)
        deliver(handle, FD_CONNECT, 0);
}

void readable(int handle)
{
    QPointer<CSocket> socket = socketOf(handle);
    if (!socket)
        return;
    if (socket->State() == sckConnecting) {
        checkConnect(handle);
        // PostSocketEvent may have released the handle or changed the state, so the object is
        // fetched again. If it is still connecting, this readiness was not data.
        socket = socketOf(handle);
        if (!socket || socket->State() == sckConnecting)
            return;
    }
    if (socket->State() == sckListening) {
        deliver(handle, FD_ACCEPT, 0);
        return;
    }
    // A datagram, even an empty one, is data, so UDP needs no peek to tell a close apart.
    if (socket->Protocol() == sckUDPProtocol) {
        deliver(handle, FD_READ, 0);
        return;
    }
    // A stream tells data from the peer's close only by reading: look without taking.
    char first = 0;
    // MSG_PEEK leaves the byte for the later read. 0 means the peer closed in order; EAGAIN or
    // EINTR means there is nothing yet, and no event is sent.
    const ssize_t count = recv(handle, &first, 1, MSG_PEEK | MSG_DONTWAIT);
    if (count > 0)
        deliver(handle, FD_READ, 0);
    else if (count == 0)
        deliver(handle, FD_CLOSE, 0);
    else if (errno != EAGAIN && errno != EINTR)
        deliver(handle, FD_READ, wsaErrorOf(errno));
}

void writable(int handle)
{
    QPointer<CSocket> socket = socketOf(handle);
    if (!socket)
        return;
    // While connecting, room to write is how a finished connect shows itself.
    if (socket->State() == sckConnecting)
        checkConnect(handle);
    else
        deliver(handle, FD_WRITE, 0);
}

std::unique_ptr<QSocketNotifier> notifier(int handle, QSocketNotifier::Type type, void (*handler)(int))
{
    auto made = std::make_unique<QSocketNotifier>(handle, type);
    // Starts disabled so that no event fires before watch asks for it. The notifier is also the
    // connection's context, so the lambda goes away with it.
    made->setEnabled(false);
    QObject::connect(made.get(), &QSocketNotifier::activated, made.get(), [handle, handler] { handler(handle); });
    return made;
}

} // namespace

int32_t InitWinsockService()
{
    // Only sets the flag, so repeated calls do no harm.
    module().started = true;
    return MaxDatagramSize;
}

void CleanupWinsockService()
{
    // The service stays started while any socket is still registered.
    if (module().started && !module().registry)
        module().started = false;
}

bool isStarted()
{
    return module().started;
}

bool RegisterSocket(int handle, CSocket* socket)
{
    if (handle < 0 || !socket) {
        module().lastError = TolvaneError(wsa::WSAENOTSOCK, "MSocketSupport.RegisterSocket",
                                          GetErrorDescription(wsa::WSAENOTSOCK));
        return false;
    }
    auto& registry = module().registry;
    if (!registry)
        registry.emplace();
    // Registering a handle again replaces its watch, and the new notifiers start disabled.
    Watch& watch = (*registry)[handle];
    watch.socket = socket;
    watch.reads = notifier(handle, QSocketNotifier::Read, readable);
    watch.writes = notifier(handle, QSocketNotifier::Write, writable);
    return true;
}

bool ReleaseSocket(int handle)
{
    auto& registry = module().registry;
    if (!registry || handle < 0)
        return false;
    // Qt lets a notifier go from inside its own signal, so a socket may close from any of its events.
    const bool known = registry->erase(handle) > 0;
    // Emptying the optional marks the registry as gone, which CleanupWinsockService checks.
    if (registry->empty())
        registry.reset();
    return known;
}

std::size_t registeredSockets()
{
    const auto& registry = module().registry;
    return registry ? registry->size() : 0;
}

bool isRegistered(int handle)
{
    const auto& registry = module().registry;
    return registry && registry->count(handle) > 0;
}

void watch(int handle, bool reads, bool writes)
{
    auto& registry = module().registry;
    if (!registry)
        return;
    const auto found = registry->find(handle);
    if (found == registry->end())
        return;
    found->second.reads->setEnabled(reads);
    found->second.writes->setEnabled(writes);
}

void postSocketMessage(int handle, int event)
{
    // Queued on the module's own object, so the event runs only after the current handler returns,
    // always with error 0.
    QMetaObject::invokeMethod(&module().messages, [handle, event] { deliver(handle, event, 0); }, Qt::QueuedConnection);
}

int32_t ResolveHost(const QString& hostName, CSocket* socket)
{
    const int32_t task = resolver().start(hostName, [](int32_t answered, const HostAnswer& answer) {
        const auto found = module().resolveTasks.find(answered);
        if (found == module().resolveTasks.end())
            return;
        const QPointer<CSocket> target = found->second;
        // Erased before the call, so the object may start a new resolve from inside
        // PostGetHostEvent.
        module().resolveTasks.erase(found);
        if (target)
            target->PostGetHostEvent(answered, answer.address, answer.hostName, answer.error);
    });
    if (task <= 0) {
        module().lastError = TolvaneError(wsa::WSANO_RECOVERY, "MSocketSupport.ResolveHost",
                                          GetErrorDescription(wsa::WSANO_RECOVERY));
        return 0;
    }
    // Recorded after start returns, which is enough because the resolver never answers from inside
    // start.
    module().resolveTasks[task] = socket;
    return task;
}

void CancelResolve(int32_t task)
{
    // Only tasks still pending here are aborted; unknown or answered tasks are ignored.
    if (module().resolveTasks.erase(task) > 0)
        resolver().abort(task);
}

std::size_t pendingResolves()
{
    return module().resolveTasks.size();
}

const TolvaneError& LastError()
{
    return module().lastError;
}

void setResolver(Resolver* replacement)
{
    module().resolver = replacement;
}

} // namespace tolvane::modSocketSupport
