// How long after the real end of a track the player's 9 reaches the event loop, through
// the GStreamer engine: the figure the next track's start waits on. The end is taken from
// the pipeline's own clock, as the last position read (every millisecond) plus the rest
// of the track. Prints the median over 20 runs.
#include "platform/media/player.h"
#include "tests/support/tone_files.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int runs = 20;
constexpr double trackSeconds = 0.5;

// Milliseconds from the end of the track to the 9, or nothing when no 9 came.
std::optional<double> measureOnce(media::Player& player, const QString& path)
{
    QElapsedTimer clock;
    clock.start();
    double lastPosition = 0.0;
    qint64 lastReadNs = 0;
    std::optional<qint64> nineAtNs;

    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (const double at = player.controls().currentPosition(); at > 0.0) {
            lastPosition = at;
            lastReadNs = clock.nsecsElapsed();
        }
    });
    const auto connection = QObject::connect(&player, &media::Player::PlayStateChange, [&](int state) {
        if (state == media::Transitioning) {
            nineAtNs = clock.nsecsElapsed();
            loop.quit();
        }
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    poll.start(1);
    player.setURL(path);
    loop.exec();
    QObject::disconnect(connection);
    if (!nineAtNs || lastReadNs == 0)
        return std::nullopt;
    const double endNs = double(lastReadNs) + (player.currentMedia().duration() - lastPosition) * 1e9;
    return (double(*nineAtNs) - endNs) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("BRISELA_AUDIO"))
        qputenv("BRISELA_AUDIO", "null"); // no sound card needed; any other value plays aloud
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tone.wav"));
    if (const QString error = tones::writeTone(path, trackSeconds); !error.isEmpty()) {
        std::fprintf(stderr, "cannot make the tone: %s\n", qPrintable(error));
        return 1;
    }

    media::Player player;
    std::vector<double> delays;
    for (int run = 0; run < runs; ++run) {
        if (const auto delay = measureOnce(player, path))
            delays.push_back(*delay);
        else
            std::fprintf(stderr, "run %d: no end announced\n", run + 1);
    }
    if (delays.empty())
        return 1;
    std::sort(delays.begin(), delays.end());
    const size_t n = delays.size();
    const double median = n % 2 ? delays[n / 2] : (delays[n / 2 - 1] + delays[n / 2]) / 2;
    std::printf("End of a %.1f s WAV to the posted 9 (GStreamer, BRISELA_AUDIO=%s), %zu runs:\n", trackSeconds,
                qgetenv("BRISELA_AUDIO").constData(), n);
    std::printf("  median %.2f ms, min %.2f ms, max %.2f ms\n", median, delays.front(), delays.back());
    return 0;
}
