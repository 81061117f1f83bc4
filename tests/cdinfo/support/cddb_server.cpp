/*
 * Builds LoopbackServer sessions that play a CDDB server from a CddbScript: the first reply is
 * sent unprompted, each later one only after a client line, and the last one can be held back
 * until the script's released flag is set. After the replies, the script's ending chooses how the
 * session finishes. The remaining helpers build canned replies: a four-reply exchange for a known
 * disc and a database entry framed by its header line and a final "." line.
 */
#include "tests/cdinfo/support/cddb_server.h"

LoopbackServer::Session cddbSession(const CddbScript& script)
{
    // The script is captured by value, so the session keeps its own copy after the caller's goes
    // away.
    return [script](LoopbackConnection& peer) {
        // Polls every 5 up to a total of 10000; with no released flag, or one already set, it
        // returns at once.
        const auto holdUntilReleased = [&] {
            for (int waited = 0; script.released && !*script.released && waited < 10000; waited += 5)
                peer.pause(5);
        };
        // With no replies, the hold still happens before the ending runs.
        if (script.replies.empty())
            holdUntilReleased();
        for (std::size_t i = 0; i < script.replies.size(); ++i) {
            // Each reply after the first waits for one client line; if none comes, the session
            // returns without running the ending.
            if (i > 0 && !peer.readLine())
                return;
            if (i + 1 == script.replies.size())
                holdUntilReleased();
            // A positive pieceSize splits the reply into pieces of that size with pauseMs between
            // them.
            if (script.pieceSize > 0)
                peer.sendInPieces(script.replies[i], script.pieceSize, script.pauseMs);
            else
                peer.send(script.replies[i]);
        }
        switch (script.ending) {
        case CddbScript::Ending::CloseAfterClient:
            // A command the client sends after the last reply is recorded, then nothing more is said.
            while (peer.readLine(script.silenceMs)) {
            }
            peer.waitForClientClose();
            break;
        case CddbScript::Ending::CloseAtOnce:
            break;
        case CddbScript::Ending::CloseOnCommand:
            peer.readLine();
            break;
        case CddbScript::Ending::Reset:
            peer.close(true);
            break;
        case CddbScript::Ending::StaySilent:
            peer.pause(script.silenceMs);
            break;
        case CddbScript::Ending::KeepTalking:
            // Sends up to 500 lines of 4096 bytes each and stops early once a send fails.
            for (int i = 0; i < 500 && peer.send("TTITLE0=" + QByteArray(4096, 'x') + "\r\n"); ++i)
                peer.pause(10);
            break;
        }
    };
}

std::vector<QByteArray> knownDiscReplies(const QByteArray& entry)
{
    // Four replies, so the client has to send three commands to reach the entry.
    return {Greeting, HelloReply, ExactMatch, entry};
}

QByteArray entryReply(const QList<QByteArray>& lines)
{
    // Every line, the header included, ends in CRLF, and the entry ends with a line holding only
    // ".".
    QByteArray reply = "210 rock 1202f003 CD database entry follows (until terminating `.')\r\n";
    for (const QByteArray& line : lines)
        reply += line + "\r\n";
    return reply + ".\r\n";
}

QByteArray threeTrackEntry()
{
    return entryReply({"# xmcd", "#", "# Track frame offsets:", "#\t150", "#\t18780", "#\t40512", "#",
                       "# Disc length: 755 seconds", "#", "DISCID=1202f003", "DTITLE=Test Artist / Test Album",
                       "DYEAR=2024", "DGENRE=Rock", "TTITLE0=First Song", "TTITLE1=Second Song",
                       "TTITLE2=Third Song", "EXTD=", "EXTT0=", "EXTT1=", "EXTT2=", "PLAYORDER="});
}
