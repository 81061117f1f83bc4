// The ASPI way of the drive transport, through a fake ASPI library loaded at run time.
#include "cdinfo/aspi_abi.h"
#include "cdinfo/cls_manager.h"
#include "cdinfo/tolvane_error.h"
#include "platform/cdrom/devices.h"
#include "tests/cdinfo/cdinfo_fixture.h"
#include "tests/cdinfo/fake_aspi/fake_aspi.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

using namespace tolvane;
using Bytes = std::vector<uint8_t>;

// Six zero bytes make the SCSI TEST UNIT READY command block, which sends and receives no data.
const Bytes TestUnitReady(6, 0);

// A disk on adapter 0, target 0: where a command with a made-up id would land.
class Disk final : public cdrom::Device {
public:
    // Counts every command and answers success with no data, so a test can prove that nothing
    // reached adapter 0, target 0.
    cdrom::PassThroughResult execute(const cdrom::PassThrough&) override
    {
        ++commands;
        return {true, false, 0, {}};
    }
    std::optional<cdrom::ScsiAddress> address() override { return cdrom::ScsiAddress{0, 0, 0, 0}; }
    int commands = 0;
};

// Two image drives, D with the worked-example disc and E with no disc, are wired into the fake
// ASPI library as adapter 1, targets 0 and 1, next to the counting disk at adapter 0.
struct AspiWay : ImageDrives {
    FakeAspi fake{FAKE_ASPI_LIBRARY};
    Disk disk;
    // Members initialise in declaration order: insert must name the drive letters before
    // openDevice looks them up, so d and e have to stay above atD and atE.
    std::shared_ptr<cdrom::SimulatedDrive> d = insert('D', "worked", WorkedExample);
    std::shared_ptr<cdrom::SimulatedDrive> e = insert('E', "empty", {});
    std::unique_ptr<cdrom::Device> atD = cdrom::openDevice(*cdrom::driveForLetter('D'));
    std::unique_ptr<cdrom::Device> atE = cdrom::openDevice(*cdrom::driveForLetter('E'));

    AspiWay()
    {
        // Image drives sit at adapter 1, targets 0 and 1, as their addresses say.
        fake.setup({{0, 0, 0, 0, &disk}, {1, 0, 5, 'D', atD.get()}, {1, 1, 5, 'E', atE.get()}}, 2);
        // From here on, CDROM() in every test goes through a transport that loads the fake library
        // instead of a real one.
        replaceCDROM(std::make_unique<clsCDROM>(FAKE_ASPI_LIBRARY));
    }

    // Keeps only the SCSI execute requests, dropping the inquiry, support and abort requests that
    // the layer also sends through the fake.
    std::vector<FakeAspiRequest> executed() const
    {
        std::vector<FakeAspiRequest> all = fake.requests();
        std::erase_if(all, [](const FakeAspiRequest& r) { return r.command != aspi::ExecuteScsi; });
        return all;
    }
};

TEST_F(AspiWay, PassThroughWinsUnlessAspiIsForced)
{
    // Without force, pass-through is chosen whenever a drive answers it; forcing picks ASPI, and
    // the choice can go back and forth.
    EXPECT_TRUE(CDROM().ChooseInterface(false));
    EXPECT_EQ(CDROM().CurrentInterface(), SPTI);
    EXPECT_TRUE(CDROM().ChooseInterface(true));
    EXPECT_EQ(CDROM().CurrentInterface(), ASPI);
    EXPECT_TRUE(CDROM().ChooseInterface(false));
    EXPECT_EQ(CDROM().CurrentInterface(), SPTI);
}

TEST_F(AspiWay, AskingWhetherAspiWorksChangesNothing)
{
    ASSERT_TRUE(CDROM().ChooseInterface(false));
    EXPECT_TRUE(CDROM().InterfaceAvailable(ASPI));
    EXPECT_TRUE(CDROM().InterfaceAvailable(SPTI));
    EXPECT_EQ(CDROM().CurrentInterface(), SPTI);
    // Under pass-through a drive id is just the letter, and the disc id is read without a single
    // ASPI execute request.
    EXPECT_EQ(CDROM().DrvIDFromDrvChr("D:"), "D");
    EXPECT_EQ(GetCDDBDiscID("D"), "1202F003");
    EXPECT_TRUE(executed().empty());
}

TEST_F(AspiWay, AspiAloneWhenNoDriveAnswersPassThrough)
{
    // Clearing the setting removes the image drives, so pass-through has no drive to answer; a
    // real optical drive on the machine would break that premise.
    env.setEnv("BRISELA_CD_IMAGES", "");
    if (!cdrom::opticalDevices().isEmpty())
        GTEST_SKIP() << "this machine has optical drives";
    EXPECT_TRUE(CDROM().ChooseInterface(false));
    EXPECT_EQ(CDROM().CurrentInterface(), ASPI);
}

