// The ripping control's parts on their own: what the reader gives against what the image holds,
// the WMA writer's start and end as a decoder plays them, what the tagger does to the file and the
// memory it takes, and the names the drives are listed by.
#include "ripmate/cripmate_interface.h"
#include "ripmate/device_names.h"
#include "ripmate/tag_file_stream.h"
#include "ripmate/track_encoder.h"
#include "ripmate/track_reader.h"
#include "ripmate/track_tags.h"
#include "tests/support/disc_image.h"
#include "tests/support/peak_memory.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_environment.h"

#include <QFile>
#include <QtEndian>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <taglib/fileref.h>
#include <taglib/tfilestream.h>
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

// TagLib's own file stream is the measure of what each step does to the file; the tagger's stream
// must leave the same bytes and read the same, on a file several of its move pieces long. Where an
// insert leaves the position is not compared: TagLib seeks before its next step.
TEST(TagFileStream, LeavesAndReadsTheBytesTagLibsOwnFileStreamDoes)
{
    TempEnvironment env;
    QByteArray original(3 * (1 << 20) + 4321, Qt::Uninitialized);
    for (int i = 0; i < original.size(); ++i)
        original[i] = char(i * 7 + i / 1031);
    const long size = long(original.size());
    const TagLib::ByteVector tag(6000, 'T'), small(10, 's'), none;
    using Stream = TagLib::IOStream;
    const auto position = [](Stream& s) { return TagLib::ByteVector::fromLongLong(s.tell()); };
    struct Case {
        const char* what;
        std::function<TagLib::ByteVector(Stream&)> steps; // what they read, or where they end
    };
    for (const Case& c : {
             Case{"a tag put in front", [&](Stream& s) { return s.insert(tag, 0, 0), none; }},
             Case{"a tag grown in place", [&](Stream& s) { return s.insert(tag, 0, 1000), none; }},
             Case{"a tag of the same size", [&](Stream& s) { return s.insert(tag, 100, 6000), position(s); }},
             Case{"a tag shrunk", [&](Stream& s) { return s.insert(small, 0, 5000), none; }},
             Case{"a block grown in the middle", [&](Stream& s) { return s.insert(tag, size / 2 + 17, 3), none; }},
             Case{"a block grown past the end", [&](Stream& s) { return s.insert(tag, size - 20, 100), none; }},
             Case{"a block shrunk past the end", [&](Stream& s) { return s.insert(small, size - 20, 100), none; }},
             Case{"an insert after the end", [&](Stream& s) { return s.insert(small, size + 50, 0), none; }},
             Case{"a block taken from the front", [&](Stream& s) { return s.removeBlock(0, 1500000), position(s); }},
             Case{"a block taken past the end", [&](Stream& s) { return s.removeBlock(size - 10, 100), position(s); }},
             Case{"a write after the end",
                  [&](Stream& s) { return s.seek(30, Stream::End), s.writeBlock(small), position(s); }},
             Case{"a cut", [&](Stream& s) { return s.truncate(1000), s.seek(0, Stream::End), position(s); }},
             Case{"reads at the end and past it",
                  [&](Stream& s) {
                      s.seek(-5, Stream::End);
                      TagLib::ByteVector read = s.readBlock(100);
                      s.seek(-3000, Stream::Current);
                      read.append(s.readBlock(1u << 30));
                      read.append(s.readBlock(1));
                      return read + position(s);
                  }},
             Case{"a seek before the start goes nowhere",
                  [&](Stream& s) {
                      s.seek(10);
                      s.seek(-20, Stream::Current);
                      return s.readBlock(4) + position(s);
                  }},
         }) {
        SCOPED_TRACE(c.what);
        const QString theirs = writeFile(env.root() + "/theirs", original);
        const QString ours = writeFile(env.root() + "/ours", original);
        TagLib::ByteVector theirRead, ourRead;
        {
            TagLib::FileStream stream(QFile::encodeName(theirs).constData());
            theirRead = c.steps(stream);
        }
        TagFileStream stream(QFile::encodeName(ours));
        ourRead = c.steps(stream);
        EXPECT_EQ(stream.close(), 0);
        EXPECT_TRUE(ourRead == theirRead);
        const QByteArray theirBytes = readFile(theirs), ourBytes = readFile(ours);
        EXPECT_EQ(ourBytes.size(), theirBytes.size());
        EXPECT_TRUE(ourBytes == theirBytes);
    }
}

// The tag goes in front of the audio, so all of it moves; a track of any length must take the same
// memory for that. Here a file of 48 MiB (a short encoding repeated, which TagLib reads no further
// into than its header) may grow the process by a small part of that, sanitizers included.
TEST(TrackTags, ALongTrackIsTaggedInLittleMemoryAndItsAudioMovedWhole)
{
    TempEnvironment env;
    constexpr qint64 longFile = qint64(48) << 20;
    const QByteArray pcm = discImageAudio(0, 2 * FramesPerSecond);
    const TrackTags tags{"Low Tide", "Orla Benn", "Various", "Folk", "2024", "Northern Line", "01"};
    for (const int format : {FormatMp3, FormatWma}) {
        const bool mp3 = format == FormatMp3;
        SCOPED_TRACE(mp3 ? "MP3" : "WMA");
        const QString path = env.root() + (mp3 ? "/long.mp3" : "/long.wma");
        {
            const auto encoder =
                mp3 ? openMp3Encoder(path, Mp3Settings{false, 320}) : openWmaEncoder(path, "wmav2", 320);
            encoder->write(reinterpret_cast<const int16_t*>(pcm.constData()), int(pcm.size() / 4));
            encoder->finish();
        }
        const QByteArray encoded = readFile(path);
        const QByteArray untagged = encoded.repeated(int((longFile + encoded.size() - 1) / encoded.size()));
        writeFile(path, untagged);

        const PeakGrowth grown = peakGrowthInChild([&] {
            try {
                writeTags(path, format, tags);
            } catch (const RipControlError& error) {
                return error.description;
            }
            return QString();
        });
        ASSERT_EQ(grown.failure, "");
        EXPECT_LT(grown.kib, longFile / 1024 / 4);

        // WMA's header is written anew; whatever follows it, and all of an MP3, is the audio.
        const qint64 header = mp3 ? 0 : qint64(qFromLittleEndian<quint64>(encoded.constData() + 16));
        const QByteArray tagged = readFile(path);
        EXPECT_GT(tagged.size(), untagged.size());
        EXPECT_TRUE(tagged.right(untagged.size() - header) == untagged.mid(header));
        EXPECT_EQ(TagLib::FileRef(QFile::encodeName(path).constData()).tag()->title().to8Bit(true), "Northern Line");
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
