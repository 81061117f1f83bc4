// MP3 through LAME, at a constant bit rate or variable by quality under a maximum, with LAME's own
// header frame written back at the start so that players read the exact length.
#include "ripmate/track_encoder.h"

#include "ripmate/cripmate_interface.h"
#include "ripmate/error_texts.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <lame/lame.h>
#include <vector>

namespace ripmate {
namespace {

// The MPEG-1 Layer III bit rates in kbit/s; validMp3Bitrate accepts only these, so a value such as
// 33 is a bad argument.
constexpr std::array Mpeg1Layer3Rates{32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};

class Mp3Encoder final : public TrackEncoder {
public:
    // LAME is configured before the file is made, so a refused setting leaves no file; if the body
    // throws part way, the members already built release LAME and the file.
    Mp3Encoder(const QString& path, const Mp3Settings& settings) : path(path), lame(lame_init())
    {
        if (!lame)
            throw RipControlError(EncoderFailed, QStringLiteral("The MP3 encoder cannot start"));
        lame_set_in_samplerate(lame.get(), CdSampleRate);
        lame_set_num_channels(lame.get(), CdChannels);
        // LAME writes no ID3 tag of its own; the rip job tags the file after the encoder is done.
        lame_set_write_id3tag_automatic(lame.get(), 0);
        // Makes LAME reserve the first frame for the header frame that finish writes back over it.
        lame_set_bWriteVbrTag(lame.get(), 1);
        if (settings.variable) {
            // The constant rate plays no part here: used as a minimum it would turn VBR into CBR.
            lame_set_VBR(lame.get(), vbr_default);
            // Quality arrives as 0 to 9, the range checkSettings enforces, with 0 the best.
            lame_set_VBR_quality(lame.get(), float(settings.quality));
            lame_set_VBR_max_bitrate_kbps(lame.get(), settings.maxKbps);
        } else {
            lame_set_VBR(lame.get(), vbr_off);
            lame_set_brate(lame.get(), settings.kbps);
        }
        if (lame_init_params(lame.get()) < 0)
            throw RipControlError(EncoderFailed, QStringLiteral("The MP3 encoder refuses its settings"));
        // Read-write, as the header frame is written over the first frame once the track is done.
        file.reset(std::fopen(QFile::encodeName(path).constData(), "w+b"));
        if (!file)
            throw RipControlError(CannotWriteOutput, cannotWriteText(path, errno));
    }

    void write(const int16_t* samples, int frames) override
    {
        // LAME's worst case for a buffer of that many frames.
        buffer.resize(std::size_t(frames) * 5 / 4 + 7200);
        // The samples are interleaved stereo frames; the cast only satisfies LAME's non-const
        // parameter.
        const int bytes = lame_encode_buffer_interleaved(lame.get(), const_cast<short*>(samples), frames, buffer.data(),
                                                         int(buffer.size()));
        if (bytes < 0)
            throw RipControlError(EncoderFailed, QStringLiteral("The MP3 encoder failed (%1)").arg(bytes));
        // LAME may return 0 bytes while it holds frames back; put skips empty writes.
        put(buffer.data(), std::size_t(bytes));
    }

    void finish() override
    {
        // The flush emits the frames LAME still holds; 7200 bytes is the buffer size LAME asks for
        // when flushing.
        buffer.resize(7200);
        const int bytes = lame_encode_flush(lame.get(), buffer.data(), int(buffer.size()));
        if (bytes < 0)
            throw RipControlError(EncoderFailed, QStringLiteral("The MP3 encoder failed (%1)").arg(bytes));
        put(buffer.data(), std::size_t(bytes));
        std::array<unsigned char, 2880> header{};
        // Gives the frame's size, or the size it would need when that exceeds the buffer, which
        // the next check catches.
        const std::size_t headerBytes = lame_get_lametag_frame(lame.get(), header.data(), header.size());
        if (headerBytes > header.size())
            throw RipControlError(EncoderFailed, QStringLiteral("The MP3 encoder's header frame does not fit"));
        // A size of 0 means there is no header frame, so the start of the file stays as it was
        // written.
        if (headerBytes > 0) {
            if (std::fseek(file.get(), 0, SEEK_SET) != 0)
                throw RipControlError(CannotWriteOutput, cannotWriteText(path, errno));
            put(header.data(), headerBytes);
        }
        // release passes the stream to fclose, so the deleter never closes it a second time;
        // fclose flushes buffered bytes, so a full disk may first show here.
        if (std::fclose(file.release()) != 0)
            throw RipControlError(CannotWriteOutput, cannotWriteText(path, errno));
    }

private:
    void put(const unsigned char* bytes, std::size_t count)
    {
        // A short fwrite counts as a failure, and errno supplies the reason for the message.
        if (count > 0 && std::fwrite(bytes, 1, count, file.get()) != count)
            throw RipControlError(CannotWriteOutput, cannotWriteText(path, errno));
    }

    struct LameCloser {
        void operator()(lame_global_flags* lame) const { lame_close(lame); }
    };
    struct FileCloser {
        void operator()(FILE* file) const { std::fclose(file); }
    };

    QString path;
    std::unique_ptr<lame_global_flags, LameCloser> lame;
    std::unique_ptr<FILE, FileCloser> file;
    // Reused across calls and resized to each call's worst case, so one allocation can serve the
    // whole track.
    std::vector<unsigned char> buffer;
};

} // namespace

bool validMp3Bitrate(int kbps)
{
    return std::find(Mpeg1Layer3Rates.begin(), Mpeg1Layer3Rates.end(), kbps) != Mpeg1Layer3Rates.end();
}

// Trouble setting up the encoder or creating the file surfaces here as RipControlError, before any
// sample is read.
std::unique_ptr<TrackEncoder> openMp3Encoder(const QString& path, const Mp3Settings& settings)
{
    return std::make_unique<Mp3Encoder>(path, settings);
}

} // namespace ripmate
