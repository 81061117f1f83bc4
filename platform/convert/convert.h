#pragma once
// The conversions the original run time made implicitly between text and values.
// Settings, bound text boxes and control properties all hold text, so every reader
// converts through here and gets the same answer for the same text.

#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>

namespace convert {

// "True"/"False" in any letter case, or a number (non-zero is true). Anything else fails.
std::optional<bool> toTruth(const QString& text);
// Truth from text, or the fallback when the text is no truth value.
bool toTruthOr(const QString& text, bool fallback);
// The text a truth value converts to: "True" or "False".
QString truthText(bool value);

// Whole numbers rounded half-to-even as the original run time did, with range checks.
std::optional<int16_t> toInt16(const QString& text);
std::optional<int32_t> toInt32(const QString& text);
// A C-locale decimal number ("8.25" whatever the user's locale is).
std::optional<double> toDouble(const QString& text);
QString numberText(double value);

// Round half to even ("banker's rounding"), the rounding of the original run time.
double roundHalfEven(double value);

// Colour numbers hold red in the low byte, then green, then blue.
QColor colourFromNumber(uint32_t number);
uint32_t numberFromColour(const QColor& colour);
// A colour from its decimal text, or nullopt when the text is no colour number.
std::optional<QColor> colourFromText(const QString& text);

} // namespace convert
