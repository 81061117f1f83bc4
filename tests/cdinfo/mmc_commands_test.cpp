// The drive command set on image drives: the command blocks byte for byte, and the answers derived
// from them (tray, disc present, locks and timers, sector modes, track places, buffered writes).
#include "cdinfo/buffered_write.h"
#include "cdinfo/drive_state.h"
#include "cdinfo/mmc_commands.h"
#include "cdinfo/mode_pages.h"
#include "cdinfo/sector_mode.h"
#include "cdinfo/track_info.h"
#include "tests/cdinfo/cdinfo_fixture.h"
#include "tests/cdinfo/support/qt_printers.h"

#include <functional>

namespace {

using namespace tolvane;
using Bytes = std::vector<uint8_t>;
using cdrom::Direction;

// Two audio tracks of 4 s and 6 s, then an 8-s mode 1 data track: data from block 750, lead-out at 1350.
const DiscImageSpec MixedDisc{{300, 450}, 600, 1, false};

// The fixture adds a writer drive at letter D to the image drives of the base fixture.
struct CommandSet : ImageDrives {
    std::shared_ptr<cdrom::SimulatedDrive> drive;

    // A writer holding a CD-RW that carries the image.
    void writerWithDisc(const DiscImageSpec& spec = MixedDisc)
    {
        // The image spec is inserted as drive 'D' named "disc", which is then given a writer
        // profile and a rewritable recordable medium.
        drive = insert('D', "disc", spec);
        drive->setProfile(cdrom::writerProfile());
        drive->setMedium(cdrom::recordableCd({97, 24, 5}, true));
    }

