#include "platform/cdrom/cue_sheet_check.h"

#include "platform/files/regular_file.h"

#include <QFileInfo>
#include <QList>

namespace cdrom {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The bytes may hold tab, CR only before LF, and LF; nothing else below a blank, nor DEL.
std::optional<QString> controlCharacterProblem(QByteArrayView line, int number)
{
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
    while (i < line.size()) {
        while (i < line.size() && (isBlank(line[i]) || line[i] == '\r'))
            ++i;
        const qsizetype start = i;
        while (i < line.size() && !isBlank(line[i]) && line[i] != '\r')
            ++i;
        if (i > start)
            words << line.sliced(start, i - start);
    }
    return words;
}

// The track number of a TRACK line's word: one or two digits, 1 to 99.
std::optional<int> trackNumber(QByteArrayView word)
{
    if (word.isEmpty() || word.size() > 2)
        return std::nullopt;
    int number = 0;
    for (const char c : word) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number >= 1 ? std::optional<int>(number) : std::nullopt;
}

QString tooLarge()
{
    return QStringLiteral("the cue sheet is larger than %1 kB").arg(maxCueSheetSize / 1024);
}

} // namespace

QString imageBinPath(const QString& cuePath)
{
    const QFileInfo cue(cuePath);
    return cue.path() + QLatin1Char('/') + cue.completeBaseName() + QStringLiteral(".bin");
}

std::optional<QString> cueTextProblem(const QByteArray& text)
{
    if (text.size() > maxCueSheetSize)
        return tooLarge();
    int lineNumber = 0;
    int tracks = 0;
    int lastTrack = 0;
    for (QByteArrayView rest(text); !rest.isEmpty();) {
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView line = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        ++lineNumber;
        if (line.size() > maxCueLineLength)
            return QStringLiteral("line %1 is longer than %2 characters").arg(lineNumber).arg(maxCueLineLength);
        if (auto problem = controlCharacterProblem(line, lineNumber))
            return problem;
        const QList<QByteArrayView> words = wordsOf(line);
        if (words.isEmpty() || QByteArray(words[0].data(), words[0].size()).toUpper() != "TRACK")
            continue;
        const std::optional<int> number = words.size() > 1 ? trackNumber(words[1]) : std::nullopt;
        if (!number)
            return QStringLiteral("line %1: a track needs a number from 1 to 99").arg(lineNumber);
        if (tracks > 0 && *number != lastTrack + 1)
            return QStringLiteral("line %1: track %2 does not follow track %3").arg(lineNumber).arg(*number).arg(lastTrack);
        lastTrack = *number;
        ++tracks;
    }
    if (tracks == 0)
        return QStringLiteral("the cue sheet names no track");
    return std::nullopt;
}

std::optional<QString> cueSheetProblem(const QString& cuePath)
{
    const QString cueName = QFileInfo(cuePath).fileName();
    const files::ReadResult cue = files::read(cuePath, maxCueSheetSize);
    if (!cue)
        return cueName + QStringLiteral(": ") + files::describe(*cue.refusal);
    if (!cue.whole)
        return tooLarge();
    if (auto problem = cueTextProblem(cue.bytes))
        return problem;
    const QString bin = imageBinPath(cuePath);
    if (const auto refusal = files::readingProblem(bin))
        return QFileInfo(bin).fileName() + QStringLiteral(": ") + files::describe(*refusal);
    return std::nullopt;
}

} // namespace cdrom
