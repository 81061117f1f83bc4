// Disc images made by the test-support maker, read back through libcdio.
#include "platform/cdrom/cue_sheet_check.h"
#include "platform/cdrom/image_toc.h"
#include "platform/cdrom/simulated_drive.h"
#include "tests/support/disc_image.h"
#include "tests/support/hostile_files.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_environment.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One expected table entry: track number, control bits and start LBA.
struct Track {
    uint8_t number;
    uint8_t control;
    int32_t lba;
};

// Checks a read table of contents against the expected first and last track numbers, each track in
// order and the lead-out LBA; it stops at once when no table was read or the track count differs.
void expectToc(const std::optional<cdrom::ImageToc>& toc, uint8_t first, uint8_t last, const std::vector<Track>& tracks,
               int32_t leadOut)
{
    ASSERT_TRUE(toc);
    EXPECT_EQ(toc->firstTrack, first);
    EXPECT_EQ(toc->lastTrack, last);
    ASSERT_EQ(toc->tracks.size(), tracks.size());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        EXPECT_EQ(toc->tracks[i].number, tracks[i].number) << i;
        EXPECT_EQ(toc->tracks[i].control, tracks[i].control) << i;
        EXPECT_EQ(toc->tracks[i].lba, tracks[i].lba) << i;
    }
    EXPECT_EQ(toc->leadOutLba, leadOut);
}

struct DiscImageTest : ::testing::Test {
    TempEnvironment env;
};

TEST_F(DiscImageTest, AudioTracksAndADataTrackLast)
{
    // Two audio tracks of 150 and 225 frames, then a data track of 75 frames.
    const QString cue = makeDiscImage(env.root(), "disc", {{150, 225}, 75});
    ASSERT_FALSE(cue.isEmpty());
    EXPECT_EQ(readFile(cue), "FILE \"disc.bin\" BINARY\n"
                             "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                             "  TRACK 02 AUDIO\n    INDEX 01 00:02:00\n"
                             "  TRACK 03 MODE1/2352\n    INDEX 01 00:05:00\n");
    // Tracks start at LBA 0, 150 and 150 + 225 = 375, and the lead-out is at 375 + 75 = 450. The
    // cue times are the same starts at 75 frames a second, so 150 is 00:02:00 and 375 is 00:05:00.
    // Only the data track has control 0x04.
    expectToc(cdrom::readImageToc(cue), 1, 3, {{1, 0, 0}, {2, 0, 150}, {3, 0x04, 375}}, 450);
}

TEST_F(DiscImageTest, SectorsHoldEachTracksOwnToneAndDataSectorHeaders)
{
    const QString cue = makeDiscImage(env.root(), "tones", {{10, 20}, 2});
    const QByteArray bin = readFile(env.root() + "/tones.bin");
    // 10 + 20 audio frames and 2 data frames make 32 frames in the .bin.
    ASSERT_EQ(bin.size(), 32 * BytesPerFrame);
    EXPECT_EQ(bin.left(10 * BytesPerFrame), discImageAudio(0, 10));
    EXPECT_EQ(bin.mid(10 * BytesPerFrame, 20 * BytesPerFrame), discImageAudio(1, 20));
    // Each audio track is filled from its own index, so two tracks of equal length still differ.
    EXPECT_NE(discImageAudio(0, 10), discImageAudio(1, 10));
    // The data track starts at LBA 30, address 00:02:30 as BCD, mode 1.
    EXPECT_EQ(bin.mid(30 * BytesPerFrame, 16), QByteArray::fromHex("00FFFFFFFFFFFFFFFFFFFF0000023001"));
    // The next sector's header carries 00:02:31 and mode 1 in the four bytes after the 12-byte
    // sync pattern.
    EXPECT_EQ(bin.mid(31 * BytesPerFrame + 12, 4), QByteArray::fromHex("00023101"));
}

TEST_F(DiscImageTest, FirstTrackOtherThanOne)
{
    const QString cue = makeDiscImage(env.root(), "second", {{300, 450}, 0, 2, true});
    // Numbering starts at 2; the tracks start at 0 and 300, and the lead-out is at 300 + 450 =
    // 750.
    expectToc(cdrom::readImageToc(cue), 2, 3, {{2, 0, 0}, {3, 0, 300}}, 750);
}

