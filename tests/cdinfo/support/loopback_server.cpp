#include "tests/cdinfo/support/loopback_server.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// True only when poll reports the descriptor ready in time; a timeout and a poll error both give
// false. End of stream also counts as readable, so callers still need recv to tell data from a
// close.
bool waitReadable(int fd, int timeoutMs)
{
    pollfd watched{fd, POLLIN, 0};
    return poll(&watched, 1, timeoutMs) > 0;
}

// Port 0 is left in the address, so bind takes a port the kernel chooses and getsockname reads it
// back into port. The socket is bound but not listening; the caller decides whether to listen on
// it or close it.
int loopbackListener(uint16_t& port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

} // namespace

LoopbackConnection::LoopbackConnection(int handle)
    : fd(handle)
{
}

LoopbackConnection::~LoopbackConnection()
{
    close();
}

// Loops because send may take fewer bytes than asked. MSG_NOSIGNAL makes a write to a closed peer
// return an error instead of raising SIGPIPE in the test process. An empty array on an open socket
// returns true without a call.
bool LoopbackConnection::send(const QByteArray& bytes)
{
    qsizetype done = 0;
    while (fd >= 0 && done < bytes.size()) {
        const ssize_t sent = ::send(fd, bytes.constData() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        done += sent;
    }
    return fd >= 0;
}

// Slices are at most pieceSize bytes and the last is shorter: 10 bytes in pieces of 4 go as 4, 4,
// 2, with a pause after every piece including the last. Results of send are ignored, so the loop
// goes on after the client has gone.
void LoopbackConnection::sendInPieces(const QByteArray& bytes, int pieceSize, int pauseMs)
{
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize) {
        send(bytes.mid(at, pieceSize));
        pause(pauseMs);
    }
}

// A whole line already held in pending is returned before reading again, so bytes that came in
// with an earlier line are kept. Every wait uses what is left of one deadline, so many small
// packets cannot stretch the total past timeoutMs.
std::optional<QByteArray> LoopbackConnection::readLine(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (fd >= 0) {
        const qsizetype end = pending.indexOf("\r\n");
        if (end >= 0) {
            const QByteArray line = pending.left(end + 2);
            pending.remove(0, end + 2);
            // Only lines handed out here are recorded; bytes still pending when the session ends
            // never appear in lines().
            linesReceived.append(line);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !waitReadable(fd, int(left.count())))
            return std::nullopt;
        char buffer[4096];
        const ssize_t count = recv(fd, buffer, sizeof buffer, 0);
        // 0 is the client's orderly close and a negative count an error; either ends the read with
        // nothing, even when part of a line is pending.
        if (count <= 0)
            return std::nullopt;
        pending.append(buffer, count);
    }
    return std::nullopt;
}

// Data that arrives meanwhile is kept in pending, and the wait goes on until recv reports end of
// stream or an error, both counted as a close.
bool LoopbackConnection::waitForClientClose(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (fd >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !waitReadable(fd, int(left.count())))
            return false;
        char buffer[4096];
        const ssize_t count = recv(fd, buffer, sizeof buffer, 0);
        if (count <= 0)
            return true;
        pending.append(buffer, count);
    }
    return false;
}

void LoopbackConnection::pause(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// SO_LINGER with a zero time makes close send a reset instead of an orderly end. Setting fd to -1
// turns later calls, including the destructor's, into no-ops and makes send and readLine fail.
void LoopbackConnection::close(bool reset)
{
    if (fd < 0)
        return;
    if (reset) {
        const linger abortive{1, 0};
        setsockopt(fd, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    }
    ::close(fd);
    fd = -1;
}

LoopbackServer::LoopbackServer(std::vector<Session> sessions)
{
    listener = loopbackListener(listeningPort);
    listen(listener, 8);
    // The thread captures this, so the server must not move while it runs; the sessions are moved
    // into the lambda and from there into run.
    thread = std::thread([this, sessions = std::move(sessions)]() mutable { run(std::move(sessions)); });
}

LoopbackServer::~LoopbackServer()
{
    stopping = true;
    thread.join();
    ::close(listener);
}

void LoopbackServer::run(std::vector<Session> sessions)
{
    for (Session& session : sessions) {
        int client = -1;
        // The 50 ms poll lets the loop notice stopping; a failed accept4 leaves client negative
        // and the loop waits again.
        while (!stopping && client < 0) {
            if (waitReadable(listener, 50))
                client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        }
        // Reached only when stopping was set before a connection came; the remaining sessions
        // never run.
        if (client < 0)
            return;
        // accepted rises before the session runs and finished only after its lines are stored, so
        // when waitUntilIdle returns, lines() already holds that session.
        ++accepted;
        LoopbackConnection connection(client);
        session(connection);
        // Closing here lets the client see the end before the lines are stored; the destructor's
        // close is then a no-op.
        connection.close();
        {
            std::lock_guard lock(mutex);
            received.push_back(connection.linesReceived);
        }
        ++finished;
    }
}

std::vector<QList<QByteArray>> LoopbackServer::lines() const
{
    std::lock_guard lock(mutex);
    return received;
}

// Compares only the two counters, so it returns true at once when no connection has been accepted
// yet.
bool LoopbackServer::waitUntilIdle(int timeoutMs) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (finished.load() < accepted.load()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The socket never listens, so a connection to this port is refused.
uint16_t closedLoopbackPort()
{
    uint16_t port = 0;
    ::close(loopbackListener(port));
    return port;
}
