// Drive and disc information on image drives, a simulated DVD writer and a plain reader: the drive's
// gathered properties and capability masks, its speeds, the manager's drive list and tray, disc
// types, the ATIP maker, disc information, CD-TEXT, and the file measures.
#include "cdinfo/cls_manager.h"
#include "cdinfo/drive_state.h"
#include "cdinfo/info/atip_manufacturer.h"
#include "cdinfo/info/cd_text.h"
#include "cdinfo/info/cls_drive_info.h"
#include "cdinfo/info/disc_info.h"
#include "cdinfo/info/drive_capabilities.h"
#include "cdinfo/info/drive_speeds.h"
#include "cdinfo/info/file_measures.h"
#include "cdinfo/mmc_commands.h"
#include "cdinfo/track_info.h"
#include "cdinfo/sector_mode.h"
#include "cdinfo/tolvane_error.h"
#include "platform/cdrom/drive_letters.h"
#include "tests/cdinfo/cdinfo_fixture.h"
#include "tests/cdinfo/support/qt_printers.h"
#include "tests/support/tone_files.h"

#include <QFile>

namespace {

using namespace tolvane;
using Speeds = std::vector<uint16_t>;

// D and E hold the same image, so what differs between them comes from the profile and medium set
// on the writer.
struct DriveAndDisc : ImageDrives {
    std::shared_ptr<cdrom::SimulatedDrive> writer;
    std::shared_ptr<cdrom::SimulatedDrive> reader;

    // D: a DVD writer holding a CD-R of the worked example; E: a plain reader holding it pressed.
    DriveAndDisc()
    {
        writer = insert('D', "written", WorkedExample);
        writer->setProfile(cdrom::writerProfile());
        writer->setMedium(cdrom::recordableCd({97, 24, 5}, false));
        reader = insert('E', "pressed", WorkedExample);
    }

