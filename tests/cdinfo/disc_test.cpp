// Readiness, table of contents and disc id through the drive commands, on image drives.
#include "tests/cdinfo/cdinfo_fixture.h"

namespace {

using namespace tolvane;

// Adds nothing to ImageDrives; insert(letter, name, spec) mounts an image drive and returns its
// simulated drive, whose received() log and failNext() the tests read and script.
struct DiscCommands : ImageDrives {};

TEST_F(DiscCommands, DiscIdsOfKnownDiscs)
{
    // Ninety-nine track lengths that differ from one another: each is 300 frames plus 75 times (i
    // mod 7) plus i, so track 0 is 300 and track 8 is 300 + 75 + 8 = 383.
    std::vector<int> ninetyNine;
    for (int i = 0; i < 99; ++i)
        ninetyNine.push_back(300 + 75 * (i % 7) + i);
    struct Case {
        const char* name;
        DiscImageSpec spec;
        const char* id;
    };
    const std::vector<Case> cases = {
        {"worked", WorkedExample, "1202F003"},
        {"onetrack", {{15750}, 0, 1, true}, "0200D201"},
        {"datalast", {{13000, 21000, 9000}, 30000, 1, true}, "2E03CD04"},
        {"ninetynine", {ninetyNine, 0, 1, true}, "7802F263"},
        {"secondfirst", {{22350, 22500}, 0, 2, true}, "05025603"},
        {"nodisc", {}, "00000000"},
    };
    // Drives take consecutive letters from D, one per case, so the second loop must walk the
    // letters in the same order as the first.
    char letter = 'D';
    for (const Case& c : cases)
        insert(letter++, c.name, c.spec);
    letter = 'D';
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetCDDBDiscID(QByteArray(1, letter++)), c.id);
    }
    // A letter with no drive mounted behind it still yields an id rather than failing.
    EXPECT_EQ(GetCDDBDiscID("Q"), "00000000");
}

TEST_F(DiscCommands, CommandBlocksSentByteForByte)
{
    const auto drive = insert('D', "worked", WorkedExample);
    struct Sent {
        const char* cdb;
        qsizetype bufferLength;
        unsigned timeout;
    };
    // Checks the whole log of commands since the last call, then clears it so each step sees only
    // its own commands; a size mismatch makes ASSERT_EQ return from the lambda before
    // clearReceived, so the stale log carries into the next check.
    const auto expectSent = [&](const std::vector<Sent>& sent) {
        ASSERT_EQ(drive->received().size(), sent.size());
        for (std::size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(drive->received()[i].cdb.toHex(), QByteArray(sent[i].cdb)) << i;
            EXPECT_EQ(drive->received()[i].direction, cdrom::Direction::In) << i;
            EXPECT_EQ(drive->received()[i].bufferLength, sent[i].bufferLength) << i;
            EXPECT_EQ(drive->received()[i].timeoutSeconds, sent[i].timeout) << i;
        }
        drive->clearReceived();
    };

    EXPECT_TRUE(CmdTestUnitReady("D"));
    expectSent({{"000000000000", 0, 5}});

    // The disc id needs only the READ TOC block, opcode 0x43, with no readiness test first; its
    // bytes 7 and 8, 0x0324, are the 804-byte buffer length.
    GetCDDBDiscID("D");
    expectSent({{"43020000000000032400", 804, 5}});

    // A lowercase letter reaches the same drive, and the table is read only after a readiness
    // test.
    GetTOCTable("d");
    expectSent({{"000000000000", 0, 5}, {"43020000000000032400", 804, 5}});

    // Compared with the blocks expected below, the MSF flag sets byte 1 to 02 or 00, the format
    // goes in byte 2, the track in byte 6 and the buffer length in bytes 7 and 8: 28 is 0x001c,
    // 2819 is 0x0b03, 12 is 0x000c.
    std::vector<uint8_t> atip(28);
    // The ATIP format fails on this image, yet its block is still sent and logged.
    EXPECT_FALSE(CmdReadTOC("D", 4, true, 0, atip));
    std::vector<uint8_t> fullToc(2819);
    EXPECT_TRUE(CmdReadTOC("D", 2, true, 1, fullToc));
    std::vector<uint8_t> lba(12);
    EXPECT_TRUE(CmdReadTOC("D", 0, false, 0xAA, lba));
    expectSent({{"43020400000000001c00", 28, 5}, {"430202000000010b0300", 2819, 5}, {"430000000000aa000c00", 12, 5}});
}

