/*
 * Implements the CDDB line protocol as stateless functions over bytes and text: replies are framed
 * by their code and terminator, commands are built with the server's words checked or stripped
 * first, and entries are parsed by field name. replyCode feeds replyLength, BuildReadCommand,
 * completeEntry and entryRefused, so callers pass the whole buffer collected so far on each call.
 */
#include "cdinfo/cddb/cddb_protocol.h"

#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace tolvane::cddb {
namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");
// The line that closes a list or an entry, found after the reply's first line ends.
const QByteArray ListEnd = QByteArrayLiteral("\r\n.\r\n");

bool digit(char c)
{
    return c >= '0' && c <= '9';
}

// Without a CR LF the whole input counts as the first line.
QByteArray firstLine(QByteArrayView reply)
{
    const qsizetype end = reply.indexOf(LineEnd);
    return (end < 0 ? reply : reply.first(end)).toByteArray();
}

// Words between single spaces, as the server's lines are written: two spaces make an empty word.
QList<QByteArray> words(const QByteArray& line)
{
    return line.split(' ');
}

// A word from the server that goes into a command: one with a control character (a line break, a
// NUL) could end the command early and send one of the server's choosing after it.
bool fitForCommand(const QByteArray& word)
{
    // An empty word is refused too, since two adjacent spaces in the server's line would leave the
    // command without its category or id.
    return !word.isEmpty() && std::none_of(word.begin(), word.end(), [](char c) { return uint8_t(c) < 0x20 || c == 0x7F; });
}

QByteArray readCommand(const QByteArray& category, const QByteArray& discId)
{
    // An empty result here makes BuildReadCommand answer nothing.
    if (!fitForCommand(category) || !fitForCommand(discId))
        return {};
    return "cddb read " + category + ' ' + discId + LineEnd;
}

QString withoutLineBreaks(QString word)
{
    // Only CR and LF are dropped; other control characters pass into the hello line.
    return word.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}

bool replyCodeLine(const QString& line)
{
    // Any line whose first three characters are digits counts, such as "210 rock 7a0b1c2d";
    // ParseEntry skips these.
    return line.size() >= 3 && replyCode(QByteArrayView(line.first(3).toLatin1())) >= 0;
}

} // namespace

int replyCode(QByteArrayView reply)
{
    // The length is checked before indexing, so "20" or an empty reply gives -1.
    if (reply.size() < 3 || !digit(reply[0]) || !digit(reply[1]) || !digit(reply[2]))
        return -1;
    // "211 close matches" gives 2*100 + 1*10 + 1 = 211.
    return (reply[0] - '0') * 100 + (reply[1] - '0') * 10 + (reply[2] - '0');
}

bool IsPositiveReply(int code)
{
    return code == 200 || code == 201;
}

std::optional<qsizetype> replyLength(QByteArrayView received)
{
    const qsizetype lineEnd = received.indexOf(LineEnd);
    if (lineEnd < 0)
        return std::nullopt;
    const int code = replyCode(received);
    // The tens digit decides: 210 / 10 = 21 and 21 % 10 = 1, so a list follows; 200 gives 0 and
    // ends at its first line; -1 never lists.
    const bool listFollows = code >= 0 && (code / 10) % 10 == 1;
    if (!listFollows)
        return lineEnd + LineEnd.size();
    // The search starts at the first line's own CR LF, so an empty list "211 x\r\n.\r\n" is
    // complete as soon as the dot line arrives.
    const qsizetype end = received.indexOf(ListEnd, lineEnd);
    if (end < 0)
        return std::nullopt;
    return end + ListEnd.size();
}

QByteArray BuildHelloCommand(const QString& user, const QString& host, const QString& client, const QString& version)
{
    const QString line = QStringLiteral("cddb hello %1 %2 %3 %4")
                             .arg(withoutLineBreaks(user), withoutLineBreaks(host), withoutLineBreaks(client),
                                  withoutLineBreaks(version));
    return line.toLatin1() + LineEnd;
}

