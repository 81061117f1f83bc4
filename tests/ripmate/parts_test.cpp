// The ripping control's parts on their own: what the reader gives against what the image holds,
// the WMA writer's start and end as a decoder plays them, and the names the drives are listed by.
#include "ripmate/cripmate_interface.h"
#include "ripmate/device_names.h"
#include "ripmate/track_encoder.h"
#include "ripmate/track_reader.h"
#include "tests/support/disc_image.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_environment.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

using namespace ripmate;

TEST(TrackReader, GivesEveryTrackSampleForSampleAsTheImageHoldsIt)
{
    TempEnvironment env;
    const QString cue = makeDiscImage(env.root(), "disc", {{40, 30}, 20, 3});
    const cdrom::DriveEntry drive{'D', cue, true, 0};
    for (int place : {1, 2}) {
        TrackReader reader(drive, place);
        ASSERT_EQ(reader.sectors(), place == 1 ? 40 : 30);
        QByteArray read;
        for (long sector = 0; sector < reader.sectors(); ++sector)
            read.append(reinterpret_cast<const char*>(reader.next()), BytesPerFrame);
        EXPECT_TRUE(read == discImageAudio(place - 1, int(reader.sectors()))) << "track " << place;
    }
    EXPECT_THROW(TrackReader(drive, 3), RipControlError) << "a data track";
}

// The samples of channel 0 of a file as libavcodec decodes it, from its first decoded sample.
std::vector<float> decodeFirstChannel(const QString& path)
{
    std::vector<float> samples;
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return samples;
    avformat_find_stream_info(input, nullptr);
    const AVCodec* decoder = avcodec_find_decoder(input->streams[0]->codecpar->codec_id);
    AVCodecContext* codec = avcodec_alloc_context3(decoder);
    avcodec_parameters_to_context(codec, input->streams[0]->codecpar);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const auto take = [&] {
        while (avcodec_receive_frame(codec, frame) >= 0) {
            const auto* plane = reinterpret_cast<const float*>(frame->extended_data[0]);
            samples.insert(samples.end(), plane, plane + frame->nb_samples);
        }
    };
    if (decoder && avcodec_open2(codec, decoder, nullptr) == 0) {
        while (av_read_frame(input, packet) >= 0) {
            avcodec_send_packet(codec, packet);
            av_packet_unref(packet);
            take();
        }
        avcodec_send_packet(codec, nullptr);
        take();
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&input);
    return samples;
}

// How far apart two stretches of samples are, against the loudness of the first.
double relativeError(const std::vector<float>& expected, const std::vector<float>& decoded, std::size_t from,
                     std::size_t count)
{
    double error = 0.0, signal = 0.0;
    for (std::size_t i = from; i < from + count; ++i) {
        const double got = i < decoded.size() ? decoded[i] : 0.0;
        error += (got - expected[i]) * (got - expected[i]);
        signal += double(expected[i]) * expected[i];
    }
    return std::sqrt(error / signal);
}

TEST(WmaEncoder, TheDecodedTrackStartsAndEndsWithTheTrack)
{
    TempEnvironment env;
    // Lengths that end at, just after and inside an encoder frame of 2048 samples.
    for (const int frames : {86016, 86017, 88200}) {
        SCOPED_TRACE(frames);
        const QByteArray pcm = discImageAudio(0, (frames + 587) / 588).left(frames * 4);
        const QString path = env.root() + "/tone.wma";
        {
            const auto encoder = openWmaEncoder(path, "wmav2", 128);
            encoder->write(reinterpret_cast<const int16_t*>(pcm.constData()), frames);
            encoder->finish();
        }
        std::vector<float> expected(frames);
        for (int i = 0; i < frames; ++i)
            expected[i] = float(reinterpret_cast<const int16_t*>(pcm.constData())[2 * i]) / 32768.0f;
        const std::vector<float> decoded = decodeFirstChannel(path);
        ASSERT_GE(decoded.size(), std::size_t(frames));
        constexpr std::size_t FiftyMs = 2205;
        EXPECT_LT(relativeError(expected, decoded, 0, FiftyMs), 0.1) << "start";
        EXPECT_LT(relativeError(expected, decoded, frames - FiftyMs, FiftyMs), 0.1) << "end";
    }
}

TEST(DeviceNames, LetterFirstThenTheImageOrTheDriveWithItsMakerAndModel)
{
    TempEnvironment env;
    const QString sys = env.root() + "/sys/block";
    writeFile(sys + "/sr0/device/vendor", "HL-DT-ST\n");
    writeFile(sys + "/sr0/device/model", "DVDRAM GH24NSD1  \n");
    EXPECT_EQ(deviceName({'D', "/images/Live at Home.cue", true, 0}, sys), "D: image Live at Home.cue");
    EXPECT_EQ(deviceName({'E', "/dev/sr0", false, 0}, sys), "E: /dev/sr0 HL-DT-ST DVDRAM GH24NSD1");
    EXPECT_EQ(deviceName({'F', "/dev/sr1", false, 1}, sys), "F: /dev/sr1");
}

} // namespace