    std::vector<uint8_t> sentOperations() const
    {
        // The opcodes are collected in the order the drive received them, so tests can check which
        // commands a helper sent and how many.
        std::vector<uint8_t> operations;
        for (const cdrom::ReceivedCommand& command : drive->received())
            operations.push_back(uint8_t(command.cdb[0]));
        return operations;
    }
};

TEST_F(CommandSet, CommandBlocksByteForByte)
{
    writerWithDisc();
    Bytes b8(8), b12(12), b16(16), b30(30), b32(32), b36(36), b56(56), b300(300), b2048(2048), b2051(2051),
        b2352(2352), cueSheet(0x123), written(27 * 2048);
    // The mode select list is 60 bytes: an 8-byte header, then page 0x05 with length 50, giving 8
    // + 2 + 50 = 60, and a write type byte of 0x01.
    Bytes list60(60);
    list60[8] = 0x05;
    list60[9] = 50;
    list60[10] = 0x01; // track at once, which the writer takes
    // This is the timeout expected for the slower commands, including the inquiry made on behalf
    // of the drive name.
    constexpr unsigned LongWait = 9999;
    struct Row {
        const char* name;
        std::function<bool()> call;
        const char* cdb;
        Direction direction;
        unsigned timeout;
        qsizetype length;
        bool succeeds;
    };
    const QByteArray D = "D";
    // A few rows show derived values: a 300-byte event buffer is announced as 0xFF, the most one
    // byte holds, and only 255 bytes are sent; 0x2EE is block 750, the first data block; 0x12345
    // lies past the lead-out at 1350, so that read fails; 1764 is 0x06E4, and 70000 does not fit,
    // so it goes out as 0xFFFF; 2051 is 0x0803; and a CD answers no DVD structure.
    const std::vector<Row> rows{
        {"mode sense, no block descriptors, current", [&] { return CmdModeSense10(D, 0x2A, b32, true, true); },
         "5a082a00000000002000", Direction::In, 5, 32, true},
        {"mode sense, default values", [&] { return CmdModeSense10(D, 0x2A, b32, false, false); },
         "5a00aa00000000002000", Direction::In, 5, 32, true},
        {"mode select", [&] { return CmdModeSelect10(D, list60); }, "55100000000000003c00", Direction::Out, LongWait,
         60, true},
        {"event status", [&] { return CmdGetEventStatus(D, 0x10, b8); }, "4a010000100000000800", Direction::In, 5, 8,
         true},
        {"event status names no more than one byte holds", [&] { return CmdGetEventStatus(D, 0x10, b300); },
         "4a01000010000000ff00", Direction::In, 5, 255, true},
        {"disc information", [&] { return CmdReadDiscInfo(D, b30); }, "51000000000000001e00", Direction::In, 10, 30,
         true},
        {"configuration", [&] { return CmdGetConfiguration(D, 0x0001, 2, b16); }, "46020001000000001000",
         Direction::In, 10, 16, true},
        {"buffer capacity", [&] { return CmdReadBufferCapacity(D, b12); }, "5c000000000000000c00", Direction::In, 5,
         12, true},
        {"lock", [&] { return CmdLockTray(D); }, "1e0000000100", Direction::In, 5, 0, true},
        {"unlock", [&] { return CmdUnlockTray(D); }, "1e0000000000", Direction::In, 5, 0, true},
        {"eject", [&] { return CmdEjectTray(D); }, "1b0000000200", Direction::In, 5, 0, true},
        {"load", [&] { return CmdLoadTray(D); }, "1b0000000300", Direction::In, 5, 0, true},
        {"synchronize cache", [&] { return CmdSyncCache(D); }, "35000000000000000000", Direction::Out, LongWait, 0,
         true},
        {"blank at once", [&] { return CmdBlank(D, 1, false); }, "a11100000000000000000000", Direction::Out, 5000,
         0, true},
        {"blank and wait", [&] { return CmdBlank(D, 1, true); }, "a10100000000000000000000", Direction::Out, 5000, 0,
         true},
        {"power calibration", [&] { return CmdSendOPC(D, true, {}); }, "54010000000000000000", Direction::Out,
         LongWait, 0, true},
        {"close track", [&] { return CmdCloseTrackSession(D, 2, 5); }, "5b000200000500000000", Direction::Out,
         LongWait, 0, true},
        {"cue sheet", [&] { return CmdSendCueSheet(D, cueSheet); }, "5d000000000000012300", Direction::Out, LongWait,
         0x123, true},
        {"read CD by MSF", [&] { return CmdReadCDMSF(D, 0, 12, 0, 0, 12, 1, b2352, 0xF8, 0); },
         "b90000000c00000c01f80000", Direction::In, 10, 2352, true},
        {"read CD", [&] { return CmdReadCD(D, 0x2EE, 1, b2352, 0xF8, 0); }, "be00000002ee000001f80000", Direction::In,
         40, 2352, true},
        {"read CD past the disc", [&] { return CmdReadCD(D, 0x12345, 1, b2352, 0xF8, 0); },
         "be0000012345000001f80000", Direction::In, 40, 2352, false},
        {"read(10)", [&] { return CmdRead10(D, 0x2EE, b2048, 1); }, "28000000" "02ee00000100", Direction::In, 5, 2048,
         true},
        {"write(10)", [&] { return CmdWrite10(D, 0, 27, written); }, "2a000000000000001b00", Direction::Out, LongWait,
         27 * 2048, true},
        {"sub-channel", [&] { return CmdReadSubChannel(D, true, true, 1, 0, b16); }, "42024001000000001000",
         Direction::In, 5, 16, true},
        {"track information", [&] { return CmdReadTrackInfo(D, 1, 1, b36); }, "52010000000100002400", Direction::In,
         5, 36, true},
        {"DVD structure of a CD", [&] { return CmdReadDVDStructure(D, 0, 0, 0, b2051); },
         "ad000000000000000803" "0000", Direction::In, 10, 2051, false},
        {"speeds, the highest as 0xFFFF", [&] { return CmdSetCDSpeed(D, 1764, 70000, false); },
         "bb0006e4ffff000000000000", Direction::Out, 5, 0, true},
        {"speeds at constant angular velocity", [&] { return CmdSetCDSpeed(D, 65534, 65535, true); },
         "bb01fffeffff000000000000", Direction::Out, 5, 0, true},
        {"capacity", [&] { return CmdReadCapacity(D) > 0; }, "25000000000000000000", Direction::In, 10, 8, true},
        {"inquiry", [&] { return CmdInquiry(D, b56, false, 10); }, "120000003800", Direction::In, 10, 56, true},
        {"drive name", [&] { return !CDROM().CDROMGetName(D, 7).isEmpty(); }, "120000003800", Direction::In,
         LongWait, 56, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Clearing first makes the single recorded command the one this row's helper sent.
        drive->clearReceived();
        EXPECT_EQ(row.call(), row.succeeds);
        // This is a fatal check because front() below needs exactly one command to be present.
        ASSERT_EQ(drive->received().size(), 1u);
        const cdrom::ReceivedCommand& sent = drive->received().front();
        // The command block is compared as hex, byte for byte, together with the direction,
        // timeout and buffer length.
        EXPECT_EQ(sent.cdb.toHex(), QByteArray(row.cdb));
        EXPECT_EQ(sent.direction, row.direction);
        EXPECT_EQ(sent.timeoutSeconds, row.timeout);
        EXPECT_EQ(sent.bufferLength, row.length);
    }
}

TEST_F(CommandSet, ParameterListsOfModeSelect)
{
    writerWithDisc();
    // The writer refuses this mode, yet the parameter list is still sent, so its bytes can be
    // checked.
    EXPECT_FALSE(SetWriteParameters("D", true, true, 150, 1, 4, 8, true)) << "the writer takes no such mode";
    const QByteArray list = drive->received().back().dataOut;
    ASSERT_EQ(list.size(), 60);
    // The header's first two bytes give the data length as 0x3A, that is 58, which is the 60 bytes
    // less the two length bytes themselves.
    EXPECT_EQ(list.left(8).toHex(), "003a000000000000");
    // The page starts at byte 8 as 05 32, and its last four bytes carry the 150 passed in as 0x96.
    EXPECT_EQ(list.mid(8, 16).toHex(), "053251c40800000000000000" "00000096");
    EXPECT_EQ(list.mid(24), QByteArray(36, '\0'));

    // This form of the mode is accepted, and the drive keeps the page that was sent, starting 05
    // 32 02 00 08.
    EXPECT_TRUE(SetWriteParameters("D", false, false, 150, 2, 0, 8, false));
    EXPECT_EQ(drive->writeParameters().left(5).toHex(), "0532020008");

    EXPECT_TRUE(SetSpinDownTimer("D", 5));
    // Page 0x0D has length 6, and the multiplier of 5 sits in its fourth byte; reading it back
    // returns the same 5.
    EXPECT_EQ(drive->received().back().dataOut.toHex(), "0000000000000000" "0d060005003c004b");
    EXPECT_EQ(GetSpinDownMultiplier("D"), 5);

    EXPECT_TRUE(SetErrorRecoveryRC("D"));
    // The two error recovery settings differ only in the page's third byte: 0x11 for one and 0x01
    // for the other.
    EXPECT_EQ(drive->received().back().dataOut.toHex(), "0000000000000000" "0106110000000000");
    EXPECT_TRUE(SetErrorRecoveryDCR("D"));
    EXPECT_EQ(drive->received().back().dataOut.mid(8, 3).toHex(), "010601");
}

TEST_F(CommandSet, TrayOpenFromTheSenseOrTheMediaEvent)
{
    writerWithDisc();
    // The script answers the event status command with eight zero bytes and leaves every other
    // command to the drive.
    const auto withoutEventData = [](const QByteArray& cdb) -> std::optional<QByteArray> {
        if (uint8_t(cdb[0]) == 0x4A)
            return QByteArray(8, '\0');
        return std::nullopt;
    };
    struct Case {
        const char* name;
        std::vector<cdrom::Sense> readiness;
        bool reader;
        bool trayReallyOpen;
        bool noEventData;
        int open;
    };
    // Seven senses saying the drive is becoming ready make the readiness test fail every time it
    // is retried.
    const std::vector<cdrom::Sense> neverReady(7, {2, 0x04, 0x01});
    const std::vector<Case> cases{
        {"ready", {}, false, false, false, 0},
        {"no disc, tray closed", {{2, 0x3A, 1}}, false, false, false, 0},
        {"no disc, tray open", {{2, 0x3A, 2}}, false, false, false, 1},
        {"another failure", {{5, 0x24, 0}}, false, false, false, 0},
        {"never ready", neverReady, false, false, false, 0},
        {"no disc: the event says closed", {{2, 0x3A, 0}}, false, false, false, 0},
        {"no disc: the event says open", {{2, 0x3A, 0}}, false, true, false, 1},
        {"no disc: no media events", {{2, 0x3A, 0}}, true, false, false, 1},
        {"no disc: an event without data", {{2, 0x3A, 0}}, false, false, true, 1},
    };
    // Not-ready senses with qualifier 1 or 2 settle the answer directly. With qualifier 0 the
    // media event decides, and a reader without media events, or an event with no data, counts as
    // open.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drive->setProfile(c.reader ? cdrom::readerProfile() : cdrom::writerProfile());
        // The tray is set really open or really closed before each case, so the media event has
        // something to report.
        ASSERT_TRUE(c.trayReallyOpen ? CmdEjectTray("D") : CmdLoadTray("D"));
        // An empty script puts back the drive's normal replies after a case that replaced them.
        drive->scriptReplies(c.noEventData ? withoutEventData : cdrom::SimulatedDrive::ReplyScript());
        drive->failNext(c.readiness);
        EXPECT_EQ(IsTrayOpen("D"), c.open);
    }
    // The pauses recorded by the fixture add up over all cases, and only the never-ready case adds
    // any.
    EXPECT_EQ(pauses.size(), 5u) << "only the drive that was becoming ready was waited for";
}

TEST_F(CommandSet, DiscPresentFromTheMediaEventOrTheReadinessTest)
{
    writerWithDisc();
    const auto empty = insert('E', "missing", {});
    EXPECT_TRUE(IsDiscPresent("D"));
    // A writer answers from the media event alone, so only the event status command is sent.
    EXPECT_EQ(sentOperations(), Bytes({0x4A}));

    drive->clearReceived();
    ASSERT_TRUE(CmdEjectTray("D"));
    EXPECT_FALSE(IsDiscPresent("D"));
    ASSERT_TRUE(CmdLoadTray("D"));
    EXPECT_TRUE(IsDiscPresent("D"));

    empty->setProfile(cdrom::writerProfile());
    // The drive with an empty image reports no disc even with a writer profile.
    EXPECT_FALSE(IsDiscPresent("E"));

    drive->setProfile(cdrom::readerProfile());
    drive->clearReceived();
    EXPECT_TRUE(IsDiscPresent("D"));
    // A reader sends the event command first and then falls back to the readiness test.
    EXPECT_EQ(sentOperations(), Bytes({0x4A, 0x00})) << "no media events: the readiness test tells";
    // A no-medium sense on the readiness test turns the answer to absent.
    drive->failNextOf(0x00, {{2, 0x3A, 1}});
    EXPECT_FALSE(IsDiscPresent("D"));
}

TEST_F(CommandSet, LockTimersTrackCountAndDvd)
{
    writerWithDisc();
    insert('E', "missing", {});
    EXPECT_FALSE(IsDriveLocked("D"));
    ASSERT_TRUE(CmdLockTray("D"));
    EXPECT_TRUE(IsDriveLocked("D"));
    // The refused eject leaves its sense behind, and LastASC reports 0x53 from it.
    EXPECT_FALSE(CmdEjectTray("D")) << "a locked tray stays in";
    EXPECT_EQ(CDROM().LastASC(), 0x53);
    ASSERT_TRUE(CmdUnlockTray("D"));
    EXPECT_FALSE(IsDriveLocked("D"));
    // If the mode sense fails, the lock state is reported as locked rather than unlocked.
    drive->failNextOf(0x5A, {{5, 0x24, 0}});
    EXPECT_TRUE(IsDriveLocked("D")) << "an unreadable page counts as locked";

    // These are the timer values the simulated writer reports when the page can be read.
    EXPECT_EQ(GetIdleTimer("D"), 300u);
    EXPECT_EQ(GetStandbyTimer("D"), 3000u);
    EXPECT_EQ(GetSpinDownMultiplier("D"), 0x0B);
    // Three failures, one for each of the three getters below, make every one of them fall back to
    // 0.
    drive->failNextOf(0x5A, {{5, 0x24, 0}, {5, 0x24, 0}, {5, 0x24, 0}});
    EXPECT_EQ(GetIdleTimer("D"), 0u);
    EXPECT_EQ(GetStandbyTimer("D"), 0u);
    EXPECT_EQ(GetSpinDownMultiplier("D"), 0);

    int count = 0;
    EXPECT_TRUE(GetTrackCount("D", count));
    // The mixed disc has three tracks; the empty drive 'E' fails the count.
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(GetTrackCount("E", count));

    EXPECT_FALSE(IsDVDMedia("D"));
    drive->setMedium(cdrom::dvd(0, 0x10));
    EXPECT_TRUE(IsDVDMedia("D"));

    // The lead-out at 1350 makes the last block 1349, and capacity counts blocks 0 to 1349, giving
    // 1350 blocks of 2048 bytes.
    EXPECT_DOUBLE_EQ(CmdReadCapacity("D"), 1350.0 * 2048) << "the last block counts too";
    EXPECT_DOUBLE_EQ(CmdReadCapacity("E"), -1);
}

TEST_F(CommandSet, SectorModesOfEveryKindOfSector)
{
    struct Case {
        const char* name;
        DataSectors sectors;
        int mode;
        const char* text;
    };
    const std::vector<Case> cases{
        {"mode 1", DataSectors::Mode1, SectorMode1, "MODE 1"},
        {"form 1", DataSectors::Mode2Form1, SectorMode2Form1, "MODE 2 FORM 1"},
        {"form 2", DataSectors::Mode2Form2, SectorMode2Form2, "MODE 2 FORM 2"},
        {"without sub-headers", DataSectors::Mode2Formless, SectorMode2, "MODE 2"},
    };
    // The four discs take letters D to G in the order of the cases, and the second loop walks the
    // same letters again.
    char letter = 'D';
    for (const Case& c : cases)
        insert(letter++, c.name, {{300}, 150, 1, false, c.sectors});
    letter = 'D';
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray id(1, letter++);
        EXPECT_EQ(GetSectorMode(id, 0), SectorAudio);
        EXPECT_EQ(GetSectorMode(id, 300), c.mode);
        EXPECT_EQ(GetSectorMode(id, 449), c.mode);
        EXPECT_EQ(GetSectorMode(id, 450), SectorUnreadable) << "past the disc";
        EXPECT_EQ(SectorModeName(c.mode), c.text);
    }
    EXPECT_EQ(SectorModeName(SectorAudio), "AUDIO/MODE 0");
    // Values with no known mode, such as 5 or unreadable, have an empty name.
    EXPECT_EQ(SectorModeName(5), "");
    EXPECT_EQ(SectorModeName(SectorUnreadable), "");
}

