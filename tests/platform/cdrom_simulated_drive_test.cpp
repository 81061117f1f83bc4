/*
 * Tests SimulatedDrive, which answers SCSI command blocks for a CD image as a drive would. Each
 * test builds a command, runs it through execute into a buffer, then checks the bytes, status and
 * sense that come back. The fixture's drive reads a three-track image. Other tests set a writer
 * profile and medium, queue failures, or swap the image underneath to see media changes. Devices
 * opened on an image entry share one drive, and decodeSense and encodeSense convert sense data to
 * and from key, ASC and ASCQ in both formats.
 */
#include "platform/cdrom/devices.h"
#include "platform/cdrom/cue_sheet_check.h"
#include "platform/cdrom/simulated_drive.h"
#include "platform/cdrom/simulated_sectors.h"
#include "tests/support/disc_image.h"
#include "tests/support/temp_environment.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;

// One command's outcome: the pass-through result and the buffer as the drive left it.
struct Answer {
    cdrom::PassThroughResult result;
    Bytes buffer;
    cdrom::Sense sense() const { return cdrom::decodeSense(result.sense); }
};

// Runs one command with a buffer of the given size, filled with 0xEE beforehand.
Answer run(cdrom::SimulatedDrive& drive, const Bytes& cdb, std::size_t bufferSize = 0, unsigned timeout = 5)
{
    // Any byte still 0xEE afterwards was not transferred, which shows where the drive stopped
    // writing.
    Answer answer{{}, Bytes(bufferSize, 0xEE)};
    answer.result = drive.execute({cdb, cdrom::Direction::In, answer.buffer, timeout});
    return answer;
}

Bytes readToc(uint8_t format, bool msf, uint8_t track, uint16_t allocation)
{
    // READ TOC: the MSF flag is 0x02 in byte 1, the format is in byte 2, the starting track in
    // byte 6 and the allocation length big-endian in bytes 7 and 8.
    return {0x43, uint8_t(msf ? 2 : 0), format, 0, 0, 0, track, uint8_t(allocation >> 8), uint8_t(allocation), 0};
}

Bytes modeSense(uint8_t pageByte, uint16_t allocation)
{
    // MODE SENSE (10) with 0x08 in byte 1; the page byte holds the page code and, in its top two
    // bits, which values are asked for.
    return {0x5A, 0x08, pageByte, 0, 0, 0, 0, uint8_t(allocation >> 8), uint8_t(allocation), 0};
}

Bytes prefix(const Bytes& b, std::size_t n)
{
    // Clamps n to the buffer's size, so a short buffer gives a short prefix.
    return Bytes(b.begin(), b.begin() + std::ptrdiff_t(std::min(n, b.size())));
}

constexpr cdrom::Sense NoSense{0, 0, 0};
constexpr cdrom::Sense NoMedium{2, 0x3A, 0};
constexpr cdrom::Sense InvalidField{5, 0x24, 0};

struct SimulatedDriveTest : ::testing::Test {
    TempEnvironment env;
    // Tracks at 00:02:00, 04:10:30 and 09:00:12, lead-out at 12:34:56.
    QString example = makeDiscImage(env.root(), "example", {{18630, 21732, 16094}, 0, 1, true});
    // The tracks are 18630, 21732 and 16094 frames long, so they start at LBA 0, 18630 and 40362,
    // and the lead-out is at 56456.
    cdrom::SimulatedDrive drive{example};
};

TEST_F(SimulatedDriveTest, TableOfContentsInMsfAndLbaAddresses)
{
    const Answer msf = run(drive, readToc(0, true, 0, 804), 804);
    ASSERT_TRUE(msf.result.good());
    // Data length 0x22 = 34 is two bytes of track numbers plus four 8-byte descriptors, with the
    // lead-out 0xAA last. MSF adds 150 frames: track 2 is 18780 frames, which is 250 s and 30
    // frames, or 04:10:30, and the lead-out is 56606 frames, or 12:34:56. Byte 36 keeps its fill.
    EXPECT_EQ(prefix(msf.buffer, 37), (Bytes{0x00, 0x22, 0x01, 0x03,
                                             0x00, 0x10, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00,
                                             0x00, 0x10, 0x02, 0x00, 0x00, 0x04, 0x0A, 0x1E,
                                             0x00, 0x10, 0x03, 0x00, 0x00, 0x09, 0x00, 0x0C,
                                             0x00, 0x10, 0xAA, 0x00, 0x00, 0x0C, 0x22, 0x38,
                                             0xEE}));

    const Answer lba = run(drive, readToc(0, false, 0, 804), 804);
    // In LBA form the same starts are plain big-endian numbers: 0x48C6 = 18630, 0x9DAA = 40362,
    // 0xDC88 = 56456.
    EXPECT_EQ(prefix(lba.buffer, 36), (Bytes{0x00, 0x22, 0x01, 0x03,
                                             0x00, 0x10, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
                                             0x00, 0x10, 0x02, 0x00, 0x00, 0x00, 0x48, 0xC6,
                                             0x00, 0x10, 0x03, 0x00, 0x00, 0x00, 0x9D, 0xAA,
                                             0x00, 0x10, 0xAA, 0x00, 0x00, 0x00, 0xDC, 0x88}));
}

