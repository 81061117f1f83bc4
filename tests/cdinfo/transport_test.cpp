// The pass-through way of the drive transport, on image drives; the manager over it.
#include "cdinfo/cls_manager.h"
#include "platform/cdrom/drive_letters.h"
#include "tests/cdinfo/cdinfo_fixture.h"

namespace {

using namespace tolvane;
using Bytes = std::vector<uint8_t>;

// Six zero bytes, a TEST UNIT READY command, which has no data phase.
const Bytes TestUnitReady(6, 0);
// Given to every clsCDROM here as its ASPI library, and the tests expect that layer to be
// unavailable.
const QByteArray NoAspiLibrary = "libwnaspi32-not-installed.so";

struct Transport : ImageDrives {
    clsCDROM cdrom{NoAspiLibrary};

    bool send(const QByteArray& id, std::span<uint8_t> buffer = {}, bool longWait = false, int timeout = 5)
    {
        // Without a buffer the command is TEST UNIT READY; with one it is READ TOC, MSF bit set,
        // format 0, allocation 0x0324 = 804 bytes, whatever the buffer's size.
        const Bytes block = buffer.empty() ? TestUnitReady : Bytes{0x43, 2, 0, 0, 0, 0, 0, 3, 0x24, 0};
        return cdrom.ExecCMD(id, block, longWait, cdrom::Direction::In, buffer, timeout);
    }
};

TEST_F(Transport, WithoutDrivesAndWithoutAspiNoWayWorks)
{
    // The machine's real device list is consulted, so the test only holds where there are no
    // optical drives.
    if (!cdrom::opticalDevices().isEmpty())
        GTEST_SKIP() << "this machine has optical drives";
    EXPECT_FALSE(cdrom.ChooseInterface(false));
    EXPECT_FALSE(cdrom.ChooseInterface(true));
    // A failed choice still leaves SPTI as the current interface.
    EXPECT_EQ(cdrom.CurrentInterface(), SPTI);
    EXPECT_FALSE(cdrom.InterfaceAvailable(SPTI));
    EXPECT_FALSE(cdrom.InterfaceAvailable(ASPI));
    EXPECT_FALSE(cdrom.IsCDROM("D:"));
}

TEST_F(Transport, PassThroughCheckSendsOneReadinessTestToTheFirstDrive)
{
    const auto d = insert('D', "worked", WorkedExample);
    const auto e = insert('E', "empty", {});
    EXPECT_TRUE(cdrom.ChooseInterface(false));
    EXPECT_EQ(cdrom.CurrentInterface(), SPTI);
    ASSERT_EQ(d->received().size(), 1u);
    // The check sends six zero bytes, no buffer, with a 10 s timeout, and stops at the first
    // drive, so E receives nothing.
    EXPECT_EQ(d->received()[0].cdb, QByteArray(6, '\0'));
    EXPECT_EQ(d->received()[0].bufferLength, 0);
    EXPECT_EQ(d->received()[0].timeoutSeconds, 10u);
    EXPECT_TRUE(e->received().empty());
    // Forcing a layer that is not there fails even though pass-through works.
    EXPECT_FALSE(cdrom.ChooseInterface(true));
    EXPECT_EQ(cdrom.CurrentInterface(), SPTI);
}

TEST_F(Transport, ThePassThroughCheckAsksOnlyWhetherTheCommandArrives)
{
    insert('D', "empty", {});
    EXPECT_TRUE(cdrom.InterfaceAvailable(SPTI));
    EXPECT_TRUE(cdrom.ChooseInterface(false));
    // The empty drive would fail a real command with ASC 0x3A, yet the check leaves LastASC at 0.
    EXPECT_EQ(cdrom.LastASC(), 0); // the check is no command: its answer leaves no sense
    // Numbers other than the interface constants are reported unavailable.
    EXPECT_FALSE(cdrom.InterfaceAvailable(0));
    EXPECT_FALSE(cdrom.InterfaceAvailable(3));
}

TEST_F(Transport, CdDrivesAreKnownByTheirFirstCharacterInEitherCase)
{
    insert('D', "worked", WorkedExample);
    insert('E', "empty", {});
    // Only the first character counts and its case does not, so "Drive" is D; "Q" and "F:" have no
    // image drive behind them.
    for (const char* drive : {"D:", "d", "e:\\", "E", "Drive"})
        EXPECT_TRUE(cdrom.IsCDROM(drive)) << drive;
    for (const char* drive : {"F:", "", "1", ":", "Q"})
        EXPECT_FALSE(cdrom.IsCDROM(drive)) << drive;
}

TEST_F(Transport, PassThroughIdsAreTheLetterAsGiven)
{
    insert('D', "worked", WorkedExample);
    insert('E', "empty", {});
    // The id keeps the letter's case and drops colon and backslash. HAIDFromDrvChr gives two
    // bytes, 1 then 0 for D and 1 for E here, and an empty array for an unknown letter.
    EXPECT_EQ(cdrom.DrvIDFromDrvChr("e:"), "e");
    EXPECT_EQ(cdrom.DrvIDFromDrvChr("D:\\"), "D");
    EXPECT_EQ(cdrom.DrvChrFromDrvID("e"), "e");
    EXPECT_EQ(cdrom.HAIDFromDrvChr("E:"), QByteArray("\x01\x01", 2));
    EXPECT_EQ(cdrom.HAIDFromDrvChr("d"), QByteArray("\x01\x00", 2));
    EXPECT_EQ(cdrom.HAIDFromDrvChr("Q:"), QByteArray());
    // Without a buffer this is TEST UNIT READY, which the empty image drive fails with ASC 0x3A.
    EXPECT_FALSE(send("e")); // the empty drive answers: no medium
    EXPECT_EQ(cdrom.LastASC(), 0x3A);
}

TEST_F(Transport, CommandsToLettersWithoutADriveFailWithoutReachingOne)
{
    const auto d = insert('D', "worked", WorkedExample);
    // Leaves sense key 2, ASC 0x3A, ASCQ 2, which the rejected ids below must not overwrite.
    d->failNext({{2, 0x3A, 2}});
    EXPECT_FALSE(send("D"));
    d->clearReceived();
    // An unknown letter, a digit, an empty id and the two-byte id HAIDFromDrvChr gives for D are
    // all rejected before any drive is reached.
    for (const QByteArray& id : {QByteArray("Q"), QByteArray("1"), QByteArray(), QByteArray("\x01\x00", 2)})
        EXPECT_FALSE(send(id)) << id.toHex().constData();
    EXPECT_TRUE(d->received().empty());
    EXPECT_EQ(cdrom.LastSK(), 2); // the earlier sense stands
    EXPECT_EQ(cdrom.LastASCQ(), 2);
}

TEST_F(Transport, EveryCommandLeavesItsSense)
{
    const auto d = insert('D', "worked", WorkedExample);
    struct Case {
        std::vector<cdrom::Sense> failure;
        cdrom::SenseFormat format;
        bool good;
        int key, asc, ascq;
    };
    // Sense is read in both fixed and descriptor format. Cases run in order on one drive, so each
    // good case's zeros also show that the failure before it was cleared.
    for (const Case& c : {Case{{{2, 0x3A, 2}}, cdrom::SenseFormat::Fixed, false, 2, 0x3A, 2},
                          Case{{}, cdrom::SenseFormat::Fixed, true, 0, 0, 0},
                          Case{{{6, 0x28, 0}}, cdrom::SenseFormat::Descriptor, false, 6, 0x28, 0},
                          Case{{{2, 0x04, 0x01}}, cdrom::SenseFormat::Descriptor, false, 2, 0x04, 0x01},
                          Case{{}, cdrom::SenseFormat::Descriptor, true, 0, 0, 0}}) {
        d->setSenseFormat(c.format);
        d->failNext(c.failure);
        EXPECT_EQ(send("D"), c.good);
        EXPECT_EQ((std::array{cdrom.LastSK(), cdrom.LastASC(), cdrom.LastASCQ()}), (std::array{c.key, c.asc, c.ascq}));
    }
}

TEST_F(Transport, TimeOutsAndBufferReachTheDriveAsTheWayWants)
{
    const auto d = insert('D', "worked", WorkedExample);
    Bytes toc(804, 0);
    // A timeout of 0 becomes the default 10 s, and longWait replaces the given timeout with 9999
    // s.
    EXPECT_TRUE(send("D", toc, false, 0));
    EXPECT_TRUE(send("D", toc, false, 7));
    EXPECT_TRUE(send("D", toc, true, 7));
    ASSERT_EQ(d->received().size(), 3u);
    EXPECT_EQ(d->received()[0].timeoutSeconds, 10u); // 0 means the default
    EXPECT_EQ(d->received()[1].timeoutSeconds, 7u);
    EXPECT_EQ(d->received()[2].timeoutSeconds, 9999u);
    EXPECT_EQ(d->received()[2].bufferLength, 804);
    // Byte 3 of the reply is the last track, 3 on the worked example.
    EXPECT_EQ(toc[3], 3); // the reply landed in the caller's buffer

    // An empty block and a 17-byte block are refused before reaching the drive, so the count stays
    // at 3.
    EXPECT_FALSE(cdrom.ExecCMD("D", {}, false, cdrom::Direction::In, {}, 5));
    EXPECT_FALSE(cdrom.ExecCMD("D", Bytes(17, 0), false, cdrom::Direction::In, {}, 5));
    EXPECT_EQ(d->received().size(), 3u);
}

TEST_F(Transport, HandlesAreOpenedOnceUntilGoodbye)
{
    const auto d = insert('D', "worked", WorkedExample);
    EXPECT_TRUE(send("D"));
    EXPECT_TRUE(send("d"));
    // D and d share one handle; the drive table is filled on first use and kept until Goodbye.
    EXPECT_EQ(d->handlesOpened(), 1);

    // A drive that appears after the table was filled is not seen until Goodbye.
    const auto e = insert('E', "later", WorkedExample);
    EXPECT_TRUE(cdrom.IsCDROM("E"));
    EXPECT_FALSE(send("E"));
    // Goodbye drops the table and its handles, so the next sends open E for the first time and D a
    // second time.
    cdrom.Goodbye();
    EXPECT_TRUE(send("E"));
    EXPECT_TRUE(send("D"));
    EXPECT_EQ(d->handlesOpened(), 2);
    EXPECT_EQ(e->handlesOpened(), 1);
}

TEST_F(Transport, ManagerWorksOnTheModuleWideTransport)
{
    const auto d = insert('D', "worked", WorkedExample);
    // The module-wide transport is replaced so it too gets the ASPI library name above and sees
    // only the image drives.
    replaceCDROM(std::make_unique<clsCDROM>(NoAspiLibrary));
    clsManager manager;
    EXPECT_TRUE(manager.Init(false));
    // CDROM() hands out the same object on every call.
    EXPECT_EQ(&CDROM(), &CDROM());
    EXPECT_EQ(CDROM().CurrentInterface(), SPTI);
    // Only the first character decides, so text after the letter is ignored; E was never inserted
    // in this test.
    EXPECT_TRUE(manager.IsCDVDDrive("d:\\ IMAGE"));
    EXPECT_FALSE(manager.IsCDVDDrive("E:"));
    EXPECT_FALSE(manager.IsCDVDDrive(""));
    EXPECT_EQ(manager.DrvChr2DrvID("d:\\"), "d");
    // Reads the worked example's table of contents through the module transport, giving the id the
    // TOC tests compute for it.
    EXPECT_EQ(GetCDDBDiscID(manager.DrvChr2DrvID("d")), "1202F003");
    EXPECT_EQ(d->handlesOpened(), 1);
    // The manager's Goodbye closes the module transport's handle, so the next lookup opens D a
    // second time.
    manager.Goodbye();
    EXPECT_EQ(GetCDDBDiscID("D"), "1202F003");
    EXPECT_EQ(d->handlesOpened(), 2);
}

} // namespace