TEST_F(CommandSet, TrackPlacesOnTheDisc)
{
    writerWithDisc();
    insert('E', "missing", {});
    TrackInfo first;
    ASSERT_TRUE(GetTrackInfo("D", 1, first));
    EXPECT_EQ(first.trackNumber, 1);
    EXPECT_EQ(first.session, 1);
    EXPECT_EQ(first.startLBA, 0);
    // A track that is not the last ends where the next one starts, so track 1 runs from 0 to 300.
    EXPECT_EQ(first.endLBA, 300);
    EXPECT_EQ(first.length, 300);
    EXPECT_FALSE(first.lastTrack);
    EXPECT_EQ(first.sectorMode, SectorAudio);

    TrackInfo last;
    ASSERT_TRUE(GetTrackInfo("D", 3, last));
    EXPECT_EQ(last.startLBA, 750);
    // The last track ends 150 blocks before the lead-out: 1350 - 150 = 1200.
    EXPECT_EQ(last.endLBA, 1350 - 150);
    EXPECT_TRUE(last.lastTrack);
    EXPECT_EQ(last.sectorMode, SectorMode1);

    TrackInfo untouched;
    untouched.session = 7;
    // Asking for a track the table lacks still succeeds, but leaves the passed structure as it
    // was.
    EXPECT_TRUE(GetTrackInfo("D", 4, untouched)) << "a table without the track is still read";
    EXPECT_EQ(untouched.session, 7);
    EXPECT_FALSE(GetTrackInfo("E", 1, untouched));
}