TEST_F(SimulatedDriveTest, StartingTrackSelectsTheDescriptors)
{
    const Answer fromTwo = run(drive, readToc(0, true, 2, 804), 804);
    // Starting at track 2 leaves three descriptors, 3 × 8 + 2 = 0x1A; the first is track 2, and
    // the third, at byte 22, is the lead-out.
    EXPECT_EQ(prefix(fromTwo.buffer, 6), (Bytes{0x00, 0x1A, 0x01, 0x03, 0x00, 0x10}));
    EXPECT_EQ(fromTwo.buffer[6], 0x02);
    EXPECT_EQ(fromTwo.buffer[22], 0xAA);

    // Asking from the lead-out gives only its descriptor, length 0x0A.
    const Answer leadOut = run(drive, readToc(0, true, 0xAA, 804), 804);
    EXPECT_EQ(prefix(leadOut.buffer, 13), (Bytes{0x00, 0x0A, 0x01, 0x03, 0x00, 0x10, 0xAA, 0x00, 0x00, 0x0C, 0x22, 0x38, 0xEE}));

    // There is no track 4: the command fails with CHECK CONDITION and invalid field, and nothing
    // is written.
    const Answer pastTheEnd = run(drive, readToc(0, true, 4, 804), 804);
    EXPECT_FALSE(pastTheEnd.result.good());
    EXPECT_EQ(pastTheEnd.result.scsiStatus, 2);
    EXPECT_EQ(pastTheEnd.sense(), InvalidField);
    EXPECT_EQ(pastTheEnd.buffer, Bytes(804, 0xEE));
}

TEST_F(SimulatedDriveTest, TransferStopsAtTheAllocationLengthAndAtTheBuffer)
{
    // An allocation of 12 limits the transfer to 12 bytes, although the buffer holds 64.
    const Answer shortAllocation = run(drive, readToc(0, true, 0, 12), 64);
    EXPECT_TRUE(shortAllocation.result.good());
    EXPECT_EQ(prefix(shortAllocation.buffer, 13),
              (Bytes{0x00, 0x22, 0x01, 0x03, 0x00, 0x10, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0xEE}));

    // The allocation length claims more room than the buffer has: only the buffer is written.
    const Answer smallBuffer = run(drive, readToc(0, true, 0, 804), 6);
    EXPECT_TRUE(smallBuffer.result.good());
    EXPECT_EQ(smallBuffer.buffer, (Bytes{0x00, 0x22, 0x01, 0x03, 0x00, 0x10}));
}

TEST_F(SimulatedDriveTest, FullTableListsTheSessionPointsThenTheTracks)
{
    const Answer full = run(drive, readToc(2, true, 1, 2819), 2819);
    ASSERT_TRUE(full.result.good());
    // Format 2 lists six 11-byte descriptors (A0, A1, A2 and the three tracks), so the data length
    // is 2 + 66 = 68, and the first and last session are both 1.
    EXPECT_EQ(prefix(full.buffer, 4), (Bytes{0x00, 2 + 6 * 11, 0x01, 0x01}));
    const auto point = [&](int i) { return Bytes(full.buffer.begin() + 4 + 11 * i, full.buffer.begin() + 15 + 11 * i); };
    // A0 gives the first track (1) and A1 the last (3) in the minute byte, and A2 gives the
    // lead-out as 12:34:56. Every start is binary minute, second and frame, not BCD.
    EXPECT_EQ(point(0), (Bytes{1, 0x10, 0, 0xA0, 0, 0, 0, 0, 1, 0x00, 0}));
    EXPECT_EQ(point(1), (Bytes{1, 0x10, 0, 0xA1, 0, 0, 0, 0, 3, 0, 0}));
    EXPECT_EQ(point(2), (Bytes{1, 0x10, 0, 0xA2, 0, 0, 0, 0, 12, 34, 56}));
    EXPECT_EQ(point(3), (Bytes{1, 0x10, 0, 0x01, 0, 0, 0, 0, 0, 2, 0}));
    EXPECT_EQ(point(5), (Bytes{1, 0x10, 0, 0x03, 0, 0, 0, 0, 9, 0, 12}));
    // 4 + 66 = 70 is the first byte past the response, still holding the fill.
    EXPECT_EQ(full.buffer[70], 0xEE);
}

