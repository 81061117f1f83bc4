#pragma once
// BIN/CUE disc images for tests: audio tracks of given lengths filled with generated tones, an
// optional data track last, and a first track number other than 1 when wanted. The .bin is named
// like the .cue, as libcdio requires.

#include <QByteArray>
#include <QString>
#include <vector>

constexpr int FramesPerSecond = 75;
constexpr int BytesPerFrame = 2352;

struct DiscImageSpec {
    std::vector<int> audioFrames; // length of each audio track in frames (1/75 s)
    int dataFrames = 0;           // > 0: a MODE1/2352 data track after the audio tracks
    int firstTrack = 1;           // the cue allows 1 to 99 for the first track
    bool silent = false;          // all-zero sectors, written sparse: for long tables of contents
};

// Writes <folder>/<name>.cue and <folder>/<name>.bin; answers the cue's path, or an empty text when
// the spec cannot be a disc (no tracks, or track numbers past 99) or the files cannot be written.
QString makeDiscImage(const QString& folder, const QString& name, const DiscImageSpec& spec);

// The samples of audio track `index` (from 0) as the image holds them: 16-bit little-endian stereo,
// a tone of its own frequency per track.
QByteArray discImageAudio(int index, int frames);

// The cue sheet's "mm:ss:ff" for a position in frames.
QString cueTime(int frames);
