#pragma once
// Audio files made on the spot: a sine tone written as 16-bit PCM WAV by hand, or
// encoded by libavcodec into the container its name asks for (.flac, .ogg, .mp3,
// .m4a, .m4b, .wma). Nothing is downloaded.

#include <QString>

namespace tones {

constexpr int sampleRate = 44100;
constexpr int channels = 2;

// Writes `seconds` of a tone; an empty text when done, otherwise why it failed.
QString writeTone(const QString& path, double seconds, double frequency = 440.0);

// The WAV writer on its own.
QString writeWav(const QString& path, double seconds, double frequency = 440.0);

} // namespace tones