QByteArray BuildQueryCommand(const QString& discId, int trackCount, const std::vector<int>& trackFrames,
                             int leadOutFrames)
{
    QByteArray command = "cddb query " + discId.toLatin1() + ' ' + QByteArray::number(trackCount);
    for (int frames : trackFrames)
        command += ' ' + QByteArray::number(frames);
    // Frames run at 75 per second: 13540 frames is 180.53 s and rounds to 181, while 13500 gives
    // exactly 180.
    command += ' ' + QByteArray::number(std::lround(leadOutFrames / 75.0));
    return command + LineEnd;
}

std::optional<QByteArray> BuildReadCommand(QByteArrayView queryReply)
{
    QByteArray command;
    switch (replyCode(queryReply)) {
    case 200: {
        // For "200 rock 7a0b1c2d Some Title", words 1 and 2 are the category and the id; the title
        // after them is ignored.
        const QList<QByteArray> parts = words(firstLine(queryReply));
        if (parts.size() >= 3)
            command = readCommand(parts[1], parts[2]);
        break;
    }
    case 211: {
        // Matches start on the line after the code line; without a CR LF there is no match to read
        // yet.
        const qsizetype listStart = queryReply.indexOf(LineEnd);
        if (listStart < 0)
            break;
        const QByteArray match = firstLine(queryReply.sliced(listStart + LineEnd.size()));
        const QList<QByteArray> parts = words(match);
        // A list holding only the closing "." has no match.
        if (match != "." && parts.size() >= 2)
            command = readCommand(parts[0], parts[1]);
        break;
    }
    default:
        break;
    }
    if (command.isEmpty())
        return std::nullopt;
    return command;
}

std::optional<QByteArray> completeEntry(QByteArrayView received)
{
    const qsizetype lineEnd = received.indexOf(LineEnd);
    if (lineEnd < 0 || replyCode(received) != 210)
        return std::nullopt;
    const qsizetype end = received.indexOf(ListEnd, lineEnd);
    if (end < 0)
        return std::nullopt;
    // Bytes after the dot line are cut off, so the entry ends exactly at its terminator.
    return received.first(end + ListEnd.size()).toByteArray();
}

bool entryRefused(QByteArrayView received)
{
    // Waiting for the first CR LF keeps a reply split inside its code, such as "2" and then "10
    // ...", from reading as a refusal.
    return received.indexOf(LineEnd) >= 0 && replyCode(received) != 210;
}

QString decodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    // hasError covers the whole input, so any invalid sequence makes all of it Latin-1 rather than
    // a mix of the two.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

Entry ParseEntry(const QString& text, int trackCount)
{
    Entry entry;
    // One slot per track plus slot 0; a negative track count still leaves slot 0, so titles is
    // never empty.
    entry.titles.assign(std::size_t(std::max(trackCount, 0)) + 1, QString());
    QString discTitle;
    QString key;
    int index = 0;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        if (replyCodeLine(line) || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char('.'))
            || line.trimmed().isEmpty())
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A line without "=" goes on with the previous line's key.
        if (equals >= 0)
            key = line.left(equals).trimmed().toUpper();
        // A title continued over several lines is their values joined as they stand: the blank that
        // ends one piece may be the one between two words.
        const QString value = line.mid(key.size() + 1);
        if (key == QLatin1String("DTITLE")) {
            discTitle += value;
        } else if (key.startsWith(QLatin1String("TTITLE"))) {
            bool readable = false;
            // "TTITLE12" gives 12; a key whose tail is not a number keeps the last index, so its
            // value joins the previous title.
            const int number = key.mid(6).toInt(&readable);
            if (readable)
                index = number;
            // Numbers outside 0 .. trackCount are read but dropped, so the vector is never indexed
            // past its end.
            if (index >= 0 && index <= trackCount)
                entry.titles[std::size_t(index)] += value;
        }
    }
    for (QString& title : entry.titles)
        title = title.trimmed();
    // The first slash splits the title: "Artist / Album / Live" gives artist "Artist" and album
    // "Album / Live"; with no slash, both hold the whole title.
    const qsizetype slash = discTitle.indexOf(QLatin1Char('/'));
    entry.artist = (slash < 0 ? discTitle : discTitle.left(slash)).trimmed();
    entry.album = (slash < 0 ? discTitle : discTitle.mid(slash + 1)).trimmed();
    return entry;
}

} // namespace tolvane::cddb
