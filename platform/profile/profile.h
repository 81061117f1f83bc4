#pragma once
// INI ("profile") files: sections in square brackets, "key=value" lines, section and
// key names matched without regard to letter case. The file is read afresh at every
// call, so a hand edit takes effect at the next read.

#include <QString>

namespace profile {

// Longest value a read hands back; longer stored values are cut to this.
constexpr int maxValueLength = 254;

// The value of key in section, or the empty text when the file, the section or the
// key is missing (or the value is empty).
QString readString(const QString& file, const QString& section, const QString& key);

// Writes key=value into section, creating the section and the key as needed and
// leaving every other line as it was. The file is created when missing, but not its
// folder. The rewrite goes through a temporary file and a rename, so a failed write
// leaves the old file whole. Refused (false, nothing written) when a name or the
// value holds a line break, or a name could not be read back as the same name.
bool writeString(const QString& file, const QString& section, const QString& key, const QString& value);

} // namespace profile
