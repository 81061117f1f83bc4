#pragma once
// A cue sheet is checked before libcdio reads it. libcdio's cue reader trusts the sheet: a TRACK
// line past track 99 makes it write past its table of tracks, a long line is read in pieces that
// count as lines of their own, and it opens the .bin named like the sheet whatever that is. A
// sheet that fails the check is an image with no readable disc. The ripping control reads images
// through the same check.

#include <QByteArray>
#include <QString>
#include <optional>

namespace cdrom {

// The largest cue sheet taken; a real one for 99 tracks with every text field is a few kB.
constexpr qint64 maxCueSheetSize = 256 * 1024;
// The longest line taken, well below the piece libcdio reads a line in.
constexpr int maxCueLineLength = 1024;

// The .bin libcdio reads for a cue sheet: the sheet's name with ".bin" for its extension.
QString imageBinPath(const QString& cuePath);

// What is wrong with the image at cuePath ("line 5: track 100 is past track 99", "disc.bin is
// not an ordinary file" ...), or nullopt when libcdio may read it: a regular cue file of a sane
// size, with its .bin present and a regular file, whose text passes cueTextProblem.
std::optional<QString> cueSheetProblem(const QString& cuePath);

// The bytes of a frame in the .bin, as libcdio counts them whatever the tracks' mode.
constexpr int cueFrameBytes = 2352;

// The checks on the sheet's text, for a .bin of binBytes: text without control characters other
// than tab and line ends (LF or CR LF), no line longer than maxCueLineLength, and TRACK lines
// (the keyword in any letter case) numbered one after another from a first number of 1 to 99, at
// most 99 of them and at least one. Each track starts at an INDEX 01 after the one of the track
// before, and every index is a time mm:ss:ff within the .bin's whole frames: an index past its
// end would give the last track a length below zero.
std::optional<QString> cueTextProblem(const QByteArray& text, qint64 binBytes);

} // namespace cdrom