TEST_F(AspiWay, DriveIdsAreHostAdapterAndTarget)
{
    ASSERT_TRUE(CDROM().ChooseInterface(true));
    // Under ASPI a drive id is two bytes, host adapter then target; letters are accepted in either
    // case and with or without a colon or backslash.
    EXPECT_EQ(CDROM().DrvIDFromDrvChr("d:"), QByteArray("\x01\x00", 2));
    EXPECT_EQ(CDROM().DrvIDFromDrvChr("E"), QByteArray("\x01\x01", 2));
    EXPECT_EQ(CDROM().HAIDFromDrvChr("e:\\"), QByteArray("\x01\x01", 2));
    EXPECT_EQ(CDROM().DrvChrFromDrvID(QByteArray("\x01\x01", 2)), "E");
    // An adapter and target pair that no drive has, or an empty id, maps back to no letter.
    EXPECT_EQ(CDROM().DrvChrFromDrvID(QByteArray("\x01\x05", 2)), "");
    EXPECT_EQ(CDROM().DrvChrFromDrvID(QByteArray()), "");
}

TEST_F(AspiWay, ALetterThatMatchesNoAdapterGetsNoIdAndReachesNoDevice)
{
    insert('F', "unwired", WorkedExample); // a drive the layer does not know
    // F is an image drive that the fake lists under no adapter; the interface is dropped and
    // chosen again so that the layer sees F among the drives.
    CDROM().Goodbye();
    ASSERT_TRUE(CDROM().ChooseInterface(true));
    clsManager manager;
    for (const char* letter : {"Q:", "F", "1", ""}) {
        SCOPED_TRACE(letter);
        const QByteArray id = manager.DrvChr2DrvID(letter);
        EXPECT_TRUE(id.isEmpty());
        // An empty id must fail outright rather than be sent as adapter 0, target 0, where the
        // counting disk sits.
        EXPECT_FALSE(CDROM().ExecCMD(id, TestUnitReady, false, cdrom::Direction::In, {}, 5));
        EXPECT_FALSE(CmdTestUnitReady(id));
        EXPECT_EQ(GetCDDBDiscID(id), "00000000");
    }
    EXPECT_EQ(disk.commands, 0);
    EXPECT_TRUE(executed().empty());
}

TEST_F(AspiWay, CommandsReachTheSameDrivesAsPassThrough)
{
    clsManager manager;
    // Init(true) starts the manager on ASPI, so every command below goes out as an execute request
    // through the fake.
    ASSERT_TRUE(manager.Init(true));
    const QByteArray id = manager.DrvChr2DrvID("D");
    EXPECT_EQ(GetCDDBDiscID(id), "1202F003");
    // The lead-out sits at 56606 frames; less the 150-frame offset of the first track, that gives
    // 56456 as the last track's end.
    EXPECT_EQ(GetTOCTable(id).tracks[2].endLBA, 56456);
    EXPECT_FALSE(CmdTestUnitReady(manager.DrvChr2DrvID("E")));

    const std::vector<FakeAspiRequest> sent = executed();
    // Four requests: the table of contents and three readiness tests, the last of them for E.
    ASSERT_EQ(sent.size(), 4u);
    const FakeAspiRequest& toc = sent[0];
    EXPECT_EQ(toc.hostAdapter, 1);
    EXPECT_EQ(toc.target, 0);
    EXPECT_EQ(toc.flags, aspi::DataIn | aspi::EventNotify);
    EXPECT_EQ(toc.bufferLength, 804u);
    EXPECT_EQ(toc.senseLength, 14);
    // Bytes 7 and 8 of the command block hold 0x0324 = 804, the same length as the data buffer.
    EXPECT_EQ(toc.cdb, (Bytes{0x43, 0x02, 0, 0, 0, 0, 0, 0x03, 0x24, 0}));
    EXPECT_EQ(sent[1].cdb, TestUnitReady);
    EXPECT_EQ(sent[1].bufferLength, 0u);
    EXPECT_EQ(sent[3].target, 1);
    // Only three commands reach D; the fourth went to target 1, which is E.
    ASSERT_EQ(d->received().size(), 3u);
    EXPECT_EQ(d->received()[0].cdb, QByteArray::fromHex("43020000000000032400"));
}

TEST_F(AspiWay, SenseComesBackThroughTheLayer)
{
    ASSERT_TRUE(CDROM().ChooseInterface(true));
    const QByteArray id = CDROM().DrvIDFromDrvChr("D");
    for (cdrom::SenseFormat format : {cdrom::SenseFormat::Fixed, cdrom::SenseFormat::Descriptor}) {
        d->setSenseFormat(format);
        d->failNext({{2, 0x3A, 1}});
        EXPECT_FALSE(CDROM().ExecCMD(id, TestUnitReady, false, cdrom::Direction::In, {}, 5));
        // Fixed and descriptor sense must both come out as the same sense key, ASC and ASCQ.
        EXPECT_EQ((std::array{CDROM().LastSK(), CDROM().LastASC(), CDROM().LastASCQ()}), (std::array{2, 0x3A, 1}));
        EXPECT_TRUE(CDROM().ExecCMD(id, TestUnitReady, false, cdrom::Direction::In, {}, 5));
        // A command that succeeds clears the sense values left by the failure before it.
        EXPECT_EQ((std::array{CDROM().LastSK(), CDROM().LastASC(), CDROM().LastASCQ()}), (std::array{0, 0, 0}));
    }
}

