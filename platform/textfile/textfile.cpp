#include "platform/textfile/textfile.h"

#include "platform/files/regular_file.h"

#include <QStringDecoder>

namespace textfile {
namespace {

// Stateless: the bytes are the whole text, so an incomplete sequence at the end is an error
// rather than held back for more input that never comes.
QString decodeAs(QStringConverter::Encoding encoding, QByteArrayView bytes, bool* failed)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder(bytes);
    *failed = decoder.hasError();
    return text;
}

bool startsUtf16(const QByteArray& bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

} // namespace

QString decode(const QByteArray& bytes)
{
    bool failed = false;
    if (startsUtf16(bytes))
        return decodeAs(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                        QByteArrayView(bytes).sliced(2), &failed);
    QByteArrayView data(bytes);
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    const QString text = decodeAs(QStringConverter::Utf8, data, &failed);
    if (!failed)
        return text;
    // Line by line, so that one line in Latin-1 (a hand edit, an older program) leaves the
    // letters of every other line as they are.
    QString lines;
    lines.reserve(data.size());
    for (qsizetype start = 0; start < data.size();) {
        const qsizetype newline = data.indexOf('\n', start);
        const qsizetype end = newline < 0 ? data.size() : newline + 1;
        const QByteArrayView line = data.sliced(start, end - start);
        const QString decoded = decodeAs(QStringConverter::Utf8, line, &failed);
        lines += failed ? QString::fromLatin1(line) : decoded;
        start = end;
    }
    return lines;
}

bool isStorableText(QStringView text)
{
    return !textFault(text);
}

std::optional<TextFault> textFault(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return TextFault::LineBreak;
        if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            return TextFault::ControlCharacter;
        if (c == QChar::ReplacementCharacter || c.isLowSurrogate())
            return TextFault::NotText;
        if (c.isHighSurrogate()) {
            if (i + 1 == text.size() || !text[i + 1].isLowSurrogate())
                return TextFault::NotText;
            ++i; // the pair is one character
        }
    }
    return std::nullopt;
}

std::optional<Lines> readLines(const QString& path, qint64 maxBytes)
{
    files::ReadResult read = files::read(path, maxBytes);
    if (!read)
        return std::nullopt;
    const bool utf16 = startsUtf16(read.bytes);
    // A read that stopped early ends at its last complete line, and mid-character never, which
    // would make the whole text look like no UTF-8.
    if (!read.whole)
        read.bytes.truncate(utf16 ? read.bytes.size() & ~qsizetype(1) : read.bytes.lastIndexOf('\n') + 1);
    QString text = decode(read.bytes);
    if (!read.whole && utf16)
        text.truncate(text.lastIndexOf(QLatin1Char('\n')) + 1);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Lines result{text.split(QLatin1Char('\n')), read.whole};
    if (!result.lines.isEmpty() && result.lines.last().isEmpty())
        result.lines.removeLast();
    return result;
}

std::optional<QStringList> readLines(const QString& path)
{
    const std::optional<Lines> read = readLines(path, maxWholeTextBytes);
    if (!read || !read->whole)
        return std::nullopt;
    return read->lines;
}

} // namespace textfile
