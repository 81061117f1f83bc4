/*
 * Writes test tone files: a sine wave at half of full scale, with the same sample in every
 * channel. writeTone chooses the route by the file name. A .wav file is written by hand as 16-bit
 * PCM. Any other name goes through FFmpeg, which picks the container from the file name and
 * encodes with that container's default audio codec. Encoding holds the FFmpeg objects so that
 * every early return frees them. Every failure comes back as text, and success comes back as the
 * empty text.
 */
#include "tests/support/tone_files.h"

#include <QFile>
#include <QtEndian>
#include <cmath>
#include <memory>
#include <numbers>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
}

namespace tones {
namespace {

double sampleAt(long long index, double frequency)
{
    // Sample `index` of a sine wave at `frequency`, peaking at ±0.5. Because the phase comes from
    // the absolute index, frames written one after another join without a jump.
    return 0.5 * std::sin(2.0 * std::numbers::pi * frequency * double(index) / sampleRate);
}

long long sampleCount(double seconds)
{
    // Rounds to the nearest whole sample.
    return std::llround(seconds * sampleRate);
}

QString avError(const char* step, int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QStringLiteral("%1: %2").arg(QLatin1String(step), QString::fromUtf8(text));
}

// Puts one sample value (-1..1) into a frame of any of the plain sample formats.
void store(AVFrame* frame, int channel, int index, double value)
{
    const auto format = AVSampleFormat(frame->format);
    const bool planar = av_sample_fmt_is_planar(format);
    uint8_t* plane = frame->extended_data[planar ? channel : 0];
    // Planar formats give each channel its own plane, indexed by sample. Interleaved formats share
    // one plane, where channel c of sample i sits at i * channels + c; with two channels, channel
    // 1 of sample 3 is slot 7.
    const int slot = planar ? index : index * channels + channel;
    switch (av_get_packed_sample_fmt(format)) {
    case AV_SAMPLE_FMT_S16:
        // Scales to full integer range, so the 0.5 peak becomes lround(16383.5) = 16384.
        reinterpret_cast<int16_t*>(plane)[slot] = int16_t(std::lround(value * 32767.0));
        break;
    case AV_SAMPLE_FMT_S32:
        reinterpret_cast<int32_t*>(plane)[slot] = int32_t(std::llround(value * 2147483647.0));
        break;
    case AV_SAMPLE_FMT_FLT:
        reinterpret_cast<float*>(plane)[slot] = float(value);
        break;
    case AV_SAMPLE_FMT_DBL:
        reinterpret_cast<double*>(plane)[slot] = value;
        break;
    default:
        break;
    }
}

// Limited to the formats store can write, in either their planar or interleaved layout.
bool storable(AVSampleFormat format)
{
    switch (av_get_packed_sample_fmt(format)) {
    case AV_SAMPLE_FMT_S16:
    case AV_SAMPLE_FMT_S32:
    case AV_SAMPLE_FMT_FLT:
    case AV_SAMPLE_FMT_DBL:
        return true;
    default:
        return false;
    }
}

struct Encoding {
    AVFormatContext* output = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;

    // Frees in reverse order of creation. The output file is closed only if avio_open opened it.
    ~Encoding()
    {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (output && output->pb)
            avio_closep(&output->pb);
        avformat_free_context(output);
    }