    // Newest command the writer received with the given first byte, or nullptr if none was sent;
    // the search runs from the end so a repeated command gives its latest block.
    const cdrom::ReceivedCommand* lastSent(uint8_t operation) const
    {
        const auto& sent = writer->received();
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (uint8_t(it->cdb[0]) == operation)
                return &*it;
        return nullptr;
    }
};

TEST_F(DriveAndDisc, WriterGivesEveryPropertyAndItsCapabilityMasks)
{
    clsDriveInfo info;
    ASSERT_TRUE(info.GetInfo("D"));
    const DriveInfoProperties& p = info.Properties();
    EXPECT_EQ(p.HostAdapter, 1);
    EXPECT_EQ(p.Target, 0);
    // Vendor and product keep their fixed widths of 8 and 16 characters, trailing spaces included.
    EXPECT_EQ(p.Vendor, "BRISELA ");
    EXPECT_EQ(p.Product, "IMAGE DVD-RW    ");
    EXPECT_EQ(p.Revision, "2.10");
    EXPECT_TRUE(p.DiscPresent);
    EXPECT_TRUE(p.DriveClosed);
    EXPECT_FALSE(p.DriveLocked);
    // Timers count 100 ms units, so 300 is 30 seconds idle and 3000 is 300 seconds standby; 120000
    // is spin-down multiplier 11 of the table tested in SpinDownTimesOfEveryMultiplier.
    EXPECT_EQ(p.IdleTimer100MS, 300);
    EXPECT_EQ(p.StandbyTimer100MS, 3000);
    EXPECT_EQ(p.SpinDownTimerMS, 120000);
    EXPECT_TRUE(p.AnalogAudioPlayback);
    EXPECT_TRUE(p.JitterEffectCorrection);
    EXPECT_TRUE(p.Lockable);
    EXPECT_EQ(p.BufferSizeKB, 2048);
    EXPECT_EQ(p.LoadingMechanism, LoadingTray);
    EXPECT_EQ(p.PhysicalInterface, InterfaceAtapi);
    EXPECT_EQ(p.ReadSpeedMax, 8467);
    EXPECT_EQ(p.WriteSpeedMax, 7056);
    EXPECT_EQ(p.ReadSpeedCur, 8467);
    EXPECT_EQ(p.WriteSpeedCur, 7056);
    // Reads CD-R, CD-RW, DVD-R and DVD-ROM, C2 pointers, CD-DA commands, ISRC, both forms of mode 2,
    // multi-session, R-W sub-channel and de-interleaved, CD-TEXT in the lead-in and by its feature,
    // the DVD+RW, DVD+R and MRW features; not DVD-RAM, bar codes or DVD+R dual layer.
    EXPECT_EQ(p.ReadCapabilities, 0xBFF77) << std::hex << p.ReadCapabilities;
    // Writes CD-R, CD-RW, DVD-R with test writes and underrun protection; track at once and session
    // at once with and without test write, raw 96 without; DVD+RW, DVD+R, DVD-RW; not DVD-RAM, raw 16,
    // DVD+R dual layer or MRW.
    EXPECT_EQ(p.WriteCapabilities, 0x1D3F7) << std::hex << p.WriteCapabilities;
}

TEST_F(DriveAndDisc, ReaderAndADriveWithoutAnAddress)
{
    clsDriveInfo info;
    ASSERT_TRUE(info.GetInfo("E"));
    const DriveInfoProperties& p = info.Properties();
    EXPECT_EQ(p.HostAdapter, 1);
    EXPECT_EQ(p.Target, 1);
    EXPECT_EQ(p.Product, "IMAGE CD-ROM    ");
    EXPECT_TRUE(p.DiscPresent) << "told by the readiness test: the reader has no media events";
    // The reader reports no idle timer and a spin-down of 60000 ms, multiplier 10.
    EXPECT_EQ(p.IdleTimer100MS, 0);
    EXPECT_EQ(p.SpinDownTimerMS, 60000);
    EXPECT_EQ(p.PhysicalInterface, InterfaceUnknown);
    EXPECT_EQ(p.ReadCapabilities, 0xF63);
    EXPECT_EQ(p.WriteCapabilities, 0);
    EXPECT_EQ(p.WriteSpeedMax, 0);

    // A failed GetInfo leaves the properties at their defaults, as the empty vendor and zero
    // adapter show.
    clsDriveInfo nowhere;
    EXPECT_FALSE(nowhere.GetInfo("Q")) << "no address, no information";
    EXPECT_EQ(nowhere.Properties().Vendor, "");
    EXPECT_EQ(nowhere.Properties().HostAdapter, 0);
}

TEST_F(DriveAndDisc, SpinDownTimesOfEveryMultiplier)
{
    // Multiplier 0 maps to -1; 1 to 9 double from 125 up to 32000; 10 to 15 double again from
    // 60000, so 10 gives 60000, not 64000.
    const std::vector<int32_t> expected{-1,    125,    250,    500,    1000,   2000,   4000,   8000,
                                        16000, 32000, 60000, 120000, 240000, 480000, 960000, 1920000};
    for (uint8_t m = 0; m < 16; ++m)
        EXPECT_EQ(spinDownMilliseconds(m), expected[m]) << int(m);
    // Multipliers past 15 give an empty result instead of a time.
    EXPECT_FALSE(spinDownMilliseconds(16));
    EXPECT_FALSE(spinDownMilliseconds(0xFF));
}

TEST_F(DriveAndDisc, SpeedListsAndTheSpeedTheDriveSettlesOn)
{
    std::vector<uint16_t> list;
    // The writer's list marks its first entry with 0x8000, which GetWriteSpeeds strips; the last
    // entry repeats the maximum, 7056.
    ASSERT_TRUE(GetWriteSpeedList("D", list));
    EXPECT_EQ(list, Speeds({7056 | 0x8000, 5645, 4234, 2822, 7056})) << "the first is written at constant angular velocity";
    clsDriveInfo info;
    EXPECT_EQ(info.GetWriteSpeeds("D"), Speeds({7056, 5645, 4234, 2822, 7056}));
    // Read speeds rise in steps of 708 and end at the maximum, 8467, not at 12 × 708 = 8496.
    EXPECT_EQ(info.GetReadSpeeds("D"),
              Speeds({708, 1416, 2124, 2832, 3540, 4248, 4956, 5664, 6372, 7080, 7788, 8467}));

    ASSERT_TRUE(GetWriteSpeedList("E", list));
    EXPECT_EQ(list, Speeds({0})) << "a reader writes at no speed";
    // A capabilities page cut to 32 bytes, with page length 30 and a descriptor count of 0, so E's
    // list is built from steps of 708 below the maximum write speed and closed by it: 10 × 708 =
    // 7080 exceeds 7056, so 6372 is followed by 7056.
    cdrom::DriveProfile withoutDescriptors = cdrom::writerProfile();
    withoutDescriptors.capabilitiesPage.truncate(32);
    withoutDescriptors.capabilitiesPage[1] = 30;
    withoutDescriptors.capabilitiesPage[31] = 0;
    reader->setProfile(withoutDescriptors);
    ASSERT_TRUE(GetWriteSpeedList("E", list));
    EXPECT_EQ(list, Speeds({708, 1416, 2124, 2832, 3540, 4248, 4956, 5664, 6372, 7056}));

    // A page that counts far more descriptors than it holds: only the two it holds are read.
    writer->scriptReplies([](const QByteArray& cdb) -> std::optional<QByteArray> {
        if (uint8_t(cdb[0]) != 0x5A)
            return std::nullopt;
        // The page length is 30 + 8 because eight descriptor bytes follow the 32 bytes; bytes 30
        // and 31 claim 0xFFFF descriptors.
        QByteArray page(32, '\0');
        page[0] = 0x2A;
        page[1] = char(30 + 8);
        page[18] = char(0x1B); // maximum write speed 7056
        page[19] = char(0x90);
        page[30] = page[31] = char(0xFF);
        // Two 4-byte descriptors: 0x1B90 = 7056 with 01 in its second byte, listed with the 0x8000
        // mark, and 0x0B06 = 2822.
        page += QByteArray::fromHex("00011b9000000b06");
        // The 8-byte header's length 0x2E = 46 counts the 6 header bytes after the field plus the
        // 40-byte page.
        return QByteArray::fromHex("002e000000000000") + page;
    });
    ASSERT_TRUE(GetWriteSpeedList("D", list));
    EXPECT_EQ(list, Speeds({7056 | 0x8000, 2822, 7056}));
    // An empty script returns the writer to the image's own replies for the rest of the test.
    writer->scriptReplies({});

    // Only the next mode sense fails, with an illegal-request sense, and the list call reports the
    // failure.
    writer->failNextOf(0x5A, {{5, 0x24, 0}});
    EXPECT_FALSE(GetWriteSpeedList("D", list));
    EXPECT_TRUE(info.GetWriteSpeeds("Q").empty());
    EXPECT_TRUE(info.GetReadSpeeds("Q").empty());

    clsManager manager;
    // In the SET SPEED blocks, bytes 2 and 3 hold the read speed and bytes 4 and 5 the write
    // speed: 0x2113 = 8467 and 0x1B90 = 7056; byte 1 is 01 only when the write speed is listed
    // with the 0x8000 mark.
    EXPECT_TRUE(manager.SetCDRomSpeed("D", 8467, 7056));
    EXPECT_EQ(lastSent(0xBB)->cdb.toHex(), "bb0121131b90000000000000") << "listed at constant angular velocity";
    EXPECT_TRUE(manager.SetCDRomSpeed("D", 1764, 4234));
    EXPECT_EQ(lastSent(0xBB)->cdb.toHex(), "bb0006e4108a000000000000") << "listed without constant angular velocity";
    // 1000 is not in the list and is sent unchanged as 0x03E8; the drive then reports 2822 as its
    // current write speed.
    EXPECT_TRUE(manager.SetCDRomSpeed("D", 1764, 1000));
    EXPECT_EQ(lastSent(0xBB)->cdb.toHex(), "bb0006e403e8000000000000") << "not listed at all";
    EXPECT_EQ(GetDriveSpeeds("D")->currentRead, 1764);
    EXPECT_EQ(GetDriveSpeeds("D")->currentWrite, 2822) << "the slowest it has";

    EXPECT_EQ(ProbeReadSpeeds("D", 2), Speeds({8498, 7082, 4250, 1772}));
    EXPECT_TRUE(ProbeReadSpeeds("Q", 2).empty());
}

TEST_F(DriveAndDisc, ManagerListsTheDrivesAndWorksTheirTrays)
{
    // Real optical drives would add their letters to the list checked below.
    if (!cdrom::opticalDevices().isEmpty())
        GTEST_SKIP() << "this machine has optical drives of its own";
    clsManager manager;
    // The list ends with an empty entry, which remains even when no image drives are set.
    EXPECT_EQ(manager.GetCDVDROMs(), QStringList({"D", "E", ""}));
    // Emptying BRISELA_CD_IMAGES removes the image drives; the next line restores both, each as
    // letter=cue path, separated by ';'.
    env.setEnv("BRISELA_CD_IMAGES", "");
    EXPECT_EQ(manager.GetCDVDROMs(), QStringList({""}));
    env.setEnv("BRISELA_CD_IMAGES", "D=" + (env.root() + "/written.cue").toUtf8() + ";E=" + (env.root() + "/pressed.cue").toUtf8());

    EXPECT_EQ(manager.CurrentInterface(), SPTI);
    EXPECT_TRUE(manager.SPTISupport());
    EXPECT_FALSE(manager.ASPISupport()) << "no ASPI layer here";
    EXPECT_EQ(manager.DrvID2DrvChr("D"), "D");
    EXPECT_TRUE(manager.TestUnitReady("D"));
    // While locked the drive refuses to unload: UnLoadDrive fails until UnLockDrive succeeds.
    EXPECT_TRUE(manager.LockDrive("D"));
    EXPECT_TRUE(writer->locked());
    EXPECT_FALSE(manager.UnLoadDrive("D"));
    EXPECT_TRUE(manager.UnLockDrive("D"));
    EXPECT_TRUE(manager.UnLoadDrive("D"));
    EXPECT_TRUE(writer->trayOpen());
    // With the tray open the readiness test fails; loading the tray makes the drive ready again.
    EXPECT_FALSE(manager.TestUnitReady("D"));
    EXPECT_NE(IsTrayOpen("D"), 0);
    EXPECT_TRUE(manager.LoadDrive("D"));
    EXPECT_FALSE(writer->trayOpen());
    EXPECT_TRUE(manager.TestUnitReady("D"));
}

TEST_F(DriveAndDisc, DiscTypes)
{
    struct Case {
        const char* name;
        cdrom::Medium disc;
        int32_t type;
    };
    // The CD cases differ only in the ATIP lead-in and the erasable flag; a lead-in of all zeros
    // or all 0xFF counts as a pressed CD.
    const std::vector<Case> cases{
        {"CD-R", cdrom::recordableCd({97, 24, 5}, false), DiscCdR},
        {"CD-RW", cdrom::recordableCd({97, 46, 10}, true), DiscCdRw},
        {"ATIP without a lead-in", cdrom::recordableCd({0, 0, 0}, false), DiscCdRom},
        {"ATIP of an unwritten lead-in", cdrom::recordableCd({0xFF, 0xFF, 0xFF}, true), DiscCdRom},
        {"pressed CD", cdrom::pressedCd(), DiscCdRom},
        {"DVD-ROM by its book type", cdrom::dvd(0, 0x10), DiscDvdRom},
        {"DVD-RW by its book type", cdrom::dvd(3, 0x14), DiscDvdRw},
        {"DVD+RW by its book type", cdrom::dvd(9, 0x1A), DiscDvdPlusRw},
        {"DVD+R by the current profile", cdrom::dvd(15, 0x1B), DiscDvdPlusR},
        {"DVD-RAM by the current profile", cdrom::dvd(14, 0x12), DiscDvdRam},
        {"unknown profile", cdrom::dvd(14, 0x40), DiscOther},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writer->setMedium(c.disc);
        EXPECT_EQ(GetDiscType("D"), c.type);
    }
    EXPECT_EQ(GetDiscType("E"), DiscCdRom) << "a reader without ATIP: a finished disc leaves no lead-out";
    // Only the reader's disc information reply, opcode 0x51, is replaced, and that alone turns the
    // type from CD-ROM to other.
    reader->scriptReplies([](const QByteArray& cdb) -> std::optional<QByteArray> {
        if (uint8_t(cdb[0]) == 0x51)
            return QByteArray::fromHex("0020" "0e01010103000000" "00000000" "00000000" "00ffffff"); // no FF lead-out
        return std::nullopt;
    });
    EXPECT_EQ(GetDiscType("E"), DiscOther);
    EXPECT_EQ(GetDVDBookType("E"), 0) << "a CD has no physical format of a DVD";
}

TEST_F(DriveAndDisc, AtipMakerByTheStartOfTheLeadIn)
{
    // The key is the minute and second as plain decimals and the frame rounded down to a multiple
    // of ten, in two digits: 17 gives 10, 59 gives 50, 5 gives 00.
    EXPECT_EQ(atipKey(97, 24, 5), "97,24,00");
    EXPECT_EQ(atipKey(97, 24, 17), "97,24,10");
    EXPECT_EQ(atipKey(0, 0, 5), "0,0,00");
    EXPECT_EQ(atipKey(97, 5, 59), "97,5,50");
    struct Case {
        std::array<uint8_t, 3> leadIn;
        const char* maker;
    };
    const std::vector<Case> cases{
        {{97, 24, 5}, "Taiyo Yuden Company Limited"},
        {{97, 24, 17}, "SONY Corporation"},
        {{97, 46, 3}, "Taiyo Yuden Company Limited"}, // its second key
        {{97, 29, 5}, "Harmonic Hall Optical Disc Ltd."}, // the first of two rows with that key
        {{97, 22, 55}, "Hong Kong Digital Technology Co., Ltd."},
        {{97, 17, 0}, "Moser Baer India Limited"},
        {{0, 0, 5}, "Unbekannt"}, // not the placeholder "00,00,00"
        {{97, 20, 0}, "Unbekannt"},
    };
    for (const Case& c : cases) {
        writer->setMedium(cdrom::recordableCd(c.leadIn, false));
        EXPECT_EQ(GetATIPManufacturer("D"), c.maker) << atipKey(c.leadIn[0], c.leadIn[1], c.leadIn[2]).toStdString();
    }
    EXPECT_EQ(GetATIPManufacturer("E"), "Unbekannt") << "a pressed disc has no ATIP";
}

TEST_F(DriveAndDisc, DiscInformationOfARecordableAndAPressedDisc)
{
    const std::optional<DiscInfo> written = GetDiscInfo("D");
    ASSERT_TRUE(written);
    EXPECT_EQ(written->leadInMinute, 97);
    EXPECT_EQ(written->leadInSecond, 24);
    EXPECT_EQ(written->leadInFrame, 5);
    // The lead-in 97:24:05 is (97 × 60 + 24) × 75 + 5 = 438305 frames; minutes of 90 and above
    // count back from 450150, giving 438305 − 450150 = −11845.
    EXPECT_EQ(written->leadInLBA, -11845);
    EXPECT_EQ(written->lastLeadOutMinute, 79);
    // 359849 is 79:59:74 as an address: (79 × 60 + 59) × 75 + 74 − 150.
    EXPECT_EQ(written->lastLeadOutLBA, 359849);
    EXPECT_EQ(written->capacity, 359849u * 2048);
    EXPECT_EQ(written->discStatus, 2);
    EXPECT_EQ(written->lastSessionState, 3);
    EXPECT_FALSE(written->erasable);
    EXPECT_EQ(written->discFormat, 0);
    EXPECT_EQ(written->sessions, 1);
    EXPECT_EQ(written->lastTrack, 3);
    EXPECT_EQ(written->discType, DiscCdR);
    EXPECT_DOUBLE_EQ(written->usedCapacity, 56456.0 * 2048);
    EXPECT_EQ(written->manufacturer, "Taiyo Yuden Company Limited");

    // Another lead-in with the erasable flag set gives an erasable disc and a different maker.
    writer->setMedium(cdrom::recordableCd({97, 26, 60}, true));
    EXPECT_TRUE(GetDiscInfo("D")->erasable);
    EXPECT_EQ(GetDiscInfo("D")->manufacturer, "CMC Magnetics Corporation");

    const std::optional<DiscInfo> pressed = GetDiscInfo("E");
    ASSERT_TRUE(pressed);
    EXPECT_EQ(pressed->capacity, 0u) << "no ATIP, no room for a lead-out";
    EXPECT_EQ(pressed->discType, DiscCdRom);
    EXPECT_EQ(pressed->manufacturer, "Unbekannt");

    // Once the tray is ejected there is no disc information at all.
    ASSERT_TRUE(CmdEjectTray("D"));
    EXPECT_FALSE(GetDiscInfo("D"));
}

// A blank reports its length in the ATIP: one for a disc longer than 80 minutes is as long as the
// disc, so what is used never exceeds what the disc holds, up to the longest length an ATIP can
// state (89:59:74; later minutes are the lead-in's).
TEST_F(DriveAndDisc, ADiscLongerThanEightyMinutesFitsItsBlank)
{
    struct Case {
        char letter;
        int frames;
    };
    // 89 minutes, and a lead-out at 89:59:74, the latest.
    const Case cases[] = {{'F', 89 * 60 * FramesPerSecond}, {'G', 404849}};
    std::vector<std::shared_ptr<cdrom::SimulatedDrive>> writers;
    for (const Case& c : cases) {
        // Each letter gets its own writer with a single track of the case's length and the same
        // recordable medium.
        writers.push_back(insert(c.letter, QString("long %1").arg(c.letter), DiscImageSpec{{c.frames}, 0, 1, true}));
        writers.back()->setProfile(cdrom::writerProfile());
        writers.back()->setMedium(cdrom::recordableCd({97, 24, 5}, false));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        const std::optional<DiscInfo> info = GetDiscInfo(QByteArray(1, c.letter));
        ASSERT_TRUE(info);
        EXPECT_EQ(info->lastLeadOutMinute, 89);
        EXPECT_DOUBLE_EQ(info->usedCapacity, c.frames * 2048.0);
        EXPECT_GE(double(info->capacity), info->usedCapacity);
    }
}

TEST_F(DriveAndDisc, CdTextOfTheDisc)
{
    // The packs carry an album title longer than one pack, a performer with a non-ASCII letter and
    // surrounding spaces, and four track titles.
    writer->setMedium([] {
        cdrom::Medium disc = cdrom::recordableCd({97, 24, 5}, false);
        disc.cdText = cdrom::cdTextPacks("An Album Title Longer Than A Pack", " Caf\u00e9 Performer ",
                                         {"One", " Second Title, Over Two Packs ", "3", "Four"});
        return disc;
    }());
    const std::optional<QStringList> text = ReadCDText("D");
    ASSERT_TRUE(text);
    // 102 entries: album title, performer, then a hundred track titles, filled with empty strings
    // past the fourth.
    ASSERT_EQ(text->size(), 102);
    EXPECT_EQ(text->at(0), "An Album Title Longer Than A Pack");
    // Leading and trailing spaces are trimmed, and the é comes through intact.
    EXPECT_EQ(text->at(1), QString::fromUtf8("Café Performer"));
    EXPECT_EQ(text->mid(2, 5), QStringList({"One", "Second Title, Over Two Packs", "3", "Four", ""}));
    EXPECT_TRUE(HasCDText("D"));

    EXPECT_FALSE(ReadCDText("E")) << "a disc without CD-TEXT";
    EXPECT_FALSE(HasCDText("E"));
    // StripNulls drops each NUL, here two of the four characters.
    EXPECT_EQ(StripNulls(QString::fromLatin1("a\0b\0", 4)), "ab");
}

// Builds a CD-TEXT reply: a 4-byte header whose first two bytes hold a big-endian length, by
// default the bytes after those two, then the packs; two 18-byte packs give 40 bytes and a length
// of 38. A non-negative announced value replaces that length.
std::vector<uint8_t> cdTextReply(const QByteArray& packs, int announced = -1)
{
    std::vector<uint8_t> reply(4, 0);
    reply.insert(reply.end(), packs.begin(), packs.end());
    const int length = announced >= 0 ? announced : int(reply.size()) - 2;
    reply[0] = uint8_t(length >> 8);
    reply[1] = uint8_t(length & 0xFF);
    return reply;
}

TEST(CdText, OnlyBlockZeroInSequenceWithinTheReply)
{
    const QByteArray packs = cdrom::cdTextPacks("Album", "Artist", {"First", "Second"});
    const std::optional<QStringList> whole = cdTextOf(cdTextReply(packs));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->mid(0, 5), QStringList({"Album", "Artist", "First", "Second", ""}));

