#pragma once
// What every CSocket shares: the registry from a socket handle to its object, the watch on each
// registered socket (which turns readiness into the socket events FD_READ, FD_WRITE, FD_ACCEPT,
// FD_CONNECT and FD_CLOSE, delivered from the event loop on the UI thread), and host-name resolution.
// The watch exists from the first registration until the registry empties.

#include "cdinfo/socket/resolver.h"
#include "cdinfo/tolvane_error.h"

#include <QString>
#include <cstddef>
#include <cstdint>

namespace tolvane {

class CSocket;

namespace modSocketSupport {

// The socket events, with the numbers the socket layer gives them.
enum SocketEvent : int { FD_READ = 1, FD_WRITE = 2, FD_ACCEPT = 8, FD_CONNECT = 16, FD_CLOSE = 32 };

// The largest UDP payload of IPv4.
constexpr int32_t MaxDatagramSize = 65507;

// Starts the socket service once per process; answers the largest datagram.
int32_t InitWinsockService();
// Stops it when it is started and no socket is registered any more.
void CleanupWinsockService();
bool isStarted();

// Watches the handle for the object; false (the error in LastError) when it cannot be watched.
bool RegisterSocket(int handle, CSocket* socket);
// Stops watching the handle; false when it was not registered.
bool ReleaseSocket(int handle);
std::size_t registeredSockets();
bool isRegistered(int handle);
// Which readiness the handle's watch reports: reads (data, a peer's close, a connection request) and
// writes (a connect's outcome, room to send). A socket asks only for what its state can use.
void watch(int handle, bool reads, bool writes);
// Delivers a socket event for the handle from the event loop, if the handle is still registered then.
void postSocketMessage(int handle, int event);

// Starts resolving the name for the object: a task number above 0, or 0 (the error in LastError).
// The answer reaches the object's PostGetHostEvent unless the task is cancelled first.
int32_t ResolveHost(const QString& hostName, CSocket* socket);
// Forgets a task: its answer, success or failure, is never delivered.
void CancelResolve(int32_t task);
std::size_t pendingResolves();

// The error that the last failing RegisterSocket or ResolveHost left behind.
const TolvaneError& LastError();

// Puts a resolver in place of the system's; nullptr restores it. The caller keeps ownership.
void setResolver(Resolver* resolver);

} // namespace modSocketSupport
} // namespace tolvane
