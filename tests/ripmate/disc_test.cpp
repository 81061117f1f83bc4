// The ripping control's drives and disc queries over image drives: the names it lists them by, the
// tracks it reads, the tray it simulates and a disc that changes under it.
#include "tests/ripmate/hosted_ripmate.h"

#include <QFile>

namespace ripmate_test {
namespace {

// The number of the control's error the call throws, or 0.
template <typename Call>
int32_t errorOf(Call call)
{
    try {
        call();
    } catch (const RipControlError& error) {
        return error.number;
    }
    return 0;
}

using Disc = HostedRipmate;

// A host built against an earlier interface, or a program given an older library, asks for
// another id than the library's: the control is refused with why, never handed over.
TEST_F(Disc, AHostOfAnotherInterfaceIsRefusedAtCreation)
{
    for (const char* earlier : {"Ripmate._cRipmate.1.0", "Ripmate._cRipmate.1.1"}) {
        SCOPED_TRACE(earlier);
        QString error;
        EXPECT_EQ(activex::createControlInterface(RipmateProgId, earlier, &error), nullptr);
        // Only the ending is checked: it names the id asked for and the status code, whatever text
        // comes before it.
        EXPECT_TRUE(error.endsWith(QStringLiteral("does not make Ripmate.cRipmate as %1: the library and this program "
                                                  "are of different versions (0x80004002)")
                                       .arg(earlier)))
            << error.toStdString();
    }
}

TEST_F(Disc, ListsTheImageDrivesByLetterWithTheirTracks)
{
    insert("first");
    // Each pair is one track's length in frames, so this disc has two tracks, of 5 s and 37 frames
    // and of 61 s.
    insert("second", {{5 * FramesPerSecond + 37, 61 * FramesPerSecond}});
    // The list starts with an entry the answer lacks, so GetDevices replaces the list rather than
    // adding to it.
    QStringList devices{"left over"};
    control->GetDevices(devices);
    // Drives are lettered from D in the order the images were inserted, each named by its cue
    // sheet.
    EXPECT_EQ(devices, QStringList({"D: image first.cue", "E: image second.cue"}));

    ASSERT_TRUE(control->SelectDevice(0));
    EXPECT_TRUE(control->DiscReady());
    ASSERT_EQ(control->TrackCount(), 3);
    EXPECT_EQ(QStringList({control->TrackLength(1), control->TrackLength(2), control->TrackLength(3)}),
              QStringList({"00:02", "00:01", "00:01"}));
    EXPECT_EQ(std::vector<bool>({control->IsAudioTrack(1), control->IsAudioTrack(2), control->IsAudioTrack(3)}),
              std::vector<bool>({true, true, false}));
    // Tracks count from 1, so 0, one past the count and negatives all throw BadArgument.
    for (int32_t outside : {0, 4, -1})
        EXPECT_EQ(errorOf([&] { control->TrackLength(outside); }), BadArgument) << outside;
    EXPECT_EQ(errorOf([&] { control->IsAudioTrack(4); }), BadArgument);

    // 5.49 s rounds down, 61 s shows as one minute and one second.
    ASSERT_TRUE(control->SelectDevice(1));
    ASSERT_EQ(control->TrackCount(), 2);
    EXPECT_EQ(control->TrackLength(1), "00:05");
    EXPECT_EQ(control->TrackLength(2), "01:01");

    for (int16_t outside : {int16_t(2), int16_t(-1)}) {
        EXPECT_FALSE(control->SelectDevice(outside)) << outside;
        // A refused selection also drops the drive chosen before, here drive 1, so no drive is
        // left to ask.
        EXPECT_EQ(errorOf([&] { control->DiscReady(); }), DriveUnreadable) << "no drive is selected";
    }
}

TEST_F(Disc, NoDiscAnUnreadableDiscAndADiscWithoutAudio)
{
    struct Case {
        const char* name;
        std::function<void(const QString& cue)> make;
        int32_t readyError; // 0: DiscReady answers `ready`
        bool ready;
        int32_t countError; // 0: TrackCount answers `count`
        int32_t count;
        const char* problem = ""; // what DiscProblem answers after DiscReady, when that answers
    };
    const auto binOf = [](const QString& cue) { return cue.chopped(4) + ".bin"; };
    // No disc at all, from an open tray or no cue sheet, throws NoDisc from both calls; an image
    // that cannot be read answers not ready, says why in DiscProblem, and makes TrackCount throw
    // DriveUnreadable; a disc with only a data track answers not ready yet counts its one track.
    const std::vector<Case> cases{
        {"a readable disc", [](const QString&) {}, 0, true, 0, 3},
        {"the tray open", [this](const QString&) { control->OpenTray(); }, NoDisc, false, NoDisc, 0},
        {"no cue sheet", [](const QString& cue) { QFile::remove(cue); }, NoDisc, false, NoDisc, 0},
        {"no .bin", [&](const QString& cue) { QFile::remove(binOf(cue)); }, 0, false, DriveUnreadable, 0,
         "The disc image disc.cue cannot be read: disc.bin: "},
        {"a cue sheet that is no cue sheet", [](const QString& cue) { writeFile(cue, "this is no cue sheet\n"); }, 0,
         false, DriveUnreadable, 0, "The disc image disc.cue cannot be read: the cue sheet names no track."},
        {"a cue sheet past track 99, which libcdio's reader would write past its table with",
         [](const QString& cue) {
             QByteArray sheet = "FILE \"disc.bin\" BINARY\n";
             for (int n = 1; n <= 100; ++n)
                 sheet += QStringLiteral("  TRACK %1 AUDIO\n    INDEX 01 00:00:00\n").arg(qMin(n, 99), 2, 10, QChar('0')).toUtf8();
             writeFile(cue, sheet);
         },
         0, false, DriveUnreadable, 0,
         "The disc image disc.cue cannot be read: line 200: track 99 does not follow track 99."},
        {"only a data track", [](const QString& cue) { makeDiscImage(QFileInfo(cue).path(), "disc", {{}, 150}); }, 0,
         false, 0, 1},
    };
    const QString cue = insert("disc");
    // Each case closes the tray and rebuilds the tone image before damaging it, so one case's tray
    // or files never carry into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control->CloseTray();
        makeDiscImage(QFileInfo(cue).path(), "disc", ToneDisc);
        selectFirstDrive();
        c.make(cue);
        // The inner check runs only when DiscReady returns; the outer one compares the error
        // number, 0 when nothing was thrown.
        EXPECT_EQ(errorOf([&] { EXPECT_EQ(control->DiscReady(), c.ready); }), c.readyError);
        if (c.readyError == 0) {
            const QString problem = control->DiscProblem();
            // A prefix is matched because the reason can go on after it, as with the missing .bin,
            // whose text ends in the system's reason.
            EXPECT_TRUE(*c.problem ? problem.startsWith(QString::fromUtf8(c.problem)) : problem.isEmpty())
                << problem.toStdString();
        }
        EXPECT_EQ(errorOf([&] { EXPECT_EQ(control->TrackCount(), c.count); }), c.countError);
    }
}

TEST_F(Disc, TheSimulatedTrayIsTheDrivesForEveryControl)
{
    insert("disc");
    selectFirstDrive();
    control->OpenTray();
    // The error carries both its number and a description for the user.
    try {
        control->DiscReady();
        ADD_FAILURE() << "no error with the tray open";
    } catch (const RipControlError& error) {
        EXPECT_EQ(error.number, NoDisc);
        EXPECT_EQ(error.description, "There is no disc in the drive");
    }
    EXPECT_EQ(errorOf([&] { control->TrackLength(1); }), NoDisc);

    auto other = activex::createControl<ICRipmate>(RipmateProgId);
    ASSERT_TRUE(other);
    QStringList devices;
    other->GetDevices(devices);
    ASSERT_TRUE(other->SelectDevice(0));
    // The second control sees the tray the first one opened.
    EXPECT_EQ(errorOf([&] { other->DiscReady(); }), NoDisc);

    // Closing the tray through the second control makes the first control's disc ready again.
    other->CloseTray();
    EXPECT_TRUE(control->DiscReady());
    EXPECT_EQ(control->TrackLength(1), "00:02");
}

TEST_F(Disc, AChangedImageChangesTheTracks)
{
    const QString cue = insert("disc");
    selectFirstDrive();
    ASSERT_EQ(control->TrackLength(1), "00:02");
    ASSERT_EQ(control->TrackCount(), 3);

    // The image is rewritten under the selected drive as a 7 s track and a 1 s track; without
    // selecting the drive again, the next queries answer from the new image.
    makeDiscImage(QFileInfo(cue).path(), "disc", {{7 * FramesPerSecond, FramesPerSecond}});
    EXPECT_EQ(control->TrackLength(1), "00:07");
    EXPECT_EQ(control->TrackCount(), 2);
    // The new disc has two tracks, so track 3 is now out of range.
    EXPECT_EQ(errorOf([&] { control->TrackLength(3); }), BadArgument);
}

TEST_F(Disc, WmaCodecsAndTheirFormats)
{
    EXPECT_EQ(control->WMACodecs(), QStringList({"Windows Media Audio 1", "Windows Media Audio 2"}));
    for (int16_t codec : {int16_t(0), int16_t(1)}) {
        const QStringList formats = control->WMAFormats(codec);
        // Each codec offers nine formats, from 32 kbps first through 128 kbps fifth to 320 kbps
        // last.
        ASSERT_EQ(formats.size(), 9);
        EXPECT_EQ(formats.front(), "32 kbps, 44 kHz, stereo (A/V) CBR");
        EXPECT_EQ(formats.at(4), "128 kbps, 44 kHz, stereo (A/V) CBR");
        EXPECT_EQ(formats.back(), "320 kbps, 44 kHz, stereo (A/V) CBR");
    }
    // A codec number past the list or below zero answers an empty list, not an error.
    EXPECT_TRUE(control->WMAFormats(2).isEmpty());
    EXPECT_TRUE(control->WMAFormats(-1).isEmpty());
}

} // namespace
} // namespace ripmate_test