    // Packs of block 1 or block 4 yield nothing; only block 0 is read.
    EXPECT_FALSE(cdTextOf(cdTextReply(cdrom::cdTextPacks("Album", "Artist", {"First"}, 1))));
    EXPECT_FALSE(cdTextOf(cdTextReply(cdrom::cdTextPacks("Album", "Artist", {"First"}, 4))))
        << "block 4 is no block 0 either";
    // A second run of packs that restarts its sequence ends the walk after the first run, so the
    // result equals the first alone.
    EXPECT_EQ(cdTextOf(cdTextReply(packs + cdrom::cdTextPacks("Other", "Other", {"Other"}))), whole)
        << "packs out of sequence end the walk";

    // A length that promises more than the bytes hold, and one that stops after the first pack.
    QByteArray cut = packs.left(18 + 9);
    EXPECT_EQ(cdTextOf(cdTextReply(cut, 0xFFFF))->at(0), "Album");
    // 2 + 18 covers the two header bytes after the length field and one pack.
    const std::optional<QStringList> first = cdTextOf(cdTextReply(packs, 2 + 18));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->mid(0, 3), QStringList({"Album", "", "First"})) << "the second title is in the next pack";
    // A two-byte reply is shorter than the 4-byte header, so nothing is read.
    EXPECT_FALSE(cdTextOf(std::vector<uint8_t>{0xFF, 0xFF}));

    QStringList many;
    for (int i = 1; i <= 120; ++i)
        many << QString("T%1").arg(i);
    // 120 titles under an empty album and performer; only the first hundred are kept.
    const std::optional<QStringList> hundred = cdTextOf(cdTextReply(cdrom::cdTextPacks("", "", many)));
    ASSERT_TRUE(hundred);
    ASSERT_EQ(hundred->size(), 102) << "no more than a hundred titles";
    EXPECT_EQ(hundred->back(), "T100");
}