// A full table of contents: each point is session, point, PMIN, PSEC, PFRAME.
Bytes fullToc(const std::vector<std::array<uint8_t, 5>>& points, int announcedLength = -1)
{
    // The reply has a 4-byte header followed by 11-byte descriptors: the session, a fixed second
    // byte, the point at byte 3, and the address in bytes 8 to 10.
    Bytes reply(4, 0);
    for (const auto& p : points) {
        const Bytes descriptor{p[0], 0x10, 0, p[1], 0, 0, 0, 0, p[2], p[3], p[4]};
        reply.insert(reply.end(), descriptor.begin(), descriptor.end());
    }
    // Unless a length is given, it counts every byte after the two length bytes; four points give
    // 4 + 44 = 48 bytes and a length of 46.
    const int length = announcedLength >= 0 ? announcedLength : int(reply.size()) - 2;
    reply[0] = uint8_t(length >> 8);
    reply[1] = uint8_t(length & 0xFF);
    // The header names sessions 1 to 2 as the first and last.
    reply[2] = 1;
    reply[3] = 2;
    return reply;
}

TEST(TrackPlaces, SessionPointsBeforeOrAfterTheTracksOfTwoSessions)
{
    // Points A0 to A2 give each session's first track, last track and lead-out; the tracks start
    // at 0:02:00, 5:00:00 and 12:00:00.
    const std::vector<std::array<uint8_t, 5>> sessionOne{{1, 0xA0, 1, 0, 0}, {1, 0xA1, 2, 0, 0}, {1, 0xA2, 10, 0, 0}};
    const std::vector<std::array<uint8_t, 5>> tracksOne{{1, 1, 0, 2, 0}, {1, 2, 5, 0, 0}};
    const std::vector<std::array<uint8_t, 5>> sessionTwo{{2, 0xA0, 3, 0, 0}, {2, 0xA1, 3, 0, 0}, {2, 0xA2, 20, 0, 0}};
    const std::vector<std::array<uint8_t, 5>> tracksTwo{{2, 3, 12, 0, 0}};
    const auto joined = [](std::initializer_list<std::vector<std::array<uint8_t, 5>>> parts) {
        std::vector<std::array<uint8_t, 5>> all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // Both orders of the descriptors must give the same places, so lookup cannot rely on session
    // points coming first.
    for (const bool pointsLast : {false, true}) {
        SCOPED_TRACE(pointsLast ? "session points after the tracks" : "session points first");
        const Bytes reply = pointsLast ? fullToc(joined({tracksOne, tracksTwo, sessionOne, sessionTwo}))
                                       : fullToc(joined({sessionOne, tracksOne, sessionTwo, tracksTwo}));
        const std::optional<TrackInfo> one = trackInfoOf(reply, 1);
        ASSERT_TRUE(one);
        EXPECT_EQ(one->startLBA, 0);
        // A minute is 4500 blocks and addresses are offset by 150, so track 2 at 5:00 starts at
        // 22350, and that is where track 1 ends.
        EXPECT_EQ(one->endLBA, 5 * 4500 - 150);
        EXPECT_FALSE(one->lastTrack);
        const std::optional<TrackInfo> two = trackInfoOf(reply, 2);
        ASSERT_TRUE(two);
        EXPECT_TRUE(two->lastTrack);
        // Track 2 is the last of session 1 and ends 150 before that session's lead-out at 10:00:
        // 45000 - 150 - 150 = 44700.
        EXPECT_EQ(two->endLBA, 10 * 4500 - 150 - 150);
        const std::optional<TrackInfo> three = trackInfoOf(reply, 3);
        ASSERT_TRUE(three);
        EXPECT_EQ(three->session, 2);
        EXPECT_TRUE(three->lastTrack);
        // Track 3 takes session 2's own lead-out at 20:00, ending at 89700, and starts at 54000 -
        // 150 = 53850.
        EXPECT_EQ(three->startLBA, 12 * 4500 - 150);
        EXPECT_EQ(three->endLBA, 20 * 4500 - 150 - 150);
        EXPECT_FALSE(trackInfoOf(reply, 4));
    }
}

TEST(TrackPlaces, ATableLongerOrShorterThanItsLengthSays)
{
    const std::vector<std::array<uint8_t, 5>> points{{1, 0xA1, 2, 0, 0}, {1, 0xA2, 10, 0, 0}, {1, 1, 0, 2, 0},
                                                     {1, 2, 5, 0, 0}};
    // The length promises far more descriptors than the reply holds: only the whole ones are read.
    Bytes overstated = fullToc(points, 0xFFFF);
    // Cutting 3 bytes leaves only 8 of the last descriptor, the one for track 2.
    overstated.resize(overstated.size() - 3);
    EXPECT_TRUE(trackInfoOf(overstated, 1));
    EXPECT_FALSE(trackInfoOf(overstated, 2)) << "its descriptor is cut short";
    // The length stops before the second track: the bytes after it are not the table's.
    const Bytes understated = fullToc(points, 2 + 3 * 11);
    EXPECT_TRUE(trackInfoOf(understated, 1));
    EXPECT_FALSE(trackInfoOf(understated, 2));
    // A reply with nothing past the length bytes gives no track, even though its length claims
    // more.
    EXPECT_FALSE(trackInfoOf(Bytes{0xFF, 0xFF}, 1));
}

TEST_F(CommandSet, WritesWaitWhileTheBufferDrains)
{
    writerWithDisc();
    constexpr uint8_t Write = 0x2A, Capacity = 0x5C;
    // The sense for a busy write is the one that makes the helper wait for the buffer; other
    // senses end the write at once.
    const cdrom::Sense busy{2, 0x04, 0x08};
    Bytes blocks(2 * 2048);
    struct Case {
        const char* name;
        std::vector<cdrom::Sense> writeFailures;
        uint32_t blank;
        bool written;
        std::size_t writes;
        std::size_t capacityReads;
        std::size_t pauses;
    };
    // A blank space of half the buffer means data is still draining and waiting can help, while a
    // fully blank buffer means it cannot.
    const uint32_t buffer = drive->profile().bufferBytes;
    const std::vector<Case> cases{
        {"at once", {}, buffer / 2, true, 1, 0, 0},
        {"after the buffer drained twice", {busy, busy}, buffer / 2, true, 3, 2, 2},
        {"write error", {{3, 0x0C, 0}}, buffer / 2, false, 1, 0, 0},
        {"buffer empty, so no waiting helps", {busy}, buffer, false, 1, 1, 0},
        {"gives up at the 21st failed try", std::vector<cdrom::Sense>(21, busy), buffer / 2, false, 21, 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drive->clearReceived();
        pauses.clear();
        // The blank space reported by the drive is set for each case before the write.
        drive->setBufferBlank(c.blank);
        drive->failNextOf(Write, c.writeFailures);
        EXPECT_EQ(WriteWhenBufferFree("D", 0, 2, blocks), c.written);
        const std::vector<uint8_t> sent = sentOperations();
        EXPECT_EQ(std::count(sent.begin(), sent.end(), Write), c.writes);
        EXPECT_EQ(std::count(sent.begin(), sent.end(), Capacity), c.capacityReads);
        EXPECT_EQ(pauses, std::vector<int>(c.pauses, 50));
    }

    drive->setProfile(cdrom::readerProfile());
    drive->clearReceived();
    // A reader refuses the write, and the one capacity read that follows ends the attempt with no
    // pause.
    EXPECT_FALSE(WriteWhenBufferFree("D", 0, 2, blocks)) << "a reader has no buffer to wait for";
    EXPECT_EQ(sentOperations(), Bytes({Write, Capacity}));
}

} // namespace
