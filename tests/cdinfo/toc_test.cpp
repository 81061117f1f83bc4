// Table-of-contents replies, disc ids, command blocks and address arithmetic, on bytes.
#include "cdinfo/conversions.h"
#include "cdinfo/mmc_blocks.h"
#include "cdinfo/toc.h"

#include <gtest/gtest.h>
#include <climits>

namespace {

using namespace tolvane;
using Bytes = std::vector<uint8_t>;

struct Descriptor {
    uint8_t controlByte; // ADR in the high nibble, control in the low one
    uint8_t track;
    uint8_t m, s, f;
};

// A READ TOC format 0 reply (MSF) whose data length matches its descriptors unless told otherwise.
Bytes tocReply(uint8_t first, uint8_t last, const std::vector<Descriptor>& descriptors, int dataLength = -1)
{
    const int length = dataLength >= 0 ? dataLength : 2 + 8 * int(descriptors.size());
    Bytes reply{uint8_t(length >> 8), uint8_t(length), first, last};
    for (const Descriptor& d : descriptors)
        reply.insert(reply.end(), {0, d.controlByte, d.track, 0, 0, d.m, d.s, d.f});
    return reply;
}

// Tracks of the given start seconds (frame 0), lead-out at `leadOutSeconds`.
Bytes secondsReply(const std::vector<int>& starts, int leadOutSeconds, uint8_t first = 1)
{
    std::vector<Descriptor> d;
    for (std::size_t i = 0; i < starts.size(); ++i)
        d.push_back({0x10, uint8_t(first + i), uint8_t(starts[i] / 60), uint8_t(starts[i] % 60), 0});
    d.push_back({0x10, 0xAA, uint8_t(leadOutSeconds / 60), uint8_t(leadOutSeconds % 60), 0});
    return tocReply(first, uint8_t(first + starts.size() - 1), d);
}

const Bytes workedExample = tocReply(1, 3, {{0x10, 1, 0, 2, 0}, {0x10, 2, 4, 10, 30}, {0x10, 3, 9, 0, 12}, {0x10, 0xAA, 12, 34, 56}});

TEST(DiscId, KnownTablesOfContents)
{
    // Thirty tracks whose start seconds have digit sums of 19 each: 570, which is 60 after mod 255.
    const std::vector<int> nineteen{199, 289, 298, 379, 388, 397, 469, 478, 487, 496, 559, 568, 577, 586, 595,
                                    649, 658, 667, 676, 685, 694, 739, 748, 757, 766, 775, 784, 793, 829, 838};
    struct Case {
        const char* name;
        Bytes reply;
        uint32_t id;
    };
    const std::vector<Case> cases = {
        {"worked example", workedExample, 0x1202F003},
        {"one track, lead-out at 03:32", secondsReply({2}, 212), 0x0200D201},
        {"digit sums past 255", secondsReply(nineteen, 4000), 0x3C0ED91E},
        // Tracks 2 and 3 at 00:02 and 05:00, lead-out 10:00: the lead-out is the descriptor numbered
        // 0xAA, and the last track number still counts the tracks.
        {"first track 2", secondsReply({2, 300}, 600, 2), 0x05025603},
        {"no disc", Bytes(TocReplySize, 0), 0},
        {"no lead-out", tocReply(1, 2, {{0x10, 1, 0, 2, 0}, {0x10, 2, 3, 0, 0}}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cddbDiscId(parseToc(c.reply)), c.id);
    }
}

TEST(DiscId, NinetyNineTracksNeedTheWholeReply)
{
    std::vector<int> starts;
    for (int i = 0; i < 99; ++i)
        starts.push_back(2 + 10 * i);
    const Bytes reply = secondsReply(starts, 1000);
    ASSERT_EQ(reply.size(), std::size_t(TocReplySize));
    const TocReply whole = parseToc(reply);
    EXPECT_EQ(whole.tracks.size(), 99u);
    ASSERT_TRUE(whole.leadOut);
    EXPECT_EQ(cddbDiscId(whole) & 0xFFFFFF, uint32_t((1000 - 2) << 8 | 99));

    // One byte short, the lead-out is cut off and the reply counts as unreadable.
    const TocReply cut = parseToc(std::span(reply).first(TocReplySize - 1));
    EXPECT_FALSE(cut.leadOut);
    EXPECT_EQ(cddbDiscId(cut), 0u);
    EXPECT_EQ(tocTableOf(cut).trackCount, 0);
}

TEST(TocReplyParsing, OnlyAnnouncedAndPresentDescriptorsAreRead)
{
    // The data length announces two descriptors: the third one and the lead-out are not part of the reply.
    const Bytes shortLength =
        tocReply(1, 3, {{0x10, 1, 0, 2, 0}, {0x10, 2, 1, 0, 0}, {0x10, 3, 2, 0, 0}, {0x10, 0xAA, 3, 0, 0}}, 2 + 16);
    const TocReply announced = parseToc(shortLength);
    EXPECT_EQ(announced.tracks.size(), 2u);
    EXPECT_FALSE(announced.leadOut);

    // A drive claiming 255 tracks and a long reply: at most 99 tracks are kept.
    Bytes huge = tocReply(1, 255, {}, 2 + 8 * 255);
    for (int i = 0; i < 255; ++i)
        huge.insert(huge.end(), {0, 0x10, uint8_t(1 + i % 99), 0, 0, 1, 0, 0});
    const TocReply clamped = parseToc(huge);
    EXPECT_EQ(clamped.tracks.size(), 99u);
    EXPECT_FALSE(clamped.leadOut);

    EXPECT_EQ(parseToc(Bytes{0, 2, 1}).lastTrack, 0);
}

TEST(TocTable, EntriesRunFromEachTrackToTheNextOrTheLeadOut)
{
    const TOCTable table = tocTableOf(parseToc(workedExample));
    ASSERT_EQ(table.trackCount, 3);
    const TOCEntry& first = table.tracks[0];
    EXPECT_EQ(first.trackNumber, 1);
    EXPECT_TRUE(first.audio);
    EXPECT_EQ((std::array{first.startMinute, first.startSecond, first.startFrame}), (std::array<uint8_t, 3>{0, 2, 0}));
    EXPECT_EQ(first.startLBA, 0);
    EXPECT_EQ((std::array{first.endMinute, first.endSecond, first.endFrame}), (std::array<uint8_t, 3>{4, 10, 30}));
    EXPECT_EQ(first.endLBA, 18630);
    EXPECT_EQ(table.tracks[2].startLBA, 40362);
    EXPECT_EQ(table.tracks[2].endLBA, 56456);
    EXPECT_EQ(table.tracks[3].trackNumber, 0); // entries past the count stay zero, LBAs included
    EXPECT_EQ(table.tracks[3].startLBA, 0);
}

TEST(TocTable, DataTracksAndOddDrives)
{
    // ADR 1 with control 0 is audio; the 0x04 control bit marks data, ADR aside.
    const TOCTable mixed = tocTableOf(parseToc(
        tocReply(1, 3, {{0x10, 1, 0, 2, 0}, {0x00, 2, 1, 0, 0}, {0x14, 3, 2, 0, 0}, {0x14, 0xAA, 3, 0, 0}})));
    EXPECT_TRUE(mixed.tracks[0].audio);
    EXPECT_TRUE(mixed.tracks[1].audio);
    EXPECT_FALSE(mixed.tracks[2].audio);
    EXPECT_EQ(mixed.tracks[2].endLBA, MSF2LBA(3, 0, 0, false));

    // First track 2: entries are numbered from 1; the count is the last track number; the entry
    // with no track of its own stays zero, and the last real track ends at the lead-out.
    const TOCTable second = tocTableOf(parseToc(secondsReply({2, 300}, 600, 2)));
    EXPECT_EQ(second.trackCount, 3);
    EXPECT_EQ(second.tracks[0].trackNumber, 1);
    EXPECT_EQ(second.tracks[1].trackNumber, 2);
    EXPECT_EQ(second.tracks[1].endMinute, 10);
    EXPECT_EQ(second.tracks[2].trackNumber, 0);

    // A drive whose last track number is larger than the table: the count stops at 99.
    const TOCTable lying = tocTableOf(parseToc(tocReply(1, 0xFF, {{0x10, 1, 0, 2, 0}, {0x10, 0xAA, 1, 0, 0}})));
    EXPECT_EQ(lying.trackCount, 99);
    EXPECT_EQ(lying.tracks[0].endLBA, 4350);
    EXPECT_EQ(lying.tracks[1].trackNumber, 0);

    EXPECT_EQ(tocTableOf(parseToc(Bytes(TocReplySize, 0))).trackCount, 0);
}

TEST(DiscIdHelpers, DigitSumAndPadLeft)
{
    for (const auto& [number, sum] : std::vector<std::pair<int32_t, int16_t>>{
             {0, 0}, {-5, 0}, {7, 7}, {150, 6}, {754, 16}, {99999, 45}, {INT_MAX, 46}})
        EXPECT_EQ(DigitSum(number), sum) << number;
    EXPECT_EQ(PadLeft("2F0", 8, '0'), "000002F0");
    EXPECT_EQ(PadLeft("1202F003", 8, '0'), "1202F003");
    EXPECT_EQ(PadLeft("123456789", 8, '0'), "123456789");
    EXPECT_EQ(PadLeft("", 3, 'x'), "xxx");
}

TEST(CommandBlocks, ReadinessAndTableOfContents)
{
    EXPECT_EQ(mmc::testUnitReady(), (mmc::Block6{0, 0, 0, 0, 0, 0}));
    struct Case {
        uint8_t format;
        bool msf;
        uint8_t track;
        uint16_t allocation;
        mmc::Block10 block;
    };
    for (const Case& c : {Case{0, true, 0, 804, {0x43, 0x02, 0x00, 0, 0, 0, 0x00, 0x03, 0x24, 0}},
                          Case{2, true, 1, 2819, {0x43, 0x02, 0x02, 0, 0, 0, 0x01, 0x0B, 0x03, 0}},
                          Case{4, true, 0, 28, {0x43, 0x02, 0x04, 0, 0, 0, 0x00, 0x00, 0x1C, 0}},
                          Case{5, false, 0, 4611, {0x43, 0x00, 0x05, 0, 0, 0, 0x00, 0x12, 0x03, 0}},
                          Case{0, false, 0xAA, 0xFFFF, {0x43, 0x00, 0x00, 0, 0, 0, 0xAA, 0xFF, 0xFF, 0}}})
        EXPECT_EQ(mmc::readToc(c.format, c.msf, c.track, c.allocation), c.block) << int(c.format);
}

TEST(Conversions, AddressesAndShifts)
{
    struct Msf {
        int m, s, f;
        bool positive;
        int32_t lba;
    };
    for (const Msf& c : {Msf{0, 2, 0, false, 0}, Msf{0, 0, 0, false, -150}, Msf{12, 34, 56, false, 56456},
                         Msf{89, 59, 74, false, 404849}, Msf{90, 0, 0, false, -45150}, Msf{90, 0, 0, true, 404850}})
        EXPECT_EQ(MSF2LBA(c.m, c.s, c.f, c.positive), c.lba) << c.m << ":" << c.s << ":" << c.f;

    for (const auto& [lba, text] : std::vector<std::pair<int32_t, const char*>>{
             {0, "00:02:00"}, {-150, "00:00:00"}, {-151, "99:59:74"}, {56456, "12:34:56"}, {404849, "89:59:74"}})
        EXPECT_EQ(LBA2MSF(lba), text) << lba;

    struct Shift {
        int32_t value, bits, left, right;
    };
    for (const Shift& c : {Shift{1, 0, 1, 1}, Shift{8, -3, 8, 8}, Shift{1, 31, INT_MIN, 0}, Shift{1, 32, 0, 0},
                           Shift{3, 31, INT_MIN, 0}, Shift{INT_MIN, 31, 0, 1}, Shift{-1, 28, -268435456, 15},
                           Shift{0x12345678, 4, 0x23456780, 0x01234567}})
        EXPECT_EQ(std::pair(LShift(c.value, c.bits), RShift(c.value, c.bits)), std::pair(c.left, c.right))
            << c.value << " by " << c.bits;

    EXPECT_TRUE(IsBitSet(0x04, 2));
    EXPECT_FALSE(IsBitSet(0x04, 3));
    EXPECT_TRUE(IsBitSet(-1, 31));
    EXPECT_FALSE(IsBitSet(1, 32));
    EXPECT_FALSE(IsBitSet(1, -1));
}

} // namespace
