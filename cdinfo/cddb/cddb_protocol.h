#pragma once
// The CDDB conversation as functions over bytes: where a server's reply ends, the commands the client
// sends, and the parse of a disc's entry. Replies are collected across reads, so none of these
// assumes that a reply arrives in one piece.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

namespace tolvane::cddb {

// The most the client takes from a server in one lookup; anything longer is not a disc's entry.
constexpr qsizetype MaxReceivedBytes = 256 * 1024;

// The reply's code: its first three characters when they are digits, else -1.
int replyCode(QByteArrayView reply);
// "200" and "201": the server goes on with the conversation.
bool IsPositiveReply(int code);

// The length of the first complete reply in what has arrived, or nothing while it is incomplete. A
// reply whose code has 1 as its second digit (211, 210) goes on to a line holding only "."; any
// other reply is its first line.
std::optional<qsizetype> replyLength(QByteArrayView received);

// "cddb hello user host client version", CR LF. Line breaks inside the words are dropped, so the
// words can never add a command of their own.
QByteArray BuildHelloCommand(const QString& user, const QString& host, const QString& client, const QString& version);

// "cddb query discid ntrks offset... seconds", CR LF: each offset in frames from the disc's start,
// the length in seconds rounded to the nearest whole number.
QByteArray BuildQueryCommand(const QString& discId, int trackCount, const std::vector<int>& trackFrames,
                             int leadOutFrames);

// "cddb read category discid", CR LF, from a query reply: the second and third words of a "200"
// reply, or the first two words of the first match listed by a "211" reply. Nothing for any other
// reply, or one without both words or with a control character in either.
std::optional<QByteArray> BuildReadCommand(QByteArrayView queryReply);

// A read reply that has arrived whole: its first line's code is 210 and it has a line holding only
// "." after it. Answers the reply up to and including that line.
std::optional<QByteArray> completeEntry(QByteArrayView received);
// The read reply's first line has arrived and its code is not 210: the disc has no entry.
bool entryRefused(QByteArrayView received);

// Text from a server: UTF-8 when the bytes are valid UTF-8, else Latin-1 (the protocol's own).
QString decodeText(const QByteArray& bytes);

struct Entry {
    QString artist;
    QString album;
    std::vector<QString> titles; // indexes 0 .. track count; index n holds the title numbered n
};

// The disc title and track titles of an entry for a disc of trackCount tracks. A title continued over
// several lines is the lines' values joined as they stand, then trimmed.
Entry ParseEntry(const QString& text, int trackCount);

} // namespace tolvane::cddb
