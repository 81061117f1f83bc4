#pragma once
// Sizes and lengths of files, for showing: a byte count in bytes, KB, MB or GB, the playing time of
// an MP3, and a file's length in the units its header names.

#include <QString>
#include <cstdint>

namespace tolvane {

// 0 to 1023 as "N bytes"; then KB, MB or GB, the quotient formatted by the pattern (default "###0"
// for KB, "####0.00" above) and rounded half away from zero. The pattern knows "0" (a digit always
// shown), "#" (a digit shown when it counts) and "."; other characters are ignored. A negative value
// gives an empty text; one above 2147483647 raises error 6, "Overflow".
QString FormatByteSize(int64_t value, const QString& pattern = {});

// The playing time in whole seconds, rounded; 0 when the file cannot be read as audio.
int32_t GetMP3Seconds(const QString& path);

// The file's length divided by the 32-bit little-endian value at byte 40 of its first 60 bytes (bytes
// the file lacks read as zero), rounded. Raises error 53 "File not found" when the file cannot be
// opened, 11 "Division by zero" when the value is 0 and 6 "Overflow" when the quotient does not fit
// 32 bits.
int32_t FileUnitCount(const QString& path);

} // namespace tolvane
