#pragma once
// INI ("profile") files: sections in square brackets, "key=value" lines, section and
// key names matched without regard to letter case. Reads behave as if the file were read
// afresh at every call, so a hand edit takes effect at the next read; the parsed file is
// kept while the file's identity (inode, size, times) stays the same.

#include <QString>
#include <optional>

namespace profile {

// Longest value a read hands back; longer stored values are cut to this.
constexpr int maxValueLength = 254;
// Largest file taken as a profile.
constexpr qint64 maxFileSize = qint64(64) << 20;

// Why the file cannot serve as a profile ("it is a folder, not a file", "it does not hold
// text": lines that are no text and no whole section line), or nullopt when it can be read
// or does not exist (the first write makes it).
// Such a file reads as empty and is never written.
std::optional<QString> problem(const QString& file);

// The value of key in section, or the empty text when the file, the section or the
// key is missing (or the value is empty). A key line that is no storable text (see
// textfile::isStorableText) counts as missing; the other lines read as ever.
QString readString(const QString& file, const QString& section, const QString& key);

// Writes key=value into section, creating the section and the key as needed and
// leaving every other line as it was. The file is created when missing, but not its
// folder. The rewrite is textfile::replace's, so a failed write leaves the old file whole.
// Refused (false, nothing written) when the file has a problem, a name or the value is no
// storable text (a line break or another control character but tab, a replacement character:
// what Qt makes of a name that is not UTF-8), or a name could not be read back as the same
// name (blanks at either end, "=" in a key, "]" in a section, ...).
bool writeString(const QString& file, const QString& section, const QString& key, const QString& value);

} // namespace profile
