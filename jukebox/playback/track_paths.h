#pragma once
// Folders and files as the player and the play counts take them.

#include <QString>

namespace playback {

// A path as it is played: a folder joined to a file name that already ends with its separator
// leaves a doubled one; taken from left to right, each pair becomes one.
QString collapseDoubledSeparators(QString path);
// The folder of a file: its text up to and including the last separator, or the empty text.
QString folderOf(const QString& path);
// A folder without its closing separators, as the open album's folder is kept.
QString withoutClosingSeparator(QString folder);

} // namespace playback
