// The player's own interface on a scripted engine: its buttons and bars drive the
// player, and it shows what plays.
#include "platform/media/clock_text.h"
#include "platform/media/ui/player_widget.h"
#include "tests/support/event_loop.h"
#include "tests/support/scripted_engine.h"

#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The only track, given 60 seconds in the fixture's constructor.
const QString track = QStringLiteral("/music/Album/01 Track.ogg");

class PlayerWidgetTest : public ::testing::Test {
protected:
    PlayerWidgetTest() { engine.durations[track] = 60.0; }

    // Child widgets are found by object name, so the tests depend on the names play, pause, stop,
    // time, position and volume.
    template <typename T>
    T* part(const char* name) { return widget.findChild<T*>(QLatin1String(name)); }
    void press(const char* button) { part<QToolButton>(button)->click(); }
    QString time() { return part<QLabel>("time")->text(); }

    ScriptedEngine::Scope scope;
    media::Player media1;
    ScriptedEngine& engine = *scope.engine();
    // widget is built last, from the player, after the scope and the engine exist.
    media::PlayerWidget widget{media1};
};

TEST_F(PlayerWidgetTest, ButtonsDriveThePlayer)
{
    // Pressing play with nothing loaded sends nothing. After that the trace is: the load starts,
    // stop, play starts again, pause, play resumes, stop.
    press("play"); // nothing loaded yet
    media1.setURL(track);
    media1.controls().stop();
    press("play");
    press("pause");
    press("play");
    press("stop");
    EXPECT_EQ(engine.calls, (QStringList{"start " + track, "stop", "start " + track, "pause", "resume", "stop"}));
}

TEST_F(PlayerWidgetTest, ShowsThePositionAndTimeOfWhatPlays)
{
    EXPECT_EQ(time(), "0:00 / 0:00");
    media1.setURL(track);
    engine.playTo(12.0);
    widget.refresh();
    EXPECT_EQ(time(), "0:12 / 1:00");
    // The position bar spans 0 to 1000 over the track, so 12 of 60 seconds is 200.
    EXPECT_EQ(part<QSlider>("position")->value(), 200);

    press("stop");
    EXPECT_EQ(time(), "0:00 / 1:00");
    EXPECT_EQ(part<QSlider>("position")->value(), 0);
}

TEST_F(PlayerWidgetTest, ReleasingThePositionBarSeeks)
{
    media1.setURL(track);
    engine.calls.clear();
    auto* bar = part<QSlider>("position");
    // While the bar is held, refresh leaves it at 500; only the release seeks, to 500 of 1000
    // times 60, which is 30 seconds.
    bar->setSliderDown(true);
    bar->setSliderPosition(500);
    engine.playTo(3.0);
    widget.refresh(); // the timer leaves a bar that is held
    EXPECT_EQ(bar->sliderPosition(), 500);
    bar->setSliderDown(false);
    EXPECT_EQ(engine.calls, QStringList{"seek 30"});
}

TEST_F(PlayerWidgetTest, VolumeBarAndPlayerVolumeFollowEachOther)
{
    auto* volume = part<QSlider>("volume");
    EXPECT_EQ(volume->value(), 50);
    // Moving the bar sets the player's volume at once; a volume set on the player reaches the bar
    // at the next refresh.
    volume->setValue(30);
    EXPECT_EQ(media1.settings().volume(), 30);
    media1.settings().setVolume(75);
    widget.refresh();
    EXPECT_EQ(volume->value(), 75);
    EXPECT_EQ(media1.settings().volume(), 75);
}

TEST_F(PlayerWidgetTest, FollowsThePlayersVisibilityAndHeight)
{
    widget.show();
    // The widget is one fifteenth of the player's height: 915 gives 61 and 1215 gives 81.
    EXPECT_EQ(widget.height(), 915 / 15);
    media1.setHeight(1215);
    EXPECT_EQ(widget.height(), 1215 / 15);
    media1.setVisible(false);
    EXPECT_TRUE(widget.isHidden());
    media1.setVisible(true);
    EXPECT_FALSE(widget.isHidden());
}

TEST(ClockText, MinutesAndSecondsOrHoursFromAnHourOn)
{
    // Below an hour the form is m:ss, and from an hour on it is h:mm:ss. Fractions are dropped,
    // and negatives and NaN give 0:00. 1e300 reads as 277777:46:40, which is 1,000,000,000
    // seconds.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0:00"},       {0.999, "0:00"},     {59.9, "0:59"},          {61.0, "1:01"},
        {3599.0, "59:59"},   {3600.0, "1:00:00"}, {3725.5, "1:02:05"},     {-4.0, "0:00"},
        {std::numeric_limits<double>::quiet_NaN(), "0:00"}, {1e300, "277777:46:40"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(media::clockText(seconds), text) << seconds;
}

} // namespace