TEST(FileMeasures, ByteSizesInTheirUnits)
{
    // Sizes below 1024 are whole bytes; KB round to whole numbers, so 1536 is 2 KB and 1048575 is
    // 1024 KB; MB and GB take two decimals; a pattern replaces the default digits, and a negative
    // size gives an empty string.
    const std::vector<std::tuple<int64_t, QString, QString>> cases{
        {0, "", "0 bytes"},
        {512, "", "512 bytes"},
        {1023, "", "1023 bytes"},
        {1024, "", "1 KB"},
        {1536, "", "2 KB"},
        {2048, "", "2 KB"},
        {1048575, "", "1024 KB"},
        {1048576, "", "1.00 MB"},
        {1572864, "", "1.50 MB"},
        {1073741823, "", "1024.00 MB"},
        {1073741824, "", "1.00 GB"},
        {2147483647, "", "2.00 GB"},
        {1536, "0.0", "1.5 KB"},
        {1536, "#.##", "1.5 KB"},
        {1100, "#.##", "1.07 KB"},
        {1572864, "0", "2 MB"},
        {1572864, "000.000", "001.500 MB"},
        {-1, "", ""},
    };
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(FormatByteSize(value, pattern), text) << value << " " << pattern.toStdString();
    // 2147483648 is one past the int32 maximum and raises error 6, while 2147483647 still formats
    // as 2.00 GB.
    try {
        FormatByteSize(2147483648LL);
        ADD_FAILURE() << "no overflow raised";
    } catch (const TolvaneError& error) {
        EXPECT_EQ(error.number, 6);
        EXPECT_EQ(error.description, "Overflow");
    }
}