TEST_F(DiscCommands, ReadinessRetriesOnlyWhatIsWorthWaitingFor)
{
    struct Case {
        const char* name;
        std::vector<cdrom::Sense> failures;
        bool ready;
        std::size_t commands;
        std::size_t pauses;
    };
    // Seven becoming-ready senses; the "never ready" case uses all of them and the drive is asked
    // exactly seven times.
    const std::vector<cdrom::Sense> becoming(7, {2, 0x04, 0x01});
    // commands counts every block the drive received, failed ones included, and pauses the waits
    // recorded between tries, each of 1000.
    const std::vector<Case> cases = {
        {"ready", {}, true, 1, 0},
        {"no medium", {{2, 0x3A, 0}}, false, 1, 0},
        {"tray open", {{2, 0x3A, 2}}, false, 1, 0},
        {"illegal request", {{5, 0x24, 0}}, false, 1, 0},
        {"becoming ready three times", {becoming.begin(), becoming.begin() + 3}, true, 5, 2},
        {"becoming ready, any sense key", {{6, 0x04, 0x01}}, true, 3, 0},
        {"disc changed", {{6, 0x28, 0}}, true, 3, 0},
        {"no medium while retrying only counts as a try", {{2, 0x04, 0x01}, {2, 0x3A, 0}}, true, 4, 1},
        {"never ready", becoming, false, 7, 5},
    };
    const auto drive = insert('D', "worked", WorkedExample);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One drive serves every case, so its log and the recorded pauses are reset first to make
        // the counts the case's own.
        drive->clearReceived();
        pauses.clear();
        // failNext makes the following commands fail with these senses in order; after them the
        // drive answers normally.
        drive->failNext(c.failures);
        EXPECT_EQ(CmdTestUnitReady("D"), c.ready);
        EXPECT_EQ(drive->received().size(), c.commands);
        EXPECT_EQ(pauses, std::vector<int>(c.pauses, 1000));
    }
}

TEST_F(DiscCommands, EmptyOrNotReadyDrivesGiveTheEmptyTable)
{
    insert('D', "nodisc", {});
    const auto drive = insert('E', "worked", WorkedExample);
    EXPECT_FALSE(CmdTestUnitReady("D"));
    EXPECT_EQ(GetTOCTable("D").trackCount, 0);
    // After the empty drive the last additional sense code is 0x3A, the medium-not-present code.
    EXPECT_EQ(CDROM().LastASC(), 0x3A);

    // E holds the worked example, but one readiness failure is queued, so its table still comes
    // back empty.
    drive->failNext({{2, 0x3A, 1}});
    const TOCTable table = GetTOCTable("E");
    EXPECT_EQ(table.trackCount, 0);
    EXPECT_EQ(table.tracks[0].trackNumber, 0);
    ASSERT_EQ(drive->received().size(), 1u); // no READ TOC after a failed readiness test
    EXPECT_EQ(drive->received()[0].cdb[0], 0x00);
}

TEST_F(DiscCommands, TableOfAReadyDisc)
{
    insert('D', "datalast", {{13000, 21000, 9000}, 30000, 1, true});
    insert('E', "secondfirst", {{22350, 22500}, 0, 2, true});
    // The data track named by the second field follows the three audio tracks: it starts at 13000
    // + 21000 + 9000 = 43000 and ends 30000 later, at 73000.
    const TOCTable table = GetTOCTable("D");
    ASSERT_EQ(table.trackCount, 4);
    EXPECT_EQ(table.tracks[1].startLBA, 13000);
    EXPECT_EQ(table.tracks[1].endLBA, 34000);
    EXPECT_TRUE(table.tracks[2].audio);
    EXPECT_FALSE(table.tracks[3].audio);
    EXPECT_EQ(table.tracks[3].startLBA, 43000);
    EXPECT_EQ(table.tracks[3].endLBA, 73000);
    EXPECT_EQ(table.tracks[3].trackNumber, 4);
    // Entry i holds track i + 1; entries past the last track are zeroed, so tracks[4] has number
    // 0.
    EXPECT_EQ(table.tracks[4].trackNumber, 0);

    // With the first track numbered 2, trackCount is 3 while tracks[2] stays empty, so the count
    // is not the number of filled entries; tracks[1] ends at 22350 + 22500 = 44850.
    const TOCTable second = GetTOCTable("E");
    EXPECT_EQ(second.trackCount, 3);
    EXPECT_EQ(second.tracks[1].endLBA, 44850);
    EXPECT_EQ(second.tracks[2].trackNumber, 0);
}

} // namespace
