#pragma once
// CDDB servers for the tests, scripted on the loopback server: a greeting, then one reply to each
// command the client sends, each reply sent whole or in pieces, and a chosen way of ending.

#include "tests/cdinfo/support/loopback_server.h"

#include <QByteArray>
#include <QStringList>
#include <atomic>
#include <memory>
#include <vector>

struct CddbScript {
    // The greeting, then the reply to each command in turn; the server says nothing more after the last.
    std::vector<QByteArray> replies;
    int pieceSize = 0; // 0: each reply whole
    int pauseMs = 0;   // between pieces
    enum class Ending {
        CloseAfterClient, // closes once the client has closed its side, as a server does
        CloseAtOnce,      // closes right after its last reply
        CloseOnCommand,   // reads the client's next command and closes without a word
        Reset,            // resets the connection right after its last reply
        StaySilent,       // neither talks nor closes for a while, whatever the client does
        KeepTalking,      // keeps sending lines until the client is gone
    } ending = Ending::CloseAfterClient;
    int silenceMs = 2500; // how long StaySilent lasts
    // When given, the server holds its last reply, or without replies its ending, until the test
    // sets it (10 s at most): the lookup waits for the test however slowly either side is scheduled.
    std::shared_ptr<std::atomic<bool>> released = nullptr;
};

LoopbackServer::Session cddbSession(const CddbScript& script);

// The replies of a server that knows the disc: greeting, hello, query and the entry.
std::vector<QByteArray> knownDiscReplies(const QByteArray& entry);

// A read reply: "210 ..." then the lines given, each ended with CR LF, then the line ".".
QByteArray entryReply(const QList<QByteArray>& lines);
// The entry of the three-track disc the tests use.
QByteArray threeTrackEntry();

inline const QByteArray Greeting = "201 test CDDBP server v1.5.2PL0 ready at Mon Jan 01 00:00:00 2024\r\n";
inline const QByteArray HelloReply = "200 Hello and welcome clsCDDB@test running clsCDDB v0.5.\r\n";
inline const QByteArray ExactMatch = "200 rock 1202f003 Test Artist / Test Album\r\n";