TEST(FileMeasures, PlayingTimeOfAnMp3ThroughItsTags)
{
    TempEnvironment env;
    const QString three = env.root() + "/three.mp3";
    const QString shorter = env.root() + "/shorter.mp3";
    ASSERT_EQ(tones::writeTone(three, 3.0), "");
    ASSERT_EQ(tones::writeTone(shorter, 1.4), "");
    // 3.0 seconds gives 3 and 1.4 gives 1; a text file or a missing file gives 0.
    EXPECT_EQ(GetMP3Seconds(three), 3);
    EXPECT_EQ(GetMP3Seconds(shorter), 1);
    const QString text = writeFile(env.root() + "/notes.mp3", "not audio at all");
    EXPECT_EQ(GetMP3Seconds(text), 0);
    EXPECT_EQ(GetMP3Seconds(env.root() + "/missing.mp3"), 0);
}

TEST(FileMeasures, UnitsOfAFile)
{
    TempEnvironment env;
    // Writes size bytes of 'x', with the unit stored as a little-endian 32-bit value at offset 40
    // when one is given.
    const auto fileWithUnit = [&](const QString& name, int size, std::optional<int32_t> unit) {
        QByteArray bytes(size, 'x');
        if (unit)
            for (int i = 0; i < 4; ++i)
                bytes[40 + i] = char(*unit >> 8 * i & 0xFF);
        return writeFile(env.root() + "/" + name, bytes);
    };
    // The count is the size over the unit, with halves rounded to even: 100/25 = 4, 90/20 = 4.5
    // gives 4, 110/20 = 5.5 gives 6.
    EXPECT_EQ(FileUnitCount(fileWithUnit("even", 100, 25)), 4);
    EXPECT_EQ(FileUnitCount(fileWithUnit("half down", 90, 20)), 4);
    EXPECT_EQ(FileUnitCount(fileWithUnit("half up", 110, 20)), 6);
    // Returns the error number FileUnitCount raises, or 0 if it returns normally.
    const auto raised = [](const QString& path) {
        try {
            FileUnitCount(path);
        } catch (const TolvaneError& error) {
            return error.number;
        }
        return 0;
    };
    // A zero unit raises 11 and a missing file 53, while a unit of -1 gives 3000 / -1 = -3000.
    EXPECT_EQ(raised(fileWithUnit("zero", 100, 0)), 11);
    EXPECT_EQ(raised(fileWithUnit("short", 10, std::nullopt)), 11) << "bytes the file lacks read as zero";
    EXPECT_EQ(raised(env.root() + "/missing"), 53);
    EXPECT_EQ(FileUnitCount(fileWithUnit("negative unit", 3000, -1)), -3000);
}

