// WMA through libavcodec's encoders in an ASF file written by libavformat. The encoders take whole
// frames of planar float samples, so CD audio is converted by libswresample and queued until a frame
// is full. A decoder completes a frame only with the frame after it and throws the first frame away
// as the encoder's delay: so the track starts after one frame of silence, which sits before time 0,
// and ends with its last frame filled up with silence and one more frame of silence, which adds
// nothing to the length the file states.
#include "ripmate/track_encoder.h"

#include "ripmate/cripmate_interface.h"
#include "ripmate/error_texts.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libswresample/swresample.h>
}

namespace ripmate {
namespace {

QString avText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

[[noreturn]] void encoderFailed(const char* step, int code)
{
    throw RipControlError(EncoderFailed,
                          QStringLiteral("The WMA encoder failed in %1: %2").arg(QLatin1String(step), avText(code)));
}

// Everything libav hands out, let go of in one place, also when the encoder fails half set up.
struct LibavParts {
    AVFormatContext* output = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwrContext* converter = nullptr;
    AVAudioFifo* queue = nullptr;
    uint8_t** converted = nullptr; // planes for what one conversion gives
    int convertedRoom = 0;

    LibavParts() = default;
    LibavParts(const LibavParts&) = delete;
    LibavParts& operator=(const LibavParts&) = delete;
    ~LibavParts()
    {
        freeConverted();
        av_audio_fifo_free(queue);
        swr_free(&converter);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (output && output->pb)
            avio_closep(&output->pb);
        avformat_free_context(output);
    }

    void freeConverted()
    {
        if (converted)
            av_freep(&converted[0]);
        av_freep(&converted);
        convertedRoom = 0;
    }
};

class WmaEncoder final : public TrackEncoder {
public:
    WmaEncoder(const QString& path, const char* encoderName, int kbps) : path(path)
    {
        const AVCodec* encoder = avcodec_find_encoder_by_name(encoderName);
        if (!encoder)
            throw RipControlError(EncoderFailed, QStringLiteral("There is no %1 encoder").arg(QLatin1String(encoderName)));
        int rc = avformat_alloc_output_context2(&av.output, nullptr, "asf", nullptr);
        if (rc < 0 || !av.output)
            encoderFailed("the container", rc);
        AVStream* stream = avformat_new_stream(av.output, nullptr);
        av.codec = avcodec_alloc_context3(encoder);
        av.frame = av_frame_alloc();
        av.packet = av_packet_alloc();
        if (!stream || !av.codec || !av.frame || !av.packet)
            encoderFailed("setting up", AVERROR(ENOMEM));

        AVCodecContext* codec = av.codec;
        codec->sample_rate = CdSampleRate;
        av_channel_layout_default(&codec->ch_layout, CdChannels);
        codec->bit_rate = int64_t(kbps) * 1000;
        codec->sample_fmt = encoder->sample_fmts ? encoder->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
        codec->time_base = AVRational{1, CdSampleRate};
        if (av.output->oformat->flags & AVFMT_GLOBALHEADER)
            codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if ((rc = avcodec_open2(codec, encoder, nullptr)) < 0)
            encoderFailed("opening", rc);
        if ((rc = avcodec_parameters_from_context(stream->codecpar, codec)) < 0)
            encoderFailed("the stream", rc);
        stream->time_base = codec->time_base;
        frameSize = codec->frame_size > 0 ? codec->frame_size : 2048;

        AVChannelLayout stereo{};
        av_channel_layout_default(&stereo, CdChannels);
        rc = swr_alloc_set_opts2(&av.converter, &codec->ch_layout, codec->sample_fmt, codec->sample_rate, &stereo,
                                 AV_SAMPLE_FMT_S16, CdSampleRate, 0, nullptr);
        if (rc < 0 || (rc = swr_init(av.converter)) < 0)
            encoderFailed("the sample conversion", rc);
        av.queue = av_audio_fifo_alloc(codec->sample_fmt, CdChannels, frameSize * 2);
        if (!av.queue)
            encoderFailed("setting up", AVERROR(ENOMEM));

        // The leading frame of silence keeps its place before time 0, which ASF allows within its
        // preroll, so that the track starts at 0.
        av.output->avoid_negative_ts = AVFMT_AVOID_NEG_TS_DISABLED;
        if ((rc = avio_open(&av.output->pb, QFile::encodeName(path).constData(), AVIO_FLAG_WRITE)) < 0)
            writeFailed(rc);
        if ((rc = avformat_write_header(av.output, nullptr)) < 0)
            writeFailed(rc);
        addSilence(frameSize);
    }

