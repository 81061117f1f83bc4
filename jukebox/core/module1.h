#pragma once
// The shared module every screen uses: the settings file, the shell folders and the
// small text helpers, with the program-wide variables they share.

#include "jukebox/core/settings_keys.h"

#include <QString>
#include <cstdint>

namespace Module1 {

// Program-wide variables, one instance for the whole program.
inline QString dbpath;        // the working catalogue
inline QString musicpath;     // [Program] Path to Music
inline bool nested = false;   // album folders are artist folder / album folder
inline bool centralcovers = false;
inline QString backcolour;    // colour numbers as decimal text
inline QString textcolour;
inline QString tablecolour;
inline QString skinfolder;    // program folder/skins/<button set>/

// Forgets every shared value (a new program run, or a new test).
void resetShared();

// The settings file; built afresh at every call.
QString settingsPath();

// The key's value, or `defaultValue` when it is missing or empty; a non-empty default
// is then written back. At most 254 characters come back.
QString readsetting(const QString& section, const QString& key, const QString& defaultValue);
// The same with the key's effective default.
QString readsetting(const settingkeys::Key& key);
// Writes one value; false when the file could not be written (or the text was refused).
bool writesetting(const QString& section, const QString& key, const QString& value);
bool writesetting(const settingkeys::Key& key, const QString& value);

QString specialfolder(int folder);
bool fileexists(const QString& path);
// The text before the last "."; unchanged when there is none.
QString stripext(const QString& text);
// Doubles every apostrophe, for text placed between apostrophes in SQL.
QString sqlquote(const QString& value);
// "#RRGGBB" of a colour number (red in its low byte).
QString htmlcolour(int64_t colour);
// The running system's name, "NONE" when it cannot be told.
QString winversion();

} // namespace Module1
