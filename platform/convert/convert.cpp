#include "platform/convert/convert.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace convert {

std::optional<bool> toTruth(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Any finite number is a truth value: "0" is false, while "-1" and " 2 " are true.
    if (const auto n = toDouble(t))
        return *n != 0.0;
    return std::nullopt;
}

bool toTruthOr(const QString& text, bool fallback)
{
    return toTruth(text).value_or(fallback);
}

QString truthText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

double roundHalfEven(double value)
{
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    return std::nearbyint(value); // the default rounding mode is to nearest, ties to even
}

std::optional<double> toDouble(const QString& text)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    // Infinity and NaN parse but are rejected, so no caller sees them.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

template <typename T>
static std::optional<T> toWhole(const QString& text)
{
    const auto v = toDouble(text);
    if (!v)
        return std::nullopt;
    const double r = roundHalfEven(*v);
    // The range is checked after rounding: "32767.5" rounds to 32768 and fails toInt16, while
    // "-32768.5" rounds to -32768 and passes.
    if (r < std::numeric_limits<T>::min() || r > std::numeric_limits<T>::max())
        return std::nullopt;
    return static_cast<T>(r);
}

std::optional<int16_t> toInt16(const QString& text) { return toWhole<int16_t>(text); }
std::optional<int32_t> toInt32(const QString& text) { return toWhole<int32_t>(text); }

QString numberText(double value)
{
    // Fifteen significant digits in 'g' form, so 0.1 + 0.2 reads "0.3".
    return QLocale::c().toString(value, 'g', 15);
}

QColor colourFromNumber(uint32_t number)
{
    // 255 is red, 65280 green, 16711680 blue; the high byte is dropped.
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

uint32_t numberFromColour(const QColor& colour)
{
    return uint32_t(colour.red()) | (uint32_t(colour.green()) << 8) | (uint32_t(colour.blue()) << 16);
}

std::optional<QColor> colourFromText(const QString& text)
{
    const auto v = toDouble(text);
    // The range check comes before rounding, so -0.4 fails, although it would round to 0.
    if (!v || *v < 0 || *v > 0xFFFFFFFF)
        return std::nullopt;
    return colourFromNumber(static_cast<uint32_t>(roundHalfEven(*v)));
}

} // namespace convert
