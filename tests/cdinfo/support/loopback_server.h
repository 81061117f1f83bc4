#pragma once
// A TCP server on 127.0.0.1 for the socket and CDDB tests. It runs on a thread of its own with plain
// blocking calls, so nothing the client does on the UI thread can hide how the server behaves. Each
// accepted connection runs the next session of the script; every wait is bounded, so a test that goes
// wrong fails instead of hanging.

#include <QByteArray>
#include <QList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class LoopbackConnection {
public:
    explicit LoopbackConnection(int handle);
    ~LoopbackConnection();

    // False once the client is gone.
    bool send(const QByteArray& bytes);
    // Sends in pieces of the given size with a pause between them.
    void sendInPieces(const QByteArray& bytes, int pieceSize, int pauseMs = 0);
    // The next line the client sent, CR LF included; nothing when none came in time or the client closed.
    std::optional<QByteArray> readLine(int timeoutMs = 3000);
    // Waits for the client's close (end of stream); false when it did not come in time.
    bool waitForClientClose(int timeoutMs = 3000);
    void pause(int ms);
    // Closes at once; with reset the client sees "connection reset" instead of an orderly close.
    void close(bool reset = false);

    QList<QByteArray> linesReceived;

private:
    int fd;
    QByteArray pending;
};

class LoopbackServer {
public:
    using Session = std::function<void(LoopbackConnection&)>;
    explicit LoopbackServer(std::vector<Session> sessions);
    ~LoopbackServer();

    uint16_t port() const { return listeningPort; }
    int connectionsAccepted() const { return accepted; }
    // The lines each connection received, in order of connection; safe once the sessions have ended.
    std::vector<QList<QByteArray>> lines() const;
    // Waits until every session that started has ended.
    bool waitUntilIdle(int timeoutMs = 5000) const;

private:
    void run(std::vector<Session> sessions);

    int listener = -1;
    uint16_t listeningPort = 0;
    std::atomic<bool> stopping{false};
    std::atomic<int> accepted{0};
    std::atomic<int> finished{0};
    mutable std::mutex mutex;
    std::vector<QList<QByteArray>> received;
    std::thread thread;
};

// A port on 127.0.0.1 where nothing listens: connecting to it is refused.
uint16_t closedLoopbackPort();
