#pragma once
// The genre list file genres.txt in the program folder: one genre per line, lines ended by
// CR LF, no empty lines, no trailing blanks, never the built-in first genre "Rock/Pop". The
// genre editor shows it as text and saves it cleaned.

#include <QString>

namespace genrelist {

inline const QString builtInGenre = QStringLiteral("Rock/Pop");

QString filePath();

// What the editor shows: "Rock/Pop" and then every line of the file, each followed by CR LF.
// A missing file shows "Rock/Pop" alone.
QString editorText(const QString& path);

// Every line without its trailing blanks (tabs stay, and so do leading blanks), empty lines
// dropped, the lines joined by CR LF without a final line break.
QString LineTrim(QString sText);

// The editor's text as it is saved: every "Rock/Pop" removed wherever it stands (exact
// letter case), then LineTrim.
QString cleaned(const QString& text);

// Writes the cleaned text followed by CR LF (an empty list is a single line break). False when
// the file could not be replaced; the old one is then kept.
bool save(const QString& path, const QString& cleanedText);

} // namespace genrelist