TEST_F(DiscImageTest, NinetyNineTracksButNotOneMore)
{
    const QString cue = makeDiscImage(env.root(), "full", {std::vector<int>(99, 300), 0, 1, true});
    const std::optional<cdrom::ImageToc> toc = cdrom::readImageToc(cue);
    ASSERT_TRUE(toc);
    EXPECT_EQ(toc->lastTrack, 99);
    // Track 99 starts after 98 tracks of 300 frames, at LBA 29400, and the lead-out is at 29700.
    EXPECT_EQ(toc->tracks.back().lba, 98 * 300);
    EXPECT_EQ(toc->leadOutLba, 99 * 300);

    // A hundredth track, or a first number of 98 with two audio tracks and a data track (98, 99,
    // 100), is refused and no image is made; so is an image with no tracks.
    EXPECT_TRUE(makeDiscImage(env.root(), "over", {std::vector<int>(100, 300), 0, 1, true}).isEmpty());
    EXPECT_TRUE(makeDiscImage(env.root(), "late", {{300, 300}, 300, 98, true}).isEmpty());
    EXPECT_TRUE(makeDiscImage(env.root(), "none", {}).isEmpty());
}

TEST_F(DiscImageTest, ImagesThatCannotBeReadGiveNoTable)
{
    EXPECT_FALSE(cdrom::readImageToc(env.root() + "/missing.cue"));
    const QString cue = makeDiscImage(env.root(), "lost", {{75}});
    // The cue sheet stays, but its .bin is gone.
    QFile::remove(env.root() + "/lost.bin");
    EXPECT_FALSE(cdrom::readImageToc(cue));
    EXPECT_FALSE(cdrom::readImageToc(writeFile(env.root() + "/junk.cue", "not a cue sheet\n")));
}

// A cue sheet for one .bin, one TRACK line (and its INDEX line) per number given.
QByteArray cueSheet(const std::vector<int>& numbers)
{
    QByteArray text = "FILE \"disc.bin\" BINARY\n";
    // Track i starts i seconds in, 75 frames per track.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        text += QString("  TRACK %1 AUDIO\n    INDEX 01 %2\n")
                    .arg(numbers[i], 2, 10, QChar('0'))
                    .arg(cueTime(int(i) * 75))
                    .toUtf8();
    return text;
}

// Track numbers 1 to last, in order.
std::vector<int> oneTo(int last)
{
    std::vector<int> numbers;
    for (int n = 1; n <= last; ++n)
        numbers.push_back(n);
    return numbers;
}

// Sheets libcdio must never see: its cue reader writes past its table of tracks for the first,
// misnumbers the next ones, reads long lines in pieces and gives a track that starts past the
// .bin's end a length below zero. Each is an image with no readable disc.
TEST_F(DiscImageTest, BadCueSheetsAreRefusedBeforeLibcdioReadsThem)
{
    std::vector<int> pastTheTable = oneTo(99);
    // Thirty more tracks, all numbered 99, follow a full set of 1 to 99.
    pastTheTable.insert(pastTheTable.end(), 30, 99);
    const QByteArray goodTrack = "FILE \"disc.bin\" BINARY\n  TRACK 01 AUDIO\n";
    const QByteArray startedTrack = goodTrack + "    INDEX 01 00:00:00\n";
    struct Case {
        const char* what;
        QByteArray sheet;
        QString problem;
    };
    const std::vector<Case> cases{
        {"100 tracks", cueSheet(oneTo(100)), "line 200: a track needs a number from 1 to 99"},
        {"tracks after 99 numbered 99", cueSheet(pastTheTable), "line 200: track 99 does not follow track 99"},
        {"tracks out of order", cueSheet({1, 3, 2}), "line 4: track 3 does not follow track 1"},
        {"a track again", cueSheet({1, 2, 2}), "line 6: track 2 does not follow track 2"},
        {"track 0", cueSheet({0}), "line 2: a track needs a number from 1 to 99"},
        {"a number libcdio reads otherwise", goodTrack + "  TRACK +2 AUDIO\n", "line 3: a track needs a number from 1 to 99"},
        {"lower-case keyword", goodTrack + "  track 100 audio\n", "line 3: a track needs a number from 1 to 99"},
        {"a line read in pieces", goodTrack + "REM " + QByteArray(1100, 'x') + "\n", "line 3 is longer than 1024 characters"},
        {"a control character", goodTrack + QByteArray("  TITLE \"a\0b\"\n", 14), "line 3 holds a control character"},
        {"a line end libcdio splits at", goodTrack + "  TITLE x\r  TRACK 02 AUDIO\n", "line 3 holds a control character"},
        {"no track", "FILE \"disc.bin\" BINARY\n", "the cue sheet names no track"},
        {"too large", goodTrack + QByteArray(300 * 1024, '\n'), "the cue sheet is larger than 256 kB"},
        // The .bin holds 10 frames; a track starting past them would be given a length below zero.
        {"an index at the end of the .bin", startedTrack + "  TRACK 02 AUDIO\n    INDEX 01 00:00:10\n",
         "line 5: index 00:00:10 lies past the end of the .bin, 10 frames long"},
        {"an index far past it", startedTrack + "  TRACK 02 AUDIO\n    INDEX 00 00:00:05\n    INDEX 01 99:59:74\n",
         "line 6: index 99:59:74 lies past the end of the .bin, 10 frames long"},
        {"a track starting before the one above", goodTrack + "    INDEX 01 00:00:06\n  TRACK 02 AUDIO\n    INDEX 01 00:00:02\n",
         "line 5: track 2 does not start after track 1"},
        {"a track without a start", startedTrack + "  TRACK 02 AUDIO\n  TRACK 03 AUDIO\n    INDEX 01 00:00:05\n",
         "track 2 has no index 01 to start at"},
        {"the last track without a start", startedTrack + "  TRACK 02 AUDIO\n    INDEX 00 00:00:05\n",
         "track 2 has no index 01 to start at"},
        {"an index time libcdio refuses", goodTrack + "    INDEX 01 00:00:75\n",
         "line 3: an index needs a number and a time mm:ss:ff"},
        {"an index time in another form", goodTrack + "    INDEX 01 00:05\n",
         "line 3: an index needs a number and a time mm:ss:ff"},
    };
    // Every case uses a .bin of 10 frames, so an index may point only at frames 0 to 9.
    writeFile(env.root() + "/disc.bin", QByteArray(10 * BytesPerFrame, '\0'));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString cue = writeFile(env.root() + "/disc.cue", c.sheet);
        // The checker's message is compared word for word, and readImageToc must give no table for
        // the same sheet.
        EXPECT_EQ(cdrom::cueSheetProblem(cue), c.problem);
        EXPECT_FALSE(cdrom::readImageToc(cue));
    }
}

