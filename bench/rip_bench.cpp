// Ripping a generated 60-second track from a BIN/CUE image drive through the hosted control, to MP3
// (VBR, quality 4 under 160 kbit/s, the ripping screen's defaults) and to WMA 2 at 128 kbit/s,
// against the bare encoders on the same samples from memory: LAME's and libavcodec's own calls,
// with no reading, no file and no tags. The two ratios printed last should stay under 1.15. Also
// printed: reading the track alone through the control's reader against reading the .bin file.
// Each figure is the median of the runs.
#include "bench/timing.h"
#include "platform/activex/hosting.h"
#include "ripmate/cripmate_interface.h"
#include "ripmate/track_reader.h"
#include "tests/support/disc_image.h"
#include "tests/support/event_loop.h"
#include "tests/support/temp_environment.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <lame/lame.h>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

namespace {

constexpr int runs = 7;
constexpr int trackSeconds = 60;
// The stereo frames in one CD audio sector: 2352 bytes at 4 bytes a frame. A 60-second track is
// 4500 such sectors, 2,646,000 frames.
constexpr int sectorFrames = 588;

// LAME on the samples, a sector's worth at a time as the control feeds it.
void bareLame(const QByteArray& pcm)
{
    lame_global_flags* lame = lame_init();
    lame_set_in_samplerate(lame, 44100);
    lame_set_num_channels(lame, 2);
    lame_set_write_id3tag_automatic(lame, 0);
    lame_set_VBR(lame, vbr_default);
    lame_set_VBR_quality(lame, 4);
    lame_set_VBR_max_bitrate_kbps(lame, 160);
    if (lame_init_params(lame) < 0)
        std::fprintf(stderr, "LAME refuses its settings\n");
    // Sized for the worst-case output of one call: 1.25 times the frames fed plus 7200 bytes, here
    // 735 + 7200 = 7935. The encoded bytes are overwritten each call, because only the time
    // counts.
    std::vector<unsigned char> out(sectorFrames * 5 / 4 + 7200);
    const auto* samples = reinterpret_cast<const short*>(pcm.constData());
    // The PCM is interleaved 16-bit stereo, so each frame takes 4 bytes.
    const int frames = int(pcm.size() / 4);
    // The last call takes only the remainder. At 60 seconds, 2,646,000 divides by 588 exactly, so
    // every call gets a full sector.
    for (int first = 0; first < frames; first += sectorFrames)
        lame_encode_buffer_interleaved(lame, const_cast<short*>(samples + 2 * first), std::min(sectorFrames, frames - first),
                                       out.data(), int(out.size()));
    // Emits the frames LAME still holds back, so the bare side does all the encoding the rip does.
    lame_encode_flush(lame, out.data(), int(out.size()));
    lame_close(lame);
}

// wmav2 at 128 kbit/s on the samples, made planar float by hand, packets thrown away.
void bareWma(const QByteArray& pcm)
{
    const AVCodec* encoder = avcodec_find_encoder_by_name("wmav2");
    AVCodecContext* codec = avcodec_alloc_context3(encoder);
    codec->sample_rate = 44100;
    av_channel_layout_default(&codec->ch_layout, 2);
    codec->bit_rate = 128000;
    codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec->time_base = AVRational{1, 44100};
    if (avcodec_open2(codec, encoder, nullptr) < 0)
        std::fprintf(stderr, "wmav2 refuses its settings\n");
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    const auto* samples = reinterpret_cast<const int16_t*>(pcm.constData());
    const int frames = int(pcm.size() / 4);
    const auto drain = [&] {
        while (avcodec_receive_packet(codec, packet) >= 0)
            av_packet_unref(packet);
    };
    // frame_size is chosen by the encoder in avcodec_open2, so the loop steps by whatever block
    // size wmav2 takes.
    for (int first = 0; first < frames; first += codec->frame_size) {
        av_frame_unref(frame);
        frame->format = codec->sample_fmt;
        frame->sample_rate = 44100;
        frame->nb_samples = codec->frame_size;
        av_channel_layout_copy(&frame->ch_layout, &codec->ch_layout);
        av_frame_get_buffer(frame, 0);
        // Splits interleaved int16 into one float plane per channel scaled to [-1, 1). Samples
        // past the end of the track are zero, so the last frame is padded to a full frame_size.
        for (int i = 0; i < codec->frame_size; ++i)
            for (int ch = 0; ch < 2; ++ch)
                reinterpret_cast<float*>(frame->data[ch])[i] =
                    first + i < frames ? float(samples[2 * (first + i) + ch]) / 32768.0f : 0.0f;
        // Counted in samples, which matches the 1/44100 time base.
        frame->pts = first;
        avcodec_send_frame(codec, frame);
        // Packets are taken after every frame, so the encoder's queue never fills and never
        // refuses the next frame.
        drain();
    }
    // A null frame puts the encoder into draining mode, and the second drain collects the packets
    // it still held.
    avcodec_send_frame(codec, nullptr);
    drain();
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
}

// Event sink for the control. ripTo polls ended and failure. TrackDone sets ended, and a stop or
// an error fills failure.
struct Host : ripmate::ICRipmateEvents {
    bool ended = false;
    QString failure;
    void RipProgress(int32_t) override {}
    void TrackDone() override { ended = true; }
    void RipStopped() override { failure = "stopped"; }
    void RipError(int32_t number, const QString& text) override { failure = QString("%1 %2").arg(number).arg(text); }
};

} // namespace

