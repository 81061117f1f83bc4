#pragma once
// What the ripping thread writes a track through: CD audio in, a finished audio file out. Both
// encoders throw the control's errors: EncoderFailed when the encoder fails, CannotWriteOutput when
// the file does.

#include <QString>
#include <cstdint>
#include <memory>

namespace ripmate {

constexpr int CdSampleRate = 44100;
constexpr int CdChannels = 2;

class TrackEncoder {
public:
    virtual ~TrackEncoder() = default;
    // Frames of interleaved 16-bit stereo samples at 44.1 kHz, host order.
    virtual void write(const int16_t* samples, int frames) = 0;
    // Encodes what is left and completes the file; nothing may be written after.
    virtual void finish() = 0;
};

struct Mp3Settings {
    bool variable = true;
    int kbps = 160;    // constant bit rate
    int maxKbps = 160; // variable bit rate
    int quality = 4;   // variable bit rate: 0 best to 9
};

// Whether LAME writes that bit rate for CD audio (MPEG-1 layer III).
bool validMp3Bitrate(int kbps);

std::unique_ptr<TrackEncoder> openMp3Encoder(const QString& path, const Mp3Settings& settings);
// encoder: libavcodec's name of a WMA encoder; written as an ASF file.
std::unique_ptr<TrackEncoder> openWmaEncoder(const QString& path, const char* encoder, int kbps);

} // namespace ripmate
