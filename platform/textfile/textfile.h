#pragma once
// Text files the program reads: UTF-8 (a BOM skipped), UTF-16 when a byte-order mark says so,
// falling back to Latin-1 for each line whose bytes are no UTF-8, with CR LF or LF line ends.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace textfile {

QString decode(const QByteArray& bytes);

// Whether a line of such a file keeps the text and gives it back as it was: no control character
// but tab (no line break either), no lone surrogate, and no replacement character, which stands
// for bytes that were no UTF-8 (a file or folder name that is not UTF-8 comes from Qt so, and then
// no longer names the entry on disk).
bool isStorableText(QStringView text);

// What keeps a text from being stored so, for telling the user.
enum class TextFault {
    LineBreak,        // CR or LF
    ControlCharacter, // any other control character but tab
    NotText,          // a lone surrogate or the replacement character
};
// The first fault of the text; nullopt for a storable one.
std::optional<TextFault> textFault(QStringView text);

struct Lines {
    QStringList lines;
    bool whole = true; // false: the file went on past the bytes read
};

// The lines of a regular file without their line ends, from at most its first maxBytes bytes
// (a line cut there is left out); nullopt when it cannot be read.
std::optional<Lines> readLines(const QString& path, qint64 maxBytes);

// The largest settings-like text file read whole (paths.txt, jb.ini, genres.txt for editing).
constexpr qint64 maxWholeTextBytes = 16 * 1024 * 1024;
// The lines of a whole regular file of at most maxWholeTextBytes; nullopt when it cannot be read
// or is larger.
std::optional<QStringList> readLines(const QString& path);

} // namespace textfile
