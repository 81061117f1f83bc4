// Tagging the longest track a CD holds, 80 minutes at 320 kbit/s as MP3 and as WMA 2, against one
// plain read-and-write pass over the same file: a tag written in front of the audio moves all of
// it, so that pass is the least any tagger costs (aim: at most 1.5x). Also the process's peak
// memory growth while tagging it against tagging a 60-s file (aim: within 32 MiB). The long file
// is the 60-s encoding repeated: TagLib reads no further into it than its header, so the tag step
// does on it what it does on a real one of that size. Times are medians, the sides taking turns.
#include "bench/timing.h"
#include "ripmate/cripmate_interface.h"
#include "ripmate/track_encoder.h"
#include "ripmate/track_tags.h"
#include "tests/support/disc_image.h"
#include "tests/support/peak_memory.h"
#include "tests/support/temp_environment.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int runs = 5;
constexpr int shortSeconds = 60;
constexpr int longMinutes = 80;
const ripmate::TrackTags tags{"Low Tide", "Orla Benn", "Various", "Folk", "2024", "Northern Line", "01"};

QString encodeShortTrack(const QString& path, int format)
{
    const QByteArray pcm = discImageAudio(0, shortSeconds * FramesPerSecond);
    const auto encoder = format == ripmate::FormatMp3 ? ripmate::openMp3Encoder(path, ripmate::Mp3Settings{false, 320})
                                                      : ripmate::openWmaEncoder(path, "wmav2", 320);
    encoder->write(reinterpret_cast<const int16_t*>(pcm.constData()), int(pcm.size() / 4));
    encoder->finish();
    return path;
}

void copyInto(const QString& from, const QString& to)
{
    QFile::remove(to);
    if (!QFile::copy(from, to))
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(from));
}

// Every byte read once and written back in its place, in the pieces a plain copy uses.
void plainPass(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    std::vector<char> piece(1 << 20);
    off_t offset = 0;
    for (ssize_t n; (n = ::pread(fd, piece.data(), piece.size(), offset)) > 0; offset += n)
        if (::pwrite(fd, piece.data(), size_t(n), offset) != n)
            std::fprintf(stderr, "the plain pass could not write\n");
    ::close(fd);
}

QString tagged(const QString& path, int format)
{
    try {
        ripmate::writeTags(path, format, tags);
    } catch (const ripmate::RipControlError& error) {
        return error.description;
    }
    return {};
}

long peakGrowthKiB(const QString& untagged, const QString& work, int format)
{
    copyInto(untagged, work);
    const PeakGrowth growth = peakGrowthInChild([&] { return tagged(work, format); });
    if (!growth.failure.isEmpty())
        std::fprintf(stderr, "tagging failed: %s\n", qPrintable(growth.failure));
    return growth.kib;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TempEnvironment world;
    for (const int format : {ripmate::FormatMp3, ripmate::FormatWma}) {
        const char* name = format == ripmate::FormatMp3 ? "MP3" : "WMA 2";
        const QString suffix = format == ripmate::FormatMp3 ? ".mp3" : ".wma";
        const QString shortTrack = encodeShortTrack(world.root() + "/short" + suffix, format);
        const QString longTrack = world.root() + "/long" + suffix;
        {
            const QByteArray encoded = readFile(shortTrack);
            QFile file(longTrack);
            if (!file.open(QIODevice::WriteOnly))
                return 1;
            for (int copy = 0; copy < longMinutes * 60 / shortSeconds; ++copy)
                file.write(encoded);
        }
        const QString work = world.root() + "/work" + suffix;
        const SideBySideMedians times = alternatingMedians(
            runs,
            [&] {
                copyInto(longTrack, work);
                return milliseconds([&] {
                    if (const QString failure = tagged(work, format); !failure.isEmpty())
                        std::fprintf(stderr, "tagging failed: %s\n", qPrintable(failure));
                });
            },
            [&] {
                copyInto(longTrack, work);
                return milliseconds([&] { plainPass(work); });
            });
        const long longGrowth = peakGrowthKiB(longTrack, work, format);
        const long shortGrowth = peakGrowthKiB(shortTrack, work, format);
        std::printf("%s, %d minutes at 320 kbit/s (%.1f MiB), median of %d runs:\n", name, longMinutes,
                    double(QFile(longTrack).size()) / (1 << 20), runs);
        std::printf("  tagging %.1f ms, plain read-and-write pass %.1f ms: %.2fx\n", times.first, times.second,
                    times.first / times.second);
        std::printf("  peak memory growth: %.1f MiB tagging it, %.1f MiB tagging %d s: %.1f MiB more\n",
                    double(longGrowth) / 1024, double(shortGrowth) / 1024, shortSeconds,
                    double(longGrowth - shortGrowth) / 1024);
    }
    return 0;
}