int main(int argc, char** argv)
{
    // Runs without a display unless a platform was already chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    TempEnvironment world;
    // A disc image with one generated track; the timed reads and the bare encoders use its audio.
    const QString cue = makeDiscImage(world.root(), "disc", {{trackSeconds * FramesPerSecond}});
    // The image drive list names drive D with the cue file, so the control sees the image as a
    // drive.
    world.setEnv("BRISELA_CD_IMAGES", ("D=" + cue).toUtf8());
    QString error;
    if (!activex::registerServer(QStringLiteral(RIPMATE_LIBRARY), false, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    auto control = activex::createControl<ripmate::ICRipmate>(ripmate::RipmateProgId, &error);
    if (!control) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    Host host;
    // Must come before any StartRip; otherwise TrackDone and the errors never reach host and ripTo
    // would wait forever.
    control->Advise(&host);
    QStringList devices;
    control->GetDevices(devices);

    // Each call sets every option, MP3 and WMA alike, because both formats go through the same
    // control one after the other. It then turns the event loop until the control reports the
    // track done or a failure.
    const auto ripTo = [&](int32_t format, const QString& file) {
        control->DeviceIndex(0);
        control->TrackToRip(1);
        control->OutputFormat(format);
        control->MP3VBR(true);
        control->MP3VBRQuality(4);
        control->MP3VBRMaxBitrate(160);
        control->WMACodecIndex(1);
        control->WMAFormatIndex(4);
        control->OutputFile(file);
        control->ReplaceOutput(true);
        control->TagTitle(QStringLiteral("Sixty Seconds"));
        control->TagTrack(QStringLiteral("01"));
        // failure needs no reset, because any failure ends the process below.
        host.ended = false;
        control->StartRip();
        while (!host.ended && host.failure.isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!host.failure.isEmpty()) {
            std::fprintf(stderr, "the rip failed: %s\n", qPrintable(host.failure));
            std::exit(1);
        }
    };

    const QString bin = world.root() + "/disc.bin";
    const QByteArray pcm = discImageAudio(0, trackSeconds * FramesPerSecond);
    const cdrom::DriveEntry drive{'D', cue, true, 0};
    std::vector<double> readAlone, readBin, lame, ripMp3, wma, ripWma;
    // The six measurements take turns within each run, so a slowdown of the machine falls on both
    // sides of each ratio.
    for (int run = 0; run < runs; ++run) {
        readAlone.push_back(milliseconds([&] {
            ripmate::TrackReader reader(drive, 1);
            for (long sector = 0; sector < reader.sectors(); ++sector)
                reader.next();
        }));
        readBin.push_back(milliseconds([&] {
            QFile file(bin);
            if (!file.open(QIODevice::ReadOnly))
                std::fprintf(stderr, "cannot read the .bin\n");
            // Reads in BytesPerFrame chunks until an empty read marks the end of the file.
            while (!file.read(BytesPerFrame).isEmpty()) {
            }
        }));
        lame.push_back(milliseconds([&] { bareLame(pcm); }));
        ripMp3.push_back(milliseconds([&] { ripTo(ripmate::FormatMp3, world.root() + "/01.mp3"); }));
        wma.push_back(milliseconds([&] { bareWma(pcm); }));
        ripWma.push_back(milliseconds([&] { ripTo(ripmate::FormatWma, world.root() + "/01.wma"); }));
    }
    // Releases the control while the application and the registration are still in place.
    control.reset();

    std::printf("A %d s track from a BIN/CUE image drive, median of %d runs:\n", trackSeconds, runs);
    std::printf("  reading the track alone %.1f ms, reading the .bin file %.1f ms (%.2fx)\n", median(readAlone),
                median(readBin), median(readAlone) / median(readBin));
    std::printf("  bare LAME VBR %.1f ms, rip to MP3 VBR %.1f ms\n", median(lame), median(ripMp3));
    std::printf("  bare wmav2 128 kbit/s %.1f ms, rip to WMA 128 kbit/s %.1f ms\n", median(wma), median(ripWma));
    std::printf("rip to MP3 VBR / bare LAME: %.3f\n", median(ripMp3) / median(lame));
    std::printf("rip to WMA / bare wmav2: %.3f\n", median(ripWma) / median(wma));
    return 0;
}