    // Sends one frame (nullptr flushes) and writes every packet that comes out.
    int send(const AVFrame* input)
    {
        int rc = avcodec_send_frame(codec, input);
        if (rc < 0)
            return rc;
        // An encoder may hold frames back or return several packets for one frame, so packets are
        // drained until it asks for more input. Timestamps are rescaled from the codec's time base
        // to the stream's.
        while ((rc = avcodec_receive_packet(codec, packet)) >= 0) {
            av_packet_rescale_ts(packet, codec->time_base, output->streams[0]->time_base);
            packet->stream_index = 0;
            rc = av_interleaved_write_frame(output, packet);
            if (rc < 0)
                return rc;
        }
        // EAGAIN (needs more input) and EOF (fully flushed) are normal ends of the drain, so they
        // become 0.
        return rc == AVERROR(EAGAIN) || rc == AVERROR_EOF ? 0 : rc;
    }
};

QString encodeTone(const QString& path, double seconds, double frequency)
{
    const QByteArray fileName = QFile::encodeName(path);
    Encoding e;
    int rc = avformat_alloc_output_context2(&e.output, nullptr, nullptr, fileName.constData());
    // The container is chosen from the file's extension alone.
    if (rc < 0 || !e.output)
        return avError("no container for this name", rc);
    const AVCodec* encoder = avcodec_find_encoder(e.output->oformat->audio_codec);
    if (!encoder)
        return QStringLiteral("no encoder for %1").arg(QLatin1String(e.output->oformat->name));
    AVStream* stream = avformat_new_stream(e.output, nullptr);
    e.codec = avcodec_alloc_context3(encoder);
    if (!stream || !e.codec)
        return QStringLiteral("out of memory");

    e.codec->sample_rate = sampleRate;
    av_channel_layout_default(&e.codec->ch_layout, channels);
    e.codec->bit_rate = 128000;
    e.codec->time_base = AVRational{1, sampleRate};
    e.codec->sample_fmt = AV_SAMPLE_FMT_NONE;
    // Takes the first sample format the encoder lists that store can write. Without one, no
    // samples could be put into frames.
    for (const AVSampleFormat* f = encoder->sample_fmts; f && *f != AV_SAMPLE_FMT_NONE; ++f)
        if (storable(*f)) {
            e.codec->sample_fmt = *f;
            break;
        }
    if (e.codec->sample_fmt == AV_SAMPLE_FMT_NONE)
        return QStringLiteral("no usable sample format for %1").arg(QLatin1String(encoder->name));
    // Some containers want the codec headers stored once in the stream parameters, and this flag
    // asks the encoder for that.
    if (e.output->oformat->flags & AVFMT_GLOBALHEADER)
        e.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if ((rc = avcodec_open2(e.codec, encoder, nullptr)) < 0)
        return avError("encoder", rc);
    // Copied only after avcodec_open2, because opening the encoder fills in values such as
    // frame_size and extradata.
    if ((rc = avcodec_parameters_from_context(stream->codecpar, e.codec)) < 0)
        return avError("stream parameters", rc);
    // Timestamps count samples, so pts equals the index of the frame's first sample.
    stream->time_base = e.codec->time_base;
    if ((rc = avio_open(&e.output->pb, fileName.constData(), AVIO_FLAG_WRITE)) < 0)
        return avError("open", rc);
    if ((rc = avformat_write_header(e.output, nullptr)) < 0)
        return avError("header", rc);

    const bool anyFrameSize = encoder->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE;
    const bool shortLastFrame = anyFrameSize || (encoder->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME);
    // Uses the encoder's fixed frame size, or 1024 samples for encoders that accept any size or
    // report none. For example, 2500 samples in 1024-sample frames are sent at 0, 1024 and 2048,
    // and the last frame carries 452 samples of tone.
    const int frameSize = e.codec->frame_size > 0 && !anyFrameSize ? e.codec->frame_size : 1024;
    e.frame = av_frame_alloc();
    e.packet = av_packet_alloc();
    if (!e.frame || !e.packet)
        return QStringLiteral("out of memory");

    const long long total = sampleCount(seconds);
    for (long long first = 0; first < total; first += frameSize) {
        const int tone = int(std::min<long long>(frameSize, total - first));
        // Encoders that take only whole frames get the last one filled up with silence.
        const int length = shortLastFrame ? tone : frameSize;
        // The frame is reset each time, because av_frame_get_buffer needs a frame with no buffers
        // attached.
        av_frame_unref(e.frame);
        e.frame->format = e.codec->sample_fmt;
        e.frame->sample_rate = sampleRate;
        e.frame->nb_samples = length;
        av_channel_layout_copy(&e.frame->ch_layout, &e.codec->ch_layout);
        if ((rc = av_frame_get_buffer(e.frame, 0)) < 0)
            return avError("frame", rc);
        for (int i = 0; i < length; ++i)
            for (int ch = 0; ch < channels; ++ch)
                store(e.frame, ch, i, i < tone ? sampleAt(first + i, frequency) : 0.0);
        e.frame->pts = first;
        if ((rc = e.send(e.frame)) < 0)
            return avError("encode", rc);
    }
    // A null frame flushes the packets the encoder still holds. The trailer can only be written
    // after that.
    if ((rc = e.send(nullptr)) < 0)
        return avError("flush", rc);
    if ((rc = av_write_trailer(e.output)) < 0)
        return avError("trailer", rc);
    return {};
}

void putLe16(QByteArray& bytes, quint16 value)
{
    char b[2];
    qToLittleEndian(value, b);
    bytes.append(b, 2);
}

void putLe32(QByteArray& bytes, quint32 value)
{
    char b[4];
    qToLittleEndian(value, b);
    bytes.append(b, 4);
}

} // namespace

QString writeWav(const QString& path, double seconds, double frequency)
{
    const long long frames = sampleCount(seconds);
    // Each frame of samples takes two bytes per channel.
    const quint32 dataBytes = quint32(frames * channels * 2);
    QByteArray bytes;
    bytes.reserve(44 + int(dataBytes));
    bytes.append("RIFF");
    // The RIFF size counts everything after this field: the 36 header bytes that remain plus the
    // data.
    putLe32(bytes, 36 + dataBytes);
    bytes.append("WAVEfmt ");
    // The fmt chunk is 16 bytes, followed by the byte rate (bytes per second) and the block
    // alignment (bytes per frame of samples).
    putLe32(bytes, 16);
    putLe16(bytes, 1); // PCM
    putLe16(bytes, channels);
    putLe32(bytes, sampleRate);
    putLe32(bytes, sampleRate * channels * 2);
    putLe16(bytes, channels * 2);
    putLe16(bytes, 16);
    bytes.append("data");
    putLe32(bytes, dataBytes);
    for (long long i = 0; i < frames; ++i) {
        const auto value = qint16(std::lround(sampleAt(i, frequency) * 32767.0));
        for (int ch = 0; ch < channels; ++ch)
            putLe16(bytes, quint16(value));
    }
    QFile file(path);
    // A short write counts as a failure, just as a failed open does.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QStringLiteral("cannot write %1").arg(path);
    return {};
}

QString writeTone(const QString& path, double seconds, double frequency)
{
    // The extension check ignores case, so ".WAV" is also written by hand.
    if (path.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
        return writeWav(path, seconds, frequency);
    return encodeTone(path, seconds, frequency);
}

} // namespace tones
