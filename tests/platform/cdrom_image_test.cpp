// Disc images made by the test-support maker, read back through libcdio.
#include "platform/cdrom/image_toc.h"
#include "tests/support/disc_image.h"
#include "tests/support/temp_environment.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

struct Track {
    uint8_t number;
    uint8_t control;
    int32_t lba;
};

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
    const QString cue = makeDiscImage(env.root(), "disc", {{150, 225}, 75});
    ASSERT_FALSE(cue.isEmpty());
    EXPECT_EQ(readFile(cue), "FILE \"disc.bin\" BINARY\n"
                             "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                             "  TRACK 02 AUDIO\n    INDEX 01 00:02:00\n"
                             "  TRACK 03 MODE1/2352\n    INDEX 01 00:05:00\n");
    expectToc(cdrom::readImageToc(cue), 1, 3, {{1, 0, 0}, {2, 0, 150}, {3, 0x04, 375}}, 450);
}

TEST_F(DiscImageTest, SectorsHoldEachTracksOwnToneAndDataSectorHeaders)
{
    const QString cue = makeDiscImage(env.root(), "tones", {{10, 20}, 2});
    const QByteArray bin = readFile(env.root() + "/tones.bin");
    ASSERT_EQ(bin.size(), 32 * BytesPerFrame);
    EXPECT_EQ(bin.left(10 * BytesPerFrame), discImageAudio(0, 10));
    EXPECT_EQ(bin.mid(10 * BytesPerFrame, 20 * BytesPerFrame), discImageAudio(1, 20));
    EXPECT_NE(discImageAudio(0, 10), discImageAudio(1, 10));
    // The data track starts at LBA 30, address 00:02:30 as BCD, mode 1.
    EXPECT_EQ(bin.mid(30 * BytesPerFrame, 16), QByteArray::fromHex("00FFFFFFFFFFFFFFFFFFFF0000023001"));
    EXPECT_EQ(bin.mid(31 * BytesPerFrame + 12, 4), QByteArray::fromHex("00023101"));
}

TEST_F(DiscImageTest, FirstTrackOtherThanOne)
{
    const QString cue = makeDiscImage(env.root(), "second", {{300, 450}, 0, 2, true});
    expectToc(cdrom::readImageToc(cue), 2, 3, {{2, 0, 0}, {3, 0, 300}}, 750);
}

TEST_F(DiscImageTest, NinetyNineTracksButNotOneMore)
{
    const QString cue = makeDiscImage(env.root(), "full", {std::vector<int>(99, 300), 0, 1, true});
    const std::optional<cdrom::ImageToc> toc = cdrom::readImageToc(cue);
    ASSERT_TRUE(toc);
    EXPECT_EQ(toc->lastTrack, 99);
    EXPECT_EQ(toc->tracks.back().lba, 98 * 300);
    EXPECT_EQ(toc->leadOutLba, 99 * 300);

    EXPECT_TRUE(makeDiscImage(env.root(), "over", {std::vector<int>(100, 300), 0, 1, true}).isEmpty());
    EXPECT_TRUE(makeDiscImage(env.root(), "late", {{300, 300}, 300, 98, true}).isEmpty());
    EXPECT_TRUE(makeDiscImage(env.root(), "none", {}).isEmpty());
}

TEST_F(DiscImageTest, ImagesThatCannotBeReadGiveNoTable)
{
    EXPECT_FALSE(cdrom::readImageToc(env.root() + "/missing.cue"));
    const QString cue = makeDiscImage(env.root(), "lost", {{75}});
    QFile::remove(env.root() + "/lost.bin");
    EXPECT_FALSE(cdrom::readImageToc(cue));
    EXPECT_FALSE(cdrom::readImageToc(writeFile(env.root() + "/junk.cue", "not a cue sheet\n")));
}

} // namespace