TEST_F(SimulatedDriveTest, AtipAndCdTextAreRefusedForAPressedDisc)
{
    // Formats 4 and 5 ask for ATIP and CD-Text; the fixture's disc is pressed, so both give
    // invalid field.
    for (uint8_t format : {uint8_t(4), uint8_t(5)}) {
        const Answer answer = run(drive, readToc(format, true, 0, 28), 28);
        EXPECT_FALSE(answer.result.good()) << int(format);
        EXPECT_EQ(answer.sense(), InvalidField) << int(format);
    }
}

TEST_F(SimulatedDriveTest, DataTrackLastAndAFirstTrackOtherThanOne)
{
    // Audio tracks of 300 and 450 frames numbered from 2, then a 600-frame data track.
    cdrom::SimulatedDrive extra(makeDiscImage(env.root(), "extra", {{300, 450}, 600, 2, true}));
    const Answer toc = run(extra, readToc(0, true, 0, 804), 804);
    ASSERT_TRUE(toc.result.good());
    EXPECT_EQ(prefix(toc.buffer, 4), (Bytes{0x00, 0x22, 0x02, 0x04}));
    const auto descriptor = [&](int i) { return prefix(Bytes(toc.buffer.begin() + 4 + 8 * i, toc.buffer.end()), 8); };
    EXPECT_EQ(descriptor(0), (Bytes{0, 0x10, 2, 0, 0, 0, 2, 0}));
    EXPECT_EQ(descriptor(1), (Bytes{0, 0x10, 3, 0, 0, 0, 6, 0}));
    // Starts 0, 300 and 750 plus 150 frames give 00:02:00, 00:06:00 and 00:12:00. The data track's
    // control makes 0x14, and the lead-out, at 1350 + 150 frames = 00:20:00, carries the same.
    EXPECT_EQ(descriptor(2), (Bytes{0, 0x14, 4, 0, 0, 0, 12, 0}));
    EXPECT_EQ(descriptor(3), (Bytes{0, 0x14, 0xAA, 0, 0, 0, 20, 0}));
}

TEST_F(SimulatedDriveTest, InquiryDescribesAReadOnlyCdDrive)
{
    const Answer inquiry = run(drive, {0x12, 0, 0, 0, 56, 0}, 57);
    ASSERT_TRUE(inquiry.result.good());
    // Additional length 31 makes a 36-byte answer, so byte 36 keeps its fill although 56 bytes
    // were allowed; vendor, product and revision fill bytes 8 to 35.
    EXPECT_EQ(prefix(inquiry.buffer, 5), (Bytes{0x05, 0x80, 0x05, 0x02, 31}));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(inquiry.buffer.data() + 8), 28),
              QByteArray("BRISELA IMAGE CD-ROM    1.0 "));
    EXPECT_EQ(inquiry.buffer[36], 0xEE);

    // Byte 1 set asks for a vital product data page, which the drive does not offer.
    const Answer vitalProductData = run(drive, {0x12, 1, 0x80, 0, 56, 0}, 56);
    EXPECT_EQ(vitalProductData.sense(), InvalidField);
}