TEST_F(DriveAndDisc, RepliesThatMisstateTheirLengthsAreReadWithinTheirBuffers)
{
    // Every answer claims every length at its largest: as long as the drive sends (all the caller's
    // buffer), or a mere two bytes.
    for (const int replyBytes : {4096, 2}) {
        SCOPED_TRACE(replyBytes);
        writer->scriptReplies([replyBytes](const QByteArray& cdb) -> std::optional<QByteArray> {
            if (uint8_t(cdb[0]) == 0x12)
                return std::nullopt; // the drive's name stays readable
            return QByteArray(replyBytes, char(0xFF));
        });
        // The calls whose results go unchecked only have to return, reading no byte past what the
        // reply holds.
        clsDriveInfo info;
        EXPECT_TRUE(info.GetInfo("D"));
        std::vector<uint16_t> list;
        EXPECT_TRUE(GetWriteSpeedList("D", list));
        EXPECT_TRUE(GetDiscInfo("D"));
        ReadCDText("D");
        TrackInfo track;
        EXPECT_TRUE(GetTrackInfo("D", 1, track));
        GetSectorMode("D", 0);
        IsTrayOpen("D");
        IsDiscPresent("D");
        GetDiscType("D");
        ProbeReadSpeeds("D", 0);
    }
}

} // namespace
