// The real engine on tone files the test makes in every format the jukebox plays.
// These tests run at the real pace, so the files are short and every wait is bounded.
#include "platform/media/gstreamer_engine.h"
#include "platform/media/player.h"
#include "tests/support/event_loop.h"
#include "tests/support/scripted_engine.h"
#include "tests/support/tone_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// Lengths are in seconds; the two bounds are waitFor limits in milliseconds.
constexpr double toneSeconds = 1.0;
constexpr double shortSeconds = 0.3;
constexpr int startBound = 5000; // ms; generous, the suite runs beside other builds
constexpr int endBound = 3000;

// A function-local static, so every test in the run shares one temporary folder and the tones made
// once are reused until the folder is removed at exit.
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Writes the tone only when the file is missing, so a later call with the same name gets the first
// length, whatever seconds it passes. A write failure is an EXPECT, so the test goes on with the
// path.
QString made(const QString& name, double seconds)
{
    const QString path = folder().filePath(name);
    if (!QFile::exists(path)) {
        const QString error = tones::writeTone(path, seconds);
        EXPECT_TRUE(error.isEmpty()) << name.toStdString() << ": " << error.toStdString();
    }
    return path;
}

QString shortTone()
{
    return made(QStringLiteral("short.wav"), shortSeconds);
}

bool announcedOneEnd(const PlayStateLog& log)
{
    return log.count(media::MediaEnded) == 1 && log.count(media::Transitioning) == 1;
}

// 8 and 9 come as a pair, 8 first.
void expectEndPairs(const PlayStateLog& log, int pairs)
{
    EXPECT_EQ(log.count(media::MediaEnded), pairs);
    EXPECT_EQ(log.count(media::Transitioning), pairs);
    // Together with the equal counts, every MediaEnded must be followed at once by Transitioning.
    for (size_t i = 0; i < log.states.size(); ++i) {
        if (log.states[i] == media::MediaEnded) {
            EXPECT_TRUE(i + 1 < log.states.size() && log.states[i + 1] == media::Transitioning);
        }
    }
}

class EveryFormat : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryFormat, PlaysWithLengthPauseSeekVolumeAndOneEnd)
{
    // Each format gets its own "tone.<extension>" file.
    const QString path = made(QStringLiteral("tone.") + GetParam(), toneSeconds);
    auto engine = std::make_unique<media::GStreamerEngine>();
    // The reference is taken before ownership moves into the player, so the test can read the
    // engine's volume while media1 holds it.
    media::GStreamerEngine& gstreamer = *engine;
    media::Player media1(std::move(engine));
    PlayStateLog log(media1);

    media1.setURL(path);
    // Waits until the length is known and play has passed 0.05 s, so the engine has really
    // started.
    ASSERT_TRUE(waitFor([&] { return media1.currentMedia().duration() > 0 && media1.controls().currentPosition() > 0.05; },
                        startBound));
    EXPECT_NEAR(media1.currentMedia().duration(), toneSeconds, 0.1);

    media1.settings().setVolume(25);
    EXPECT_EQ(media1.settings().volume(), 25);
    EXPECT_DOUBLE_EQ(gstreamer.volume(), 0.015625);

    media1.controls().pause();
    ASSERT_TRUE(waitFor([&] { return log.count(media::Paused) == 1; }, startBound));
    // Read after Paused is logged; 300 ms later the position must still be within 1 ms of it.
    const double heldAt = media1.controls().currentPosition();
    runEventLoopFor(300);
    EXPECT_GT(heldAt, 0.0);
    EXPECT_NEAR(media1.controls().currentPosition(), heldAt, 0.001);

    // The seek happens while paused and must land within 0.05 s of 0.7 s.
    media1.controls().setCurrentPosition(0.7);
    EXPECT_TRUE(waitFor([&] { return std::abs(media1.controls().currentPosition() - 0.7) < 0.05; }, endBound))
        << "position after the seek " << media1.controls().currentPosition();