    void write(const int16_t* samples, int frames) override
    {
        const auto* input = reinterpret_cast<const uint8_t*>(samples);
        convert(&input, frames);
        encodeWholeFrames();
    }

    void finish() override
    {
        convert(nullptr, 0);
        if (const int partial = av_audio_fifo_size(av.queue) % frameSize)
            addSilence(frameSize - partial);
        encodeWholeFrames();
        trailingSilence = true;
        addSilence(frameSize);
        encodeWholeFrames();
        send(nullptr);
        int rc = av_write_trailer(av.output);
        if (rc < 0)
            writeFailed(rc);
        if ((rc = avio_closep(&av.output->pb)) < 0)
            writeFailed(rc);
    }

private:
    [[noreturn]] void writeFailed(int code) const
    {
        throw RipControlError(CannotWriteOutput, cannotWriteText(path, AVUNERROR(code)));
    }

    // Converts frames (none: what the converter still holds) onto the queue.
    void convert(const uint8_t** input, int frames)
    {
        const int room = swr_get_out_samples(av.converter, frames);
        if (room <= 0)
            return;
        if (room > av.convertedRoom) {
            av.freeConverted();
            if (av_samples_alloc_array_and_samples(&av.converted, nullptr, CdChannels, room, av.codec->sample_fmt, 0) < 0)
                encoderFailed("the sample conversion", AVERROR(ENOMEM));
            av.convertedRoom = room;
        }
        const int made = swr_convert(av.converter, av.converted, room, input, frames);
        if (made < 0)
            encoderFailed("the sample conversion", made);
        if (av_audio_fifo_write(av.queue, reinterpret_cast<void**>(av.converted), made) < made)
            encoderFailed("queueing samples", AVERROR(ENOMEM));
    }

    void addSilence(int frames)
    {
        uint8_t** silence = nullptr;
        if (av_samples_alloc_array_and_samples(&silence, nullptr, CdChannels, frames, av.codec->sample_fmt, 0) < 0)
            encoderFailed("padding", AVERROR(ENOMEM));
        av_samples_set_silence(silence, 0, frames, CdChannels, av.codec->sample_fmt);
        const int queued = av_audio_fifo_write(av.queue, reinterpret_cast<void**>(silence), frames);
        av_freep(&silence[0]);
        av_freep(&silence);
        if (queued < frames)
            encoderFailed("padding", AVERROR(ENOMEM));
    }

    void encodeWholeFrames()
    {
        AVFrame* frame = av.frame;
        while (av_audio_fifo_size(av.queue) >= frameSize) {
            av_frame_unref(frame);
            frame->format = av.codec->sample_fmt;
            frame->sample_rate = av.codec->sample_rate;
            frame->nb_samples = frameSize;
            av_channel_layout_copy(&frame->ch_layout, &av.codec->ch_layout);
            const int rc = av_frame_get_buffer(frame, 0);
            if (rc < 0)
                encoderFailed("a frame", rc);
            if (av_audio_fifo_read(av.queue, reinterpret_cast<void**>(frame->data), frameSize) < frameSize)
                encoderFailed("a frame", AVERROR_BUG);
            frame->pts = samplesSent;
            samplesSent += frameSize;
            send(frame);
        }
    }

    // Sends a frame (nullptr: the end) and writes every packet that comes out.
    void send(const AVFrame* input)
    {
        int rc = avcodec_send_frame(av.codec, input);
        if (rc < 0)
            encoderFailed("encoding", rc);
        while ((rc = avcodec_receive_packet(av.codec, av.packet)) >= 0) {
            av_packet_rescale_ts(av.packet, av.codec->time_base, av.output->streams[0]->time_base);
            av.packet->stream_index = 0;
            // The file's length ends where the trailing frame starts (libavformat fills in a
            // duration of 0 itself).
            if (trailingSilence)
                av.packet->duration = 1;
            if ((rc = av_interleaved_write_frame(av.output, av.packet)) < 0)
                writeFailed(rc);
        }
        if (rc != AVERROR(EAGAIN) && rc != AVERROR_EOF)
            encoderFailed("encoding", rc);
    }

    QString path;
    LibavParts av;
    int frameSize = 0;
    int64_t samplesSent = 0;
    bool trailingSilence = false;
};

} // namespace

std::unique_ptr<TrackEncoder> openWmaEncoder(const QString& path, const char* encoder, int kbps)
{
    return std::make_unique<WmaEncoder>(path, encoder, kbps);
}

} // namespace ripmate
