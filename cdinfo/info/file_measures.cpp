/*
 * Turns file sizes and lengths into numbers and texts for showing. FormatByteSize picks bytes, KB,
 * MB or GB and passes the quotient to formatted, a small interpreter of "0", "#" and "." patterns.
 * GetMP3Seconds asks TagLib for the audio length. FileUnitCount divides a file's size by a 32-bit
 * value from its header. Failures are raised as TolvaneError with a number, a source and a
 * message.
 */
#include "cdinfo/info/file_measures.h"

#include "cdinfo/tolvane_error.h"

#include <QFile>
#include <QtEndian>
#include <cmath>
#include <limits>
#include <taglib/fileref.h>

namespace tolvane {
namespace {

constexpr int64_t KB = 1024, MB = KB * 1024, GB = MB * 1024;

TolvaneError overflow(const char* source)
{
    // Error 6 with the calling function's name as its source.
    return TolvaneError(6, QString::fromLatin1(source), QStringLiteral("Overflow"));
}

QString formatted(double value, const QString& pattern)
{
    // The pattern splits at its first '.'; the '0's and '#'s after it set the decimals, and the
    // '0's before it set the least number of whole digits.
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? pattern : pattern.left(point);
    const QString fraction = point < 0 ? QString() : pattern.mid(point + 1);
    const int shownDecimals = int(fraction.count(QLatin1Char('0')) + fraction.count(QLatin1Char('#')));
    const int requiredDecimals = int(fraction.count(QLatin1Char('0')));
    const int requiredDigits = int(whole.count(QLatin1Char('0')));

    const double scale = std::pow(10.0, shownDecimals);
    // 1536 bytes gives 1.5 KB, which rounds to 2 under "###0".
    const double rounded = std::round(value * scale) / scale; // half away from zero
    QString text = QString::number(rounded, 'f', shownDecimals);
    int decimals = shownDecimals;
    // Trailing zeros drop only down to the required decimals: with "0.0#", 1.50 shows as "1.5".
    while (decimals > requiredDecimals && text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
        --decimals;
    }
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    const qsizetype digits = text.contains(QLatin1Char('.')) ? text.indexOf(QLatin1Char('.')) : text.size();
    if (digits < requiredDigits)
        text.prepend(QString(requiredDigits - digits, QLatin1Char('0')));
    // A pattern such as "#.##" turns 0.25 into ".25".
    if (digits == 1 && text.startsWith(QLatin1Char('0')) && requiredDigits == 0)
        text.remove(0, 1); // "#" shows no leading zero
    return text;
}

} // namespace

QString FormatByteSize(int64_t value, const QString& pattern)
{
    if (value < 0)
        return {};
    // The parameter is 64-bit, but only values that fit 32 bits are formatted.
    if (value > std::numeric_limits<int32_t>::max())
        throw overflow("FormatByteSize");
    if (value < KB)
        return QString::number(value) + QStringLiteral(" bytes");
    if (value < MB)
        return formatted(double(value) / KB, pattern.isEmpty() ? QStringLiteral("###0") : pattern) + QStringLiteral(" KB");
    const QString fine = pattern.isEmpty() ? QStringLiteral("####0.00") : pattern;
    if (value < GB)
        return formatted(double(value) / MB, fine) + QStringLiteral(" MB");
    return formatted(double(value) / GB, fine) + QStringLiteral(" GB");
}

int32_t GetMP3Seconds(const QString& path)
{
    const TagLib::FileRef file(QFile::encodeName(path).constData());
    if (file.isNull() || !file.audioProperties())
        return 0;
    // Milliseconds are rounded to whole seconds, half away from zero: 2500 gives 3.
    return int32_t(std::lround(file.audioProperties()->lengthInMilliseconds() / 1000.0));
}

int32_t FileUnitCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TolvaneError(53, QStringLiteral("FileUnitCount"), QStringLiteral("File not found"));
    QByteArray record = file.read(60);
    // A file shorter than 44 bytes reads its unit as zero and so raises the division error.
    record.resize(60, '\0');
    const int32_t unit = qFromLittleEndian<int32_t>(record.constData() + 40);
    if (unit == 0)
        throw TolvaneError(11, QStringLiteral("FileUnitCount"), QStringLiteral("Division by zero"));
    // nearbyint follows the current rounding mode, which by default rounds half to even: 1000
    // bytes with a unit of 400 gives 2.5, then 2.
    const double count = std::nearbyint(double(file.size()) / unit);
    if (count > std::numeric_limits<int32_t>::max() || count < std::numeric_limits<int32_t>::min())
        throw overflow("FileUnitCount");
    return int32_t(count);
}

} // namespace tolvane