    // About 0.3 s of the tone remains. The extra 300 ms after the end checks that no second end
    // pair follows.
    media1.controls().play();
    ASSERT_TRUE(waitFor([&] { return log.count(media::Transitioning) > 0; }, endBound));
    runEventLoopFor(300);
    expectEndPairs(log, 1);
    // After the end, the position is back at 0, while the length and the engine volume are kept.
    EXPECT_EQ(media1.controls().currentPosition(), 0.0);
    EXPECT_NEAR(media1.currentMedia().duration(), toneSeconds, 0.1);
    EXPECT_DOUBLE_EQ(gstreamer.volume(), 0.015625);
}

INSTANTIATE_TEST_SUITE_P(GStreamer, EveryFormat, ::testing::Values("mp3", "wma", "ogg", "m4a", "m4b", "wav", "flac"),
                         [](const auto& info) { return std::string(info.param); });

TEST(GStreamerPlayer, StopEndsPlayWithoutAnEndAndPlayStartsTheTrackAgain)
{
    const QString path = made(QStringLiteral("tone.wav"), toneSeconds);
    media::Player media1;
    PlayStateLog log(media1);

    media1.setURL(path);
    ASSERT_TRUE(waitFor([&] { return media1.controls().currentPosition() > 0.3; }, startBound));
    // The position was past 0.3 s at the stop, so the start below 0.3 s shows that play begins
    // from the start.
    media1.controls().stop();
    EXPECT_EQ(media1.controls().currentPosition(), 0.0);
    runEventLoopFor(int(toneSeconds * 1000)); // past the moment the track would have ended
    EXPECT_EQ(log.count(media::Stopped), 1);
    expectEndPairs(log, 0);

    media1.controls().play();
    ASSERT_TRUE(waitFor([&] { return media1.controls().currentPosition() > 0; }, startBound));
    EXPECT_LT(media1.controls().currentPosition(), 0.3) << "started again from the beginning";
    EXPECT_TRUE(waitFor([&] { return announcedOneEnd(log); }, endBound));
    expectEndPairs(log, 1);
}

TEST(GStreamerPlayer, ASeekBeforeTheFileIsOpenIsAppliedOnceItIs)
{
    const QString path = made(QStringLiteral("tone.wav"), toneSeconds);
    media::Player media1;
    PlayStateLog log(media1);
    media1.setURL(path);
    // Set right after the URL, before the file is open; the first position seen must already be
    // past 0.65 s.
    media1.controls().setCurrentPosition(0.7);
    ASSERT_TRUE(waitFor([&] { return media1.controls().currentPosition() > 0; }, startBound));
    EXPECT_GT(media1.controls().currentPosition(), 0.65);
    EXPECT_TRUE(waitFor([&] { return announcedOneEnd(log); }, endBound));
}

TEST(GStreamerPlayer, ANewUrlWhilePlayingAnnouncesOnlyTheNewTracksEnd)
{
    const QString longer = made(QStringLiteral("tone.wav"), toneSeconds);
    media::Player media1;
    PlayStateLog log(media1);

    media1.setURL(longer);
    ASSERT_TRUE(waitFor([&] { return media1.controls().currentPosition() > 0.1; }, startBound));
    // The switch happens mid-track. Waiting one tone length afterwards shows that the first file's
    // end is never announced.
    media1.setURL(shortTone());
    ASSERT_TRUE(waitFor([&] { return announcedOneEnd(log); }, startBound));
    runEventLoopFor(int(toneSeconds * 1000));
    expectEndPairs(log, 1);
}

TEST(GStreamerPlayer, TheHandlerOfNineStartsTheNextTrack)
{
    const QString second = made(QStringLiteral("second short.flac"), shortSeconds);
    media::Player media1;
    PlayStateLog log(media1);
    bool trackEnded = false;
    QStringList started;
    // The next track starts from inside the Transitioning notification that follows MediaEnded.
    // The started list allows this only once, so exactly two end pairs occur.
    QObject::connect(&media1, &media::Player::PlayStateChange, [&](int state) {
        if (state == media::MediaEnded)
            trackEnded = true;
        else if (trackEnded && state == media::Transitioning) {
            trackEnded = false;
            if (started.isEmpty()) {
                started << second;
                media1.setURL(second);
                media1.controls().play();
            }
        }
    });

    media1.setURL(shortTone());
    ASSERT_TRUE(waitFor([&] { return log.count(media::Transitioning) == 2; }, 2 * startBound));
    expectEndPairs(log, 2);
    EXPECT_EQ(media1.URL(), second);
}

