// The main screen on the real media engine (sound to a sink that outputs nothing), playing
// tone files made on the spot. It runs at the real pace, so the tracks are short and the
// wait is bounded.
#include "tests/jukebox/playback/ui/playing_form_fixture.h"

#include "tests/support/scripted_random.h"
#include "tests/support/tone_files.h"

namespace {

constexpr double trackSeconds = 0.5;
constexpr int albumBound = 20000; // ms; generous, the suite runs beside other builds

TEST(Form1RealPlayback, GeneratedAlbumPlaysToItsEndAndCountsBothTracks)
{
    TempEnvironment env;
    env.installProgramFiles();
    Module1::resetShared();
    {
        Form1 form;
        form.Form_Load();
        const QString folder = env.music() + "/Brisela/Music/Tones - Two Notes/";
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(tones::writeTone(folder + "01 Low.wav", trackSeconds, 330.0), "");
        ASSERT_EQ(tones::writeTone(folder + "02 High.wav", trackSeconds, 660.0), "");
        addAlbumRow("Tones - Two Notes", folder, "0");
        PlayStateLog log(form.media1);

        openAlbum(form, "Tones - Two Notes");
        form.Slider1->setValue(60);
        ASSERT_TRUE(waitFor([&] { return playCount("Tones - Two Notes") == "2" && form.Slider1->value() == 0; },
                            albumBound))
            << "plays: " << playCount("Tones - Two Notes").toStdString();
        EXPECT_EQ(log.count(media::MediaEnded), 2);
        EXPECT_EQ(log.count(media::Ready), 0); // both files played
        EXPECT_EQ(form.List1->currentRow(), 1);
        EXPECT_EQ(form.media1.URL(), folder + "02 High.wav");
        EXPECT_EQ(form.media1.controls().currentPosition(), 0.0);
    }
    Module1::resetShared();
}

TEST(Form1RealPlayback, ShuffleAllPlaysARandomAlbumAndAtItsEndTheNext)
{
    TempEnvironment env;
    env.installProgramFiles();
    Module1::resetShared();
    {
        Form1 form;
        form.Form_Load();
        const QString music = env.music() + "/Brisela/Music/";
        for (const char* album : {"Tones - High", "Tones - Low"}) {
            ASSERT_TRUE(QDir().mkpath(music + album));
            ASSERT_EQ(tones::writeTone(music + album + "/01 Note.wav", trackSeconds, 440.0), "");
            addAlbumRow(album, music + album + "/", "0");
        }
        form.albumlist = QStringList{"Tones - High", "Tones - Low"};
        PlayStateLog log(form.media1);
        // High first, then Low, each with its only track; every draw after that picks Low again.
        ScriptedRandom::Scope random({0.2, 0.5, 0.7});

        form.mnurandom_Click();
        EXPECT_EQ(form.media1.URL(), music + "Tones - High/01 Note.wav");
        ASSERT_TRUE(waitFor([&] { return log.count(media::MediaEnded) == 1; }, albumBound));
        EXPECT_TRUE(waitFor([&] { return form.media1.URL() == music + "Tones - Low/01 Note.wav"; }, albumBound));
        EXPECT_EQ(form.Label9->text(), "Tones - Low");
        EXPECT_EQ(log.count(media::Ready), 0); // the file played
        EXPECT_EQ(playCount("Tones - High"), "0"); // Shuffle All counts nothing
        form.Command4_Click();
    }
    Module1::resetShared();
}

} // namespace
