/*
 * Checks a cue sheet and the .bin beside it before libcdio reads them, and returns the first
 * problem as readable text or nullopt. cueSheetProblem reads the sheet up to a size cap, checks
 * that the .bin named like the sheet can be read, then passes the bytes and the .bin's size to
 * cueTextProblem. That function walks the text line by line and splits words the way libcdio does.
 * It follows TRACK numbering and each track's first INDEX 01. A fault in the structure is returned
 * at once, while the first index fault is kept and returned only if every track is in order.
 */
#include "platform/cdrom/cue_sheet_check.h"

#include "platform/files/regular_file.h"

#include <QFileInfo>
#include <QList>

namespace cdrom {
namespace {

// Only space and tab count as blanks here; callers treat a CR on its own.
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The bytes may hold tab, CR only before LF, and LF; nothing else below a blank, nor DEL.
std::optional<QString> controlCharacterProblem(QByteArrayView line, int number)
{
    // Lines are split at LF, so the CR of a CR LF ending is the last byte. Only there may it
    // stand: "TRACK 01\r" passes, but "A\rB" fails at its second byte.
    for (qsizetype i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        const bool lineEnd = c == '\r' && i + 1 == line.size();
        if ((c < 0x20 && c != '\t' && !lineEnd) || c == 0x7F)
            return QStringLiteral("line %1 holds a control character").arg(number);
    }
    return std::nullopt;
}

// The whitespace-separated words of a line, as libcdio splits it.
QList<QByteArrayView> wordsOf(QByteArrayView line)
{
    QList<QByteArrayView> words;
    qsizetype i = 0;
    // A CR also separates words, so the CR of a CR LF line never ends up in the last word: "
    // TRACK\t01\r" gives "TRACK" and "01".
    while (i < line.size()) {
        while (i < line.size() && (isBlank(line[i]) || line[i] == '\r'))
            ++i;
        const qsizetype start = i;
        while (i < line.size() && !isBlank(line[i]) && line[i] != '\r')
            ++i;
        // Blanks at the end of a line leave an empty span, which is not a word.
        if (i > start)
            words << line.sliced(start, i - start);
    }
    return words;
}

// The number a word of one to `maxDigits` digits, and nothing else, writes.
std::optional<int> digitsUpTo(QByteArrayView word, int maxDigits)
{
    // With maxDigits at most 3, the sum stays small and cannot overflow an int. For example, "075"
    // with 3 gives 75, and "0750" gives nullopt.
    if (word.isEmpty() || word.size() > maxDigits)
        return std::nullopt;
    int number = 0;
    for (const char c : word) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

// The track number of a TRACK line's word: one or two digits, 1 to 99.
std::optional<int> trackNumber(QByteArrayView word)
{
    // The two-digit cap keeps the number at 99 or below, and zero is refused, so "00" and "100"
    // both fail.
    const std::optional<int> number = digitsUpTo(word, 2);
    return number && *number >= 1 ? number : std::nullopt;
}

// An index's "mm:ss:ff" in frames from the start of the .bin; nullopt for any other form, and for
// seconds past 59 or frames past 74, which libcdio refuses.
std::optional<int> cueFrames(QByteArrayView word)
{
    const qsizetype first = word.indexOf(':');
    // The second colon is searched after the first and shifted back. For "01:02:03", first is 2
    // and second is 2+2+1 = 5. With no second colon, -1+first+1 equals first, and the test below
    // refuses it.
    const qsizetype second = first < 0 ? -1 : word.sliced(first + 1).indexOf(':') + first + 1;
    if (first < 0 || second <= first)
        return std::nullopt;
    const std::optional<int> minutes = digitsUpTo(word.first(first), 3);
    const std::optional<int> seconds = digitsUpTo(word.sliced(first + 1, second - first - 1), 2);
    const std::optional<int> frames = digitsUpTo(word.sliced(second + 1), 2);
    if (!minutes || !seconds || !frames || *seconds > 59 || *frames > 74)
        return std::nullopt;
    // With 75 frames a second, "01:02:03" gives (60+2)*75+3 = 4653.
    return (*minutes * 60 + *seconds) * 75 + *frames;
}

QString noStart(int track)
{
    return QStringLiteral("track %1 has no index 01 to start at").arg(track);
}

QString tooLarge()
{
    // A kB here is 1024 bytes, so the message says 256.
    return QStringLiteral("the cue sheet is larger than %1 kB").arg(maxCueSheetSize / 1024);
}

} // namespace

QString imageBinPath(const QString& cuePath)
{
    const QFileInfo cue(cuePath);
    // completeBaseName drops only the last suffix, so "/a/disc.v2.cue" gives "/a/disc.v2.bin".
    return cue.path() + QLatin1Char('/') + cue.completeBaseName() + QStringLiteral(".bin");
}

std::optional<QString> cueTextProblem(const QByteArray& text, qint64 binBytes)
{
    // Oversized text is refused before any line is scanned.
    if (text.size() > maxCueSheetSize)
        return tooLarge();
    // A trailing partial frame is not counted. With 2352*10+100 bytes the .bin has 10 frames, and
    // every index must lie below frame 10.
    const qint64 binFrames = binBytes / cueFrameBytes;
    int lineNumber = 0;
    int tracks = 0;
    int lastTrack = 0;
    // The first fault in the indexes, told only when the tracks themselves are in order.
    std::optional<QString> indexProblem;
    // Only the first index fault is kept; later ones are dropped.
    const auto noteIndexProblem = [&](QString problem) {
        if (!indexProblem)
            indexProblem = std::move(problem);
    };
    // previousStart is the INDEX 01 of the track before. trackStart is the current track's INDEX
    // 01 once it has been seen.
    std::optional<int> previousStart, trackStart;
    for (QByteArrayView rest(text); !rest.isEmpty();) {
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView line = end < 0 ? rest : rest.first(end);
        // A last line without an LF is still taken. Text ending in LF leaves rest empty, so no
        // extra empty line is counted.
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        ++lineNumber;
        if (line.size() > maxCueLineLength)
            return QStringLiteral("line %1 is longer than %2 characters").arg(lineNumber).arg(maxCueLineLength);
        if (auto problem = controlCharacterProblem(line, lineNumber))
            return problem;
        const QList<QByteArrayView> words = wordsOf(line);
        // The first word is copied and upper-cased, so "index" and "Track" match in any letter
        // case.
        const QByteArray keyword = words.isEmpty() ? QByteArray() : QByteArray(words[0].data(), words[0].size()).toUpper();
        if (keyword == "INDEX") {
            // An INDEX line needs at least three words: the keyword, a number and a time.
            const std::optional<int> number = words.size() > 2 ? digitsUpTo(words[1], 2) : std::nullopt;
            const std::optional<int> at = words.size() > 2 ? cueFrames(words[2]) : std::nullopt;
            if (!number || !at)
                noteIndexProblem(QStringLiteral("line %1: an index needs a number and a time mm:ss:ff").arg(lineNumber));
            else if (*at >= binFrames)
                noteIndexProblem(QStringLiteral("line %1: index %2 lies past the end of the .bin, %3 frames long")
                                     .arg(lineNumber)
                                     .arg(QString::fromLatin1(words[2].toByteArray()), QString::number(binFrames)));
            else if (*number == 1 && tracks > 0 && !trackStart) {
                // Only the first INDEX 01 after a TRACK line sets the start. INDEX lines before
                // any track, badly formed ones, or ones past the .bin's end never do.
                trackStart = *at;
                // A start must lie strictly after the previous one: a previous start of 150 and
                // this one at 150 is a fault.
                if (previousStart && *at <= *previousStart)
                    noteIndexProblem(QStringLiteral("line %1: track %2 does not start after track %3")
                                         .arg(lineNumber)
                                         .arg(lastTrack)
                                         .arg(lastTrack - 1));
            }
            // INDEX lines never reach the TRACK handling below.
            continue;
        }
        // Every keyword other than INDEX and TRACK is passed over.
        if (keyword != "TRACK")
            continue;
        const std::optional<int> number = words.size() > 1 ? trackNumber(words[1]) : std::nullopt;
        if (!number)
            return QStringLiteral("line %1: a track needs a number from 1 to 99").arg(lineNumber);
        // The first track may carry any number from 1 to 99, and each later one must be one more.
        // With the cap at 99, there can be at most 99 tracks.
        if (tracks > 0 && *number != lastTrack + 1)
            return QStringLiteral("line %1: track %2 does not follow track %3").arg(lineNumber).arg(*number).arg(lastTrack);
        // A new TRACK closes the track before it. If that track never got an INDEX 01, the fault
        // is noted.
        if (tracks > 0 && !trackStart)
            noteIndexProblem(noStart(lastTrack));
        previousStart = trackStart;
        // The new track starts with no INDEX 01 seen.
        trackStart.reset();
        lastTrack = *number;
        ++tracks;
    }
    if (tracks == 0)
        return QStringLiteral("the cue sheet names no track");
    // The last track is closed only here, after the last line.
    if (!trackStart)
        noteIndexProblem(noStart(lastTrack));
    // This is nullopt when no index fault was noted.
    return indexProblem;
}

std::optional<QString> cueSheetProblem(const QString& cuePath)
{
    const QString cueName = QFileInfo(cuePath).fileName();
    const files::ReadResult cue = files::read(cuePath, maxCueSheetSize);
    // A refusal from reading is prefixed with the sheet's file name.
    if (!cue)
        return cueName + QStringLiteral(": ") + files::describe(*cue.refusal);
    // The read stops at the cap, so a read that is not whole means a larger file.
    if (!cue.whole)
        return tooLarge();
    const QString bin = imageBinPath(cuePath);
    // The .bin must be present and readable before its size is taken.
    if (const auto refusal = files::readingProblem(bin))
        return QFileInfo(bin).fileName() + QStringLiteral(": ") + files::describe(*refusal);
    return cueTextProblem(cue.bytes, QFileInfo(bin).size());
}

} // namespace cdrom