TEST_F(DiscImageTest, CueSheetNeedsARegularCueAndBin)
{
    const QString cue = makeDiscImage(env.root(), "disc", {{75, 75}});
    const QString bin = env.root() + "/disc.bin";
    ASSERT_EQ(cdrom::cueSheetProblem(cue), std::nullopt);
    // Held outside the lambdas so a FIFO made by a case lives until that case's checks are done,
    // then is dropped.
    std::shared_ptr<FifoTrap> trap;
    struct Case {
        const char* what;
        std::function<void()> make;
        QString problem;
    };
    const std::vector<Case> cases{
        {"no .bin", [&] { QFile::remove(bin); }, "disc.bin: it does not exist"},
        {"a folder for the .bin", [&] { QDir().mkpath(bin); }, "disc.bin: it is a folder, not a file"},
        {"a FIFO for the .bin", [&] { trap = std::make_shared<FifoTrap>(bin); }, "disc.bin: it is not an ordinary file"},
        {"a FIFO for the cue", [&] { QFile::remove(cue); trap = std::make_shared<FifoTrap>(cue); },
         "disc.cue: it is not an ordinary file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round rebuilds the image, then clears whatever stands at the .bin path, folder or
        // file, so every case makes its change from a missing .bin.
        makeDiscImage(env.root(), "disc", {{75, 75}});
        QDir(bin).removeRecursively();
        QFile::remove(bin);
        c.make();
        EXPECT_EQ(cdrom::cueSheetProblem(cue), c.problem);
        EXPECT_FALSE(cdrom::readImageToc(cue));
        // The drive of such an image holds no readable disc.
        cdrom::SimulatedDrive drive(cue);
        const std::vector<uint8_t> testUnitReady(6, 0);
        // The six zero bytes are a TEST UNIT READY command; the sense it gets back marks an empty
        // drive.
        const cdrom::PassThroughResult ready = drive.execute({testUnitReady, cdrom::Direction::In, {}, 5});
        EXPECT_EQ(cdrom::decodeSense(ready.sense), (cdrom::Sense{2, 0x3A, 0}));
        // A FIFO made by the case must not have been sprung by the checker, the reader or the
        // drive.
        EXPECT_FALSE(trap && trap->sprung());
        trap.reset();
    }
}

TEST_F(DiscImageTest, SheetsWrittenByOtherToolsStillRead)
{
    makeDiscImage(env.root(), "disc", {{75, 75}});
    // CRLF line ends, tabs, REM and TITLE lines, a byte that is not UTF-8 and a WAVE FILE line
    // naming another file must all pass the checker.
    const QString cue = writeFile(env.root() + "/disc.cue",
                                  "REM GENRE \"Caf\xc3\xa9\"\r\nFILE \"other name.wav\" WAVE\r\n\tTRACK 01 AUDIO\r\n"
                                  "\t\tTITLE \"Cr\xe8me\"\r\n\t\tINDEX 01 00:00:00\r\n\tTRACK 02 AUDIO\r\n"
                                  "\t\tINDEX 01 00:01:00\r\n");
    EXPECT_EQ(cdrom::cueSheetProblem(cue), std::nullopt);
    // The lead-out at 150 is the 75 + 75 frames of the disc.bin made beside the sheet, though the
    // FILE line names another file.
    expectToc(cdrom::readImageToc(cue), 1, 2, {{1, 0, 0}, {2, 0, 75}}, 150);
}

} // namespace