TEST_F(SimulatedDriveTest, ModeSenseAnswersItsPages)
{
    struct Case {
        uint8_t pageByte;
        std::size_t total;
        uint8_t firstPage;
    };
    // Each case gives the page byte, the response length including its 8-byte header, and the
    // first page code. 0x3F asks for all pages: 68 bytes starting at page 0x01. 0x80 on a page
    // asks for default values, which come back with the same page and length.
    for (const Case& c : {Case{0x2A, 40, 0x2A}, Case{0x0D, 16, 0x0D}, Case{0x1A, 20, 0x1A}, Case{0x01, 16, 0x01},
                          Case{0x3F, 68, 0x01},
                          Case{0x80 | 0x2A, 40, 0x2A}}) {
        SCOPED_TRACE(int(c.pageByte));
        const Answer answer = run(drive, modeSense(c.pageByte, 512), 512);
        ASSERT_TRUE(answer.result.good());
        // The header's data length leaves out its own two bytes, hence total - 2.
        EXPECT_EQ(prefix(answer.buffer, 8), (Bytes{0, uint8_t(c.total - 2), 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(answer.buffer[8], c.firstPage);
        EXPECT_EQ(answer.buffer[c.total], 0xEE);
    }
    const Answer capabilities = run(drive, modeSense(0x2A, 40), 40);
    EXPECT_EQ(prefix(Bytes(capabilities.buffer.begin() + 8, capabilities.buffer.end()), 16),
              (Bytes{0x2A, 30, 0x03, 0x00, 0x71, 0x73, 0x21, 0x00, 0x1B, 0x90, 0x01, 0x00, 0x02, 0x00, 0x1B, 0x90}));
    const Answer cdPage = run(drive, modeSense(0x0D, 16), 16);
    EXPECT_EQ(prefix(Bytes(cdPage.buffer.begin() + 8, cdPage.buffer.end()), 8), (Bytes{0x0D, 6, 0, 0x0A, 0, 60, 0, 75}));

    EXPECT_EQ(run(drive, modeSense(0x05, 512), 512).sense(), InvalidField);
    // 0xC0 on the page byte asks for saved values, which the drive refuses with a sense of its own
    // rather than invalid field.
    EXPECT_EQ(run(drive, modeSense(0xC0 | 0x2A, 512), 512).sense(), (cdrom::Sense{5, 0x39, 0}));
}

TEST_F(SimulatedDriveTest, CommandsItDoesNotKnowAreRefused)
{
    // READ (12) is not handled: the drive gives CHECK CONDITION and an illegal-request sense, and
    // writes no bytes.
    const Answer read12 = run(drive, {0xA8, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}, 2048);
    EXPECT_EQ(read12.result.scsiStatus, 2);
    EXPECT_EQ(read12.sense(), (cdrom::Sense{5, 0x20, 0}));
    EXPECT_EQ(read12.buffer, Bytes(2048, 0xEE));
}

TEST_F(SimulatedDriveTest, SectorsComeFromTheImage)
{
    // One 75-frame audio track, then a 150-frame data track at LBA 75 to 224.
    const QString mixed = makeDiscImage(env.root(), "mixed", {{75}, 150, 1, false});
    cdrom::SimulatedDrive withData(mixed);
    QFile bin(cdrom::imageBinPath(mixed));
    ASSERT_TRUE(bin.open(QIODevice::ReadOnly));
    const QByteArray image = bin.readAll();
    const auto bytes = [](const Bytes& b) { return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size())); };

    // READ CD byte 9 picks the parts of each sector. 0xF8 brings all 2352 bytes of LBA 80; 0x10
    // brings only the 2048 user bytes after the 16-byte sync and header.
    const Answer raw = run(withData, {0xBE, 0, 0, 0, 0, 80, 0, 0, 1, 0xF8, 0, 0}, 2352);
    ASSERT_TRUE(raw.result.good());
    EXPECT_EQ(bytes(raw.buffer), image.mid(80 * 2352, 2352));
    const Answer user = run(withData, {0xBE, 0, 0, 0, 0, 80, 0, 0, 2, 0x10, 0, 0}, 4096);
    EXPECT_EQ(bytes(user.buffer), image.mid(80 * 2352 + 16, 2048) + image.mid(81 * 2352 + 16, 2048));
    // For an audio sector, the same 0x10 request still returns all 2352 bytes.
    const Answer audio = run(withData, {0xBE, 0, 0, 0, 0, 10, 0, 0, 1, 0x10, 0, 0}, 2352);
    EXPECT_EQ(bytes(audio.buffer), image.mid(10 * 2352, 2352)) << "an audio sector comes whole";
    const Answer read10 = run(withData, {0x28, 0, 0, 0, 0, 80, 0, 0, 1, 0}, 2048);
    EXPECT_EQ(bytes(read10.buffer), image.mid(80 * 2352 + 16, 2048));

    // READ (10) on an audio LBA, READ CD at 225 (the first frame past the disc) and a non-zero
    // sub-channel byte are each refused with their own sense.
    EXPECT_EQ(run(withData, {0x28, 0, 0, 0, 0, 10, 0, 0, 1, 0}, 2048).sense(), (cdrom::Sense{5, 0x64, 0}));
    EXPECT_EQ(run(withData, {0xBE, 0, 0, 0, 0, 225, 0, 0, 1, 0xF8, 0, 0}, 2352).sense(), (cdrom::Sense{5, 0x21, 0}));
    EXPECT_EQ(run(withData, {0xBE, 0, 0, 0, 0, 80, 0, 0, 1, 0xF8, 1, 0}, 2352).sense(), InvalidField)
        << "no sub-channel data";
}

TEST_F(SimulatedDriveTest, WriterFeaturesTrayAndBuffer)
{
    // The drive becomes a writer holding a recordable CD whose ATIP starts with 97, 24 and 5.
    drive.setProfile(cdrom::writerProfile());
    drive.setMedium(cdrom::recordableCd({97, 24, 5}, false));
    // GET CONFIGURATION with byte 1 = 2 returns only the feature asked for, 0x2F, after an 8-byte
    // header whose current profile is 0x0009.
    const Answer one = run(drive, {0x46, 2, 0, 0x2F, 0, 0, 0, 0, 16, 0}, 16);
    EXPECT_EQ(prefix(one.buffer, 16), (Bytes{0, 0, 0, 12, 0, 0, 0, 0x09, 0, 0x2F, 0x01, 4, 0x46, 0, 0, 0}));
    const Answer fromCdRead = run(drive, {0x46, 0, 0, 0x1E, 0, 0, 0, 0, 64, 0}, 64);
    // With byte 1 = 0, every feature from 0x1E up comes back: five 8-byte descriptors after the
    // header.
    EXPECT_EQ(prefix(fromCdRead.buffer, 4), (Bytes{0, 0, 0, 4 + 5 * 8})) << "every feature from 0x1E on";
    EXPECT_EQ(prefix(run(drive, {0x46, 2, 0, 0x3B, 0, 0, 0, 0, 16, 0}, 16).buffer, 4), (Bytes{0, 0, 0, 4}))
        << "a feature it lacks";

    const Bytes mediaEvent{0x4A, 1, 0, 0, 0x10, 0, 0, 0, 8, 0};
    // Byte 5 reads 0x02 while the disc is in; after the tray opens it reads 0x01.
    EXPECT_EQ(run(drive, mediaEvent, 8).buffer, (Bytes{0, 6, 0x04, 0x10, 0, 0x02, 0, 0}));
    EXPECT_TRUE(run(drive, {0x1E, 0, 0, 0, 1, 0}).result.good());
    // Ejecting (byte 4 = 2) after preventing removal (byte 4 = 1) is refused. Once removal is
    // allowed the eject succeeds, the drive reports no medium with the tray open, and byte 4 = 3
    // loads it again.
    EXPECT_EQ(run(drive, {0x1B, 0, 0, 0, 2, 0}).sense(), (cdrom::Sense{5, 0x53, 2})) << "locked in";
    EXPECT_TRUE(run(drive, {0x1E, 0, 0, 0, 0, 0}).result.good());
    EXPECT_TRUE(run(drive, {0x1B, 0, 0, 0, 2, 0}).result.good());
    EXPECT_EQ(run(drive, mediaEvent, 8).buffer[5], 0x01) << "tray open, no medium";
    EXPECT_EQ(run(drive, {0, 0, 0, 0, 0, 0}).sense(), (cdrom::Sense{2, 0x3A, 2}));
    EXPECT_TRUE(run(drive, {0x1B, 0, 0, 0, 3, 0}).result.good());

    drive.setBufferBlank(1024);
    // READ BUFFER CAPACITY reports a buffer of 0x00200000 bytes with the 1024 blank bytes just
    // set.
    EXPECT_EQ(run(drive, {0x5C, 0, 0, 0, 0, 0, 0, 0, 12, 0}, 12).buffer,
              (Bytes{0, 10, 0, 0, 0x00, 0x20, 0x00, 0x00, 0, 0, 0x04, 0}));
    EXPECT_TRUE(run(drive, {0xBB, 0, 0x1F, 0x40, 0x0B, 0xB8, 0, 0, 0, 0, 0, 0}).result.good()); // 8000, 3000
    const Answer speeds = run(drive, modeSense(0x2A, 64), 64);
    // The current read speed, 0x1B90 = 7056, is the largest the drive offers that is not above the
    // 8000 asked; the current write speed reads 0x0B06 = 2822, below the 3000 asked.
    EXPECT_EQ(prefix(Bytes(speeds.buffer.begin() + 8 + 14, speeds.buffer.end()), 2), (Bytes{0x1B, 0x90}))
        << "the fastest read speed not above the request";
    EXPECT_EQ(prefix(Bytes(speeds.buffer.begin() + 8 + 28, speeds.buffer.end()), 2), (Bytes{0x0B, 0x06}));

    const Answer atip = run(drive, readToc(4, true, 0, 28), 28);
    // The ATIP bytes start with the three numbers the medium was made with.
    EXPECT_EQ(prefix(Bytes(atip.buffer.begin() + 8, atip.buffer.end()), 7), (Bytes{97, 24, 5, 0, 79, 59, 74}));
    // The false given to recordableCd leaves bit 0x40 of byte 6 clear.
    EXPECT_EQ(atip.buffer[6] & 0x40, 0) << "a CD-R";
}

TEST(CdTextPacks, EachPackCarriesItsTrackPositionAndCrc)
{
    // Each pack is 18 bytes: type, track, sequence number, character position, 12 text bytes and a
    // two-byte CRC.
    const QByteArray packs = cdrom::cdTextPacks("Album Title!", "P", {"T1"});
    ASSERT_EQ(packs.size() % 18, 0);
    // The album's 12 letters fill the first title pack; its zero and the track's title follow.
    EXPECT_EQ(packs.left(16), QByteArray("\x80\x00\x00\x00" "Album Title!", 16));
    // Byte 3 holds 0x0c, the 12 characters of the album title already sent; the text starts with
    // that title's closing zero, then T1.
    EXPECT_EQ(packs.mid(18, 16), QByteArray("\x80\x00\x01\x0c" "\0T1\0\0\0\0\0\0\0\0\0", 16));
    // The third pack, sequence 2, starts the performer strings with type 0x81.
    EXPECT_EQ(packs.mid(36, 4), QByteArray("\x81\x00\x02\x00", 4));
    // CRC-16 (CCITT) of the pack's first 16 bytes, inverted.
    for (qsizetype at = 0; at < packs.size(); at += 18) {
        // The CRC starts at 0 and shifts each byte in with the 0x1021 polynomial, most significant
        // bit first.
        uint16_t crc = 0;
        for (int i = 0; i < 16; ++i) {
            crc ^= uint16_t(uint8_t(packs[at + i]) << 8);
            for (int bit = 0; bit < 8; ++bit)
                crc = crc & 0x8000 ? uint16_t(crc << 1 ^ 0x1021) : uint16_t(crc << 1);
        }
        // Bytes 16 and 17 hold the inverted CRC, high byte first.
        EXPECT_EQ(uint16_t(uint8_t(packs[at + 16]) << 8 | uint8_t(packs[at + 17])), uint16_t(~crc)) << at;
    }
}

TEST_F(SimulatedDriveTest, MissingImageIsAnEmptyDriveAndANewImageAChangedDisc)
{
    const QString later = env.root() + "/later.cue";
    // No file is at this path yet: TEST UNIT READY and READ TOC report no medium, while INQUIRY
    // and MODE SENSE still answer.
    cdrom::SimulatedDrive empty(later);
    EXPECT_EQ(run(empty, {0, 0, 0, 0, 0, 0}).sense(), NoMedium);
    EXPECT_EQ(run(empty, readToc(0, true, 0, 804), 804).sense(), NoMedium);
    EXPECT_TRUE(run(empty, {0x12, 0, 0, 0, 36, 0}, 36).result.good());
    EXPECT_TRUE(run(empty, modeSense(0x2A, 40), 40).result.good());

    makeDiscImage(env.root(), "later", {{300}, 0, 1, true});
    const Answer first = run(empty, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(first.result.scsiStatus, 2);
    // Once an image appears, the first command gets a UNIT ATTENTION for the media change, only
    // once; the next command succeeds and the table shows one track.
    EXPECT_EQ(first.sense(), (cdrom::Sense{6, 0x28, 0}));
    EXPECT_TRUE(run(empty, {0, 0, 0, 0, 0, 0}).result.good());
    EXPECT_EQ(run(empty, readToc(0, true, 0, 804), 804).buffer[3], 1);

    // Rewriting the image with two tracks counts as a new disc: READ TOC first gets the attention,
    // then shows last track 2.
    makeDiscImage(env.root(), "later", {{300, 300}, 0, 1, true});
    EXPECT_EQ(run(empty, readToc(0, true, 0, 804), 804).sense(), (cdrom::Sense{6, 0x28, 0}));
    EXPECT_EQ(run(empty, readToc(0, true, 0, 804), 804).buffer[3], 2);

    // Removing the cue sheet empties the drive again.
    QFile::remove(later);
    EXPECT_EQ(run(empty, {0, 0, 0, 0, 0, 0}).sense(), NoMedium);
}

TEST_F(SimulatedDriveTest, InjectedFailuresComeInOrderAndSpareInquiry)
{
    // failNext queues senses that are returned one per command, in the order given. INQUIRY
    // neither fails nor takes one from the queue, and once the queue is empty commands succeed
    // with no sense.
    drive.failNext({{2, 4, 1}, {6, 0x28, 0}});
    EXPECT_TRUE(run(drive, {0x12, 0, 0, 0, 36, 0}, 36).result.good());
    EXPECT_EQ(run(drive, {0, 0, 0, 0, 0, 0}).sense(), (cdrom::Sense{2, 4, 1}));
    EXPECT_EQ(run(drive, readToc(0, true, 0, 804), 804).sense(), (cdrom::Sense{6, 0x28, 0}));
    const Answer ready = run(drive, {0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(ready.result.good());
    EXPECT_EQ(ready.sense(), NoSense);
}

TEST_F(SimulatedDriveTest, SenseComesInTheFormatTheDriveWasSetTo)
{
    drive.failNext({{2, 0x3A, 2}, {2, 0x3A, 2}});
    const Answer fixed = run(drive, {0, 0, 0, 0, 0, 0});
    // Fixed format puts response code 0x70 first, the key in byte 2, additional length 10 and ASC
    // and ASCQ in bytes 12 and 13. After setSenseFormat, descriptor format puts 0x72 first, then
    // key, ASC and ASCQ in bytes 1 to 3.
    EXPECT_EQ(prefix(Bytes(fixed.result.sense.begin(), fixed.result.sense.end()), 14),
              (Bytes{0x70, 0, 2, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0x3A, 2}));
    drive.setSenseFormat(cdrom::SenseFormat::Descriptor);
    const Answer descriptor = run(drive, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(prefix(Bytes(descriptor.result.sense.begin(), descriptor.result.sense.end()), 8),
              (Bytes{0x72, 2, 0x3A, 2, 0, 0, 0, 0}));
}

TEST_F(SimulatedDriveTest, EveryCommandBlockIsRecorded)
{
    run(drive, {0, 0, 0, 0, 0, 0}, 0, 10);
    run(drive, readToc(0, true, 0, 804), 804, 5);
    run(drive, {0x12, 0, 0, 0, 56, 0}, 57, 5);
    // A two-byte block with no buffer is recorded as given, even though it is no complete command.
    run(drive, {0xBE, 1}, 0, 40);
    const auto& received = drive.received();
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[0].cdb, QByteArray(6, '\0'));
    EXPECT_EQ(received[0].bufferLength, 0);
    EXPECT_EQ(received[0].timeoutSeconds, 10u);
    // The READ TOC block is recorded byte for byte: MSF 0x02 and allocation 0x0324 = 804.
    EXPECT_EQ(received[1].cdb, QByteArray::fromHex("43020000000000032400"));
    EXPECT_EQ(received[1].bufferLength, 804);
    EXPECT_EQ(received[1].direction, cdrom::Direction::In);
    EXPECT_EQ(received[2].cdb, QByteArray::fromHex("120000003800"));
    EXPECT_EQ(received[2].bufferLength, 57);
    EXPECT_EQ(received[3].cdb, QByteArray::fromHex("BE01"));
    EXPECT_EQ(received[3].timeoutSeconds, 40u);
    drive.clearReceived();
    EXPECT_TRUE(drive.received().empty());
}

TEST_F(SimulatedDriveTest, AllHandlesOnAnImageReachOneDrive)
{
    const cdrom::DriveEntry entry{'E', example, true, 9};
    // simulatedDrive returns the shared drive for this image path. Both handles opened from the
    // image entry reach it, so it counts two opens and records both commands.
    const std::shared_ptr<cdrom::SimulatedDrive> shared = cdrom::simulatedDrive(example);
    const std::unique_ptr<cdrom::Device> first = cdrom::openDevice(entry);
    const std::unique_ptr<cdrom::Device> second = cdrom::openDevice(entry);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(shared->handlesOpened(), 2);

    const Bytes testUnitReady(6, 0);
    EXPECT_TRUE(first->execute({testUnitReady, cdrom::Direction::In, {}, 5}).good());
    EXPECT_TRUE(second->execute({testUnitReady, cdrom::Direction::In, {}, 5}).good());
    EXPECT_EQ(shared->received().size(), 2u);

    // Position 9 gives port 2, target 1; position 0 gives port 1, target 0.
    const std::optional<cdrom::ScsiAddress> address = first->address();
    ASSERT_TRUE(address);
    EXPECT_EQ(address->port, 2);
    EXPECT_EQ(address->target, 1);
    EXPECT_EQ(cdrom::imageDriveAddress(0).port, 1);
    EXPECT_EQ(cdrom::imageDriveAddress(0).target, 0);
}

TEST(PassThroughDevice, ANodeThatIsNoScsiDeviceOpensButCarriesNoCommand)
{
    TempEnvironment env;
    const QString node = writeFile(env.root() + "/sr0", "not a drive");
    // A plain file readable by its owner still opens as a pass-through device, but a command
    // through it is not delivered and the device has no SCSI address.
    QFile::setPermissions(node, QFile::ReadOwner);
    const std::unique_ptr<cdrom::Device> device = cdrom::openPassThroughDevice(node);
    ASSERT_TRUE(device);
    const Bytes testUnitReady(6, 0);
    const cdrom::PassThroughResult result = device->execute({testUnitReady, cdrom::Direction::In, {}, 5});
    EXPECT_FALSE(result.delivered);
    EXPECT_FALSE(result.good());
    EXPECT_FALSE(device->address());

    // A missing node opens no device, whether asked for directly or through a drive entry that is
    // not an image.
    EXPECT_FALSE(cdrom::openPassThroughDevice(env.root() + "/sr9"));
    EXPECT_FALSE(cdrom::openDevice({'D', env.root() + "/sr9", false, 0}));
}

TEST(SenseData, BothFormatsCarryTheSameValues)
{
    struct Case {
        Bytes data;
        cdrom::Sense expected;
    };
    // Fixed forms (0x70, 0x71) keep the key in the low four bits of byte 2 and ASC and ASCQ in
    // bytes 12 and 13, so 0x36 gives key 6. Descriptor forms (0x72, 0x73) keep them in bytes 1 to
    // 3. Missing bytes read as 0; 0x7F, all zeros or no data decode to nothing.
    const std::vector<Case> cases = {
        {{0x70, 0, 0x02, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0x3A, 0x01}, {2, 0x3A, 1}},
        {{0xF0, 0, 0x36, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0x28, 0x00}, {6, 0x28, 0}}, // valid bit, flags in byte 2
        {{0x71, 0, 0x03, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0x0C, 0x00}, {3, 0x0C, 0}}, // deferred error
        {{0x72, 0x02, 0x04, 0x01, 0, 0, 0, 0}, {2, 4, 1}},
        {{0x73, 0x05, 0x24, 0x00}, {5, 0x24, 0}},
        {{0x70, 0, 0x05}, {5, 0, 0}},            // cut short: what is missing reads as 0
        {{0x7F, 0, 0x05, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0x24, 0}, {0, 0, 0}}, // vendor format
        {{0, 0, 0, 0}, {0, 0, 0}},
        {{}, {0, 0, 0}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cdrom::decodeSense(cases[i].data), cases[i].expected) << i;

    // Encoding and then decoding must give back the same key, ASC and ASCQ in either format.
    for (cdrom::SenseFormat format : {cdrom::SenseFormat::Fixed, cdrom::SenseFormat::Descriptor}) {
        const cdrom::Sense sense{0x0B, 0x47, 0x03};
        EXPECT_EQ(cdrom::decodeSense(cdrom::encodeSense(sense, format)), sense);
    }
}

} // namespace