TEST(GStreamerPlayer, AFileAtAPathWithSpacesQuotesAndNonAsciiLettersPlays)
{
    // The "/" in "?%20/01" makes the name a subfolder, hence the mkpath of its parent. The "?",
    // "#" and "%20" also carry meaning in URLs. No Ready state may be logged.
    const QString odd = folder().filePath(QStringLiteral("Sinéad's \"Best\" – Ωmega #1 ?%20/01 ‘Track’ & more.wav"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(odd).path()));
    ASSERT_TRUE(tones::writeTone(odd, shortSeconds).isEmpty());
    media::Player media1;
    PlayStateLog log(media1);
    media1.setURL(odd);
    EXPECT_TRUE(waitFor([&] { return announcedOneEnd(log); }, startBound));
    EXPECT_EQ(log.count(media::Ready), 0);
}

// PrintTo gives gtest the case's name for its messages instead of the raw struct.
struct BadInput {
    const char* name;
    QString (*make)();
};

void PrintTo(const BadInput& input, std::ostream* out)
{
    *out << input.name;
}

QString missingFile() { return folder().filePath(QStringLiteral("no such track.mp3")); }
// The quoted folder is never made, so the file is missing below a folder that is missing too.
QString missingAtAnOddPath() { return folder().filePath(QStringLiteral("Ünïcödé \"quoted\" 'name'/gone.ogg")); }
QString emptyFile()
{
    // The temporary QFile closes at the end of the statement, leaving a zero-length file.
    QFile(folder().filePath("empty.flac")).open(QIODevice::WriteOnly);
    return folder().filePath("empty.flac");
}
QString textNamedMp3()
{
    QFile file(folder().filePath("notes.mp3"));
    if (file.open(QIODevice::WriteOnly))
        file.write("These are the liner notes, not music.\nTrack 1: Intro\n");
    return file.fileName();
}
QString aFolder()
{
    // A folder whose name looks like a track.
    QDir().mkpath(folder().filePath("Album folder.mp3"));
    return folder().filePath("Album folder.mp3");
}

class BadInputs : public ::testing::TestWithParam<BadInput> {};

// Each bad input gets one Ready with position and length at 0. Play tries again and gives a second
// Ready, with no end pair. A good file afterwards still plays to a single end.
TEST_P(BadInputs, AnnounceNoEndAndLeaveThePlayerReadyForTheNextTrack)
{
    media::Player media1;
    PlayStateLog log(media1);
    media1.setURL(GetParam().make());
    ASSERT_TRUE(waitFor([&] { return log.count(media::Ready) == 1; }, startBound));
    EXPECT_EQ(media1.controls().currentPosition(), 0.0);
    EXPECT_EQ(media1.currentMedia().duration(), 0.0);
    media1.controls().play(); // tries again; fails again
    ASSERT_TRUE(waitFor([&] { return log.count(media::Ready) == 2; }, startBound));
    expectEndPairs(log, 0);

    media1.setURL(shortTone());
    EXPECT_TRUE(waitFor([&] { return announcedOneEnd(log); }, startBound));
    expectEndPairs(log, 1);
}

TEST(GStreamerPlayer, ABadFileReplacedBeforeItsFailureIsReportedLeavesNoTrace)
{
    media::Player media1;
    PlayStateLog log(media1);
    media1.setURL(textNamedMp3());
    // Replaced at once, so the text file's failure must never be reported: no Ready, only the
    // short tone's end.
    media1.setURL(shortTone());
    EXPECT_TRUE(waitFor([&] { return announcedOneEnd(log); }, startBound));
    EXPECT_EQ(log.count(media::Ready), 0);
}

INSTANTIATE_TEST_SUITE_P(GStreamer, BadInputs,
                         ::testing::Values(BadInput{"missing", missingFile}, BadInput{"missingOddPath", missingAtAnOddPath},
                                           BadInput{"empty", emptyFile}, BadInput{"textNamedMp3", textNamedMp3},
                                           BadInput{"folder", aFolder}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
