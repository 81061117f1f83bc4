#pragma once
// BIN/CUE disc images for tests: audio tracks of given lengths filled with generated tones, an
// optional data track last (mode 1 or mode 2 sectors), and a first track number other than 1 when
// wanted. The .bin is named
// like the .cue, as libcdio requires.

#include <QByteArray>
#include <QString>
#include <vector>

constexpr int FramesPerSecond = 75;
constexpr int BytesPerFrame = 2352;

// The sectors of the data track: mode 1, mode 2 of the XA format in form 1 or form 2 (the sub-header
// given twice), or mode 2 without sub-headers.
enum class DataSectors { Mode1, Mode2Form1, Mode2Form2, Mode2Formless };

struct DiscImageSpec {
    std::vector<int> audioFrames; // length of each audio track in frames (1/75 s)
    int dataFrames = 0;           // > 0: a data track after the audio tracks
    int firstTrack = 1;           // the cue allows 1 to 99 for the first track
    bool silent = false;          // all-zero sectors, written sparse: for long tables of contents
    DataSectors dataSectors = DataSectors::Mode1;
};

// Writes <folder>/<name>.cue and <folder>/<name>.bin; answers the cue's path, or an empty text when
// the spec cannot be a disc (no tracks, or track numbers past 99) or the files cannot be written.
QString makeDiscImage(const QString& folder, const QString& name, const DiscImageSpec& spec);

// The samples of audio track `index` (from 0) as the image holds them: 16-bit little-endian stereo,
// a tone of its own frequency per track.
QByteArray discImageAudio(int index, int frames);

// The cue sheet's "mm:ss:ff" for a position in frames.
QString cueTime(int frames);