TEST_F(AspiWay, APendingCommandWithLongWaitLetsEventsRun)
{
    ASSERT_TRUE(CDROM().ChooseInterface(true));
    const QByteArray id = CDROM().DrvIDFromDrvChr("D");
    // The fake holds back completion for 200 ms, well after the 20 ms timer is due.
    fake.complete(FakeAspiCompletion::Delayed, 200);
    QObject context;
    bool timerRan = false;
    QTimer::singleShot(20, &context, [&timerRan] { timerRan = true; });
    std::vector<uint8_t> reply(804);
    const Bytes readToc{0x43, 0x02, 0, 0, 0, 0, 0, 0x03, 0x24, 0};
    EXPECT_TRUE(CDROM().ExecCMD(id, readToc, true, cdrom::Direction::In, reply, 5));
    // Because the long wait dispatches events, the timer fires while the command is still pending.
    EXPECT_TRUE(timerRan);
    // The reply the fake completed late was copied into the caller's buffer.
    EXPECT_EQ(reply[3], 3);
    EXPECT_EQ(fake.aborts(), 0);
}

TEST_F(AspiWay, APendingCommandWithinItsTimeOutSucceeds)
{
    ASSERT_TRUE(CDROM().ChooseInterface(true));
    fake.complete(FakeAspiCompletion::Delayed, 50);
    QObject context; // the timer dies with the test: it is never meant to run
    bool timerRan = false;
    QTimer::singleShot(0, &context, [&timerRan] { timerRan = true; });
    // A readiness test waits only briefly, and the 50 ms delay fits inside its time-out.
    EXPECT_TRUE(CmdTestUnitReady(CDROM().DrvIDFromDrvChr("D")));
    EXPECT_FALSE(timerRan); // the short wait blocks without dispatching
    EXPECT_EQ(fake.aborts(), 0);
}

TEST_F(AspiWay, ACommandThatNeverCompletesIsAbortedAtItsTimeOut)
{
    ASSERT_TRUE(CDROM().ChooseInterface(true));
    const QByteArray id = CDROM().DrvIDFromDrvChr("D");
    d->failNext({{5, 0x24, 0}});
    // This failure leaves sense key 5, ASC 0x24, ASCQ 0 as the last sense.
    EXPECT_FALSE(CDROM().ExecCMD(id, TestUnitReady, false, cdrom::Direction::In, {}, 5));

    fake.complete(FakeAspiCompletion::Never);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(CDROM().ExecCMD(id, TestUnitReady, false, cdrom::Direction::In, {}, 1));
    // With a time-out of 1 s and a command that never completes, the call returns only after about
    // that second.
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_EQ(fake.aborts(), 1);
    EXPECT_EQ(fake.requests().back().command, aspi::AbortRequest);
    EXPECT_EQ(fake.requests().back().hostAdapter, 1);
    // The abort does not overwrite the sense values of the failure before it.
    EXPECT_EQ((std::array{CDROM().LastSK(), CDROM().LastASC(), CDROM().LastASCQ()}), (std::array{5, 0x24, 0}));
}

TEST(AspiLayer, ALibraryWithoutTheCommandEntryIsNoWay)
{
    clsCDROM cdrom(FAKE_ASPI_WITHOUT_SEND_LIBRARY);
    // A library that exports the support entry but not the command entry does not count as an ASPI
    // interface.
    EXPECT_FALSE(cdrom.InterfaceAvailable(ASPI));

    AspiLibrary library;
    try {
        library.GetASPI32SupportInfo();
        ADD_FAILURE() << "called into a library that is not loaded";
    } catch (const TolvaneError& error) {
        // Any call before load raises TolvaneError with this number, source and text.
        EXPECT_EQ(uint32_t(error.number), 0x80040000u);
        EXPECT_EQ(error.source, "clsCDECL");
        EXPECT_EQ(error.description, "DLL not loaded");
    }
    EXPECT_FALSE(library.load("libwnaspi32-not-installed.so"));
    ASSERT_TRUE(library.load(FAKE_ASPI_WITHOUT_SEND_LIBRARY));
    EXPECT_TRUE(library.exports(aspi::SupportInfoEntry));
    EXPECT_FALSE(library.exports(aspi::SendCommandEntry));
    // Only the low byte of the support answer is checked, and it is zero in this fake.
    EXPECT_EQ(library.GetASPI32SupportInfo() & 0xFF, 0u);
    aspi::Header request{};
    try {
        library.SendASPI32Command(&request);
        ADD_FAILURE() << "called an entry point the library lacks";
    } catch (const TolvaneError& error) {
        EXPECT_EQ(uint32_t(error.number), 0x80040001u);
        EXPECT_EQ(error.source, "clsCDECL");
        EXPECT_EQ(error.description, "Failed to locate function: SendASPI32Command");
    }
    // The failed lookup of one entry point leaves the library loaded and the other entry still
    // callable.
    EXPECT_EQ(library.GetASPI32SupportInfo() & 0xFF, 0u); // the layer still answers what it has
}

} // namespace
