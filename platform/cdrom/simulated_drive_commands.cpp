// The simulated drive's answers to the commands that read or change its state: READ TOC in its
// formats, mode pages, media events, the tray, speeds, sectors and the writing commands.
#include "platform/cdrom/big_endian.h"
#include "platform/cdrom/simulated_commands.h"
#include "platform/cdrom/simulated_drive.h"
#include "platform/cdrom/simulated_drive_replies.h"
#include "platform/cdrom/simulated_replies.h"
#include "platform/cdrom/simulated_sectors.h"

#include <algorithm>

namespace cdrom {
namespace {

using namespace simulated;

// The speed a drive settles on for a request: the highest it has that is not above it, else its lowest.
uint16_t settledSpeed(const std::vector<uint16_t>& speeds, uint16_t requested)
{
    // An empty speed list settles on 0.
    if (speeds.empty())
        return 0;
    // Starts at the lowest speed and climbs. With speeds {1764, 3528, 5292, 7056} and a request of
    // 6000, it rises to 5292 and skips 7056; a request of 1000 keeps 1764.
    uint16_t settled = *std::min_element(speeds.begin(), speeds.end());
    for (uint16_t speed : speeds)
        if (speed <= requested && speed > settled)
            settled = speed;
    return settled;
}

// Reads the write speed descriptors after the first 32 bytes of the capabilities page. The count
// is the word at bytes 30-31, and descriptor i holds its speed at bytes 34+4i and 35+4i.
std::vector<uint16_t> writeSpeedsOf(const QByteArray& capabilitiesPage)
{
    std::vector<uint16_t> speeds;
    // A page shorter than 32 bytes yields no speeds.
    const int count = capabilitiesPage.size() >= 32 ? uint8_t(capabilitiesPage[30]) << 8 | uint8_t(capabilitiesPage[31]) : 0;
    // Stops at the page end even when the count claims more descriptors.
    for (int i = 0; i < count && 32 + 4 * i + 3 < capabilitiesPage.size(); ++i)
        speeds.push_back(uint16_t(uint8_t(capabilitiesPage[34 + 4 * i]) << 8 | uint8_t(capabilitiesPage[35 + 4 * i])));
    return speeds;
}

// This page is shown before any MODE SELECT: 52 bytes, with byte 1 giving the 50 that follow.
QByteArray defaultWriteParameters()
{
    QByteArray page(52, '\0');
    page[0] = 0x05;
    page[1] = 50;
    page[2] = 0x01; // track at once
    page[3] = 0x04; // data track
    page[4] = 0x08; // mode 1
    return page;
}

} // namespace

PassThroughResult SimulatedDrive::answerReadToc(const PassThrough& command)
{
    const std::span<const uint8_t> cdb = command.cdb;
    // READ TOC is answered from answer's first switch, before its general disc check, so the check
    // is made here.
    if (const std::optional<Sense> sense = noDiscSense())
        return fail(*sense);
    const uint16_t allocation = uint16_t(bigEndian(cdb, 7, 2));
    // The TOC format is the low nibble of byte 2.
    switch (cdb[2] & 0x0F) {
    case 0: {
        // Bit 1 of byte 1 asks for MSF addresses and byte 6 gives the starting track. When
        // replies::toc gives nothing, the request fails with InvalidFieldInCdb.
        const std::optional<QByteArray> data = replies::toc(*image, cdb[1] & 0x02, cdb[6]);
        return data ? reply(command, *data, allocation) : fail(InvalidFieldInCdb);
    }
    case 2:
        return reply(command, replies::fullToc(*image), allocation);
    case 4: // only a recordable disc has an ATIP
        return medium.recordable ? reply(command, replies::atip(medium, *image), allocation) : fail(InvalidFieldInCdb);
    case 5:
        return medium.cdText.isEmpty() ? fail(InvalidFieldInCdb) : reply(command, replies::cdText(medium.cdText), allocation);
    default:
        return fail(InvalidFieldInCdb);
    }
}

PassThroughResult SimulatedDrive::answerModeSense(const PassThrough& command)
{
    const std::span<const uint8_t> cdb = command.cdb;
    // Page control 3, saved values, in the top two bits of byte 2 is refused; the page code is the
    // low six bits.
    if ((cdb[2] >> 6) == 3)
        return fail(SavingNotSupported);
    QByteArray capabilities = drive.capabilitiesPage;
    if (capabilities.size() > 6)
        capabilities[6] = char((capabilities[6] & ~0x02) | (lockedTray ? 0x02 : 0));
    // A writer shows the accepted page or the defaults. A reader has none, which makes page 0x05
    // invalid and drops it from the all-pages reply.
    const QByteArray writeParameters = writer() ? (writeParametersPage.isEmpty() ? defaultWriteParameters() : writeParametersPage)
                                                : QByteArray();
    std::vector<QByteArray> pages;
    switch (cdb[2] & 0x3F) {
    case 0x01: pages = {errorRecoveryPage}; break;
    case 0x05:
        if (writeParameters.isEmpty())
            return fail(InvalidFieldInCdb);
        pages = {writeParameters};
        break;
    case 0x0D: pages = {drive.cdParametersPage}; break;
    case 0x1A: pages = {drive.powerConditionPage}; break;
    case 0x2A: pages = {capabilities}; break;
    case 0x3F:
        pages = {errorRecoveryPage, writeParameters, drive.cdParametersPage, drive.powerConditionPage, capabilities};
        // Empty pages are left out of the all-pages reply rather than sent as zero-length entries.
        std::erase_if(pages, [](const QByteArray& p) { return p.isEmpty(); });
        break;
    default:
        return fail(InvalidFieldInCdb);
    }
    return reply(command, replies::modeSense(pages), bigEndian(cdb, 7, 2));
}

// Parses only the first page after the 8-byte header and the block descriptor length in bytes 6-7.
// If bytes 6-7 give 8, the page starts at 16, and a page length byte of 50 needs 68 bytes in the
// list, else ParameterListLengthError.
PassThroughResult SimulatedDrive::answerModeSelect(const PassThrough& command)
{
    // The list is limited both to the parameter list length in bytes 7-8 and to the buffer size.
    const qsizetype listLength = std::min<qsizetype>(bigEndian(command.cdb, 7, 2), qsizetype(command.data.size()));
    const QByteArray list(reinterpret_cast<const char*>(command.data.data()), listLength);
    const int at = list.size() >= 8 ? 8 + (uint8_t(list[6]) << 8 | uint8_t(list[7])) : 0;
    if (at == 0 || list.size() < at + 2 || list.size() < at + 2 + uint8_t(list[at + 1]))
        return fail(ParameterListLengthError);
    const QByteArray page = list.mid(at, 2 + uint8_t(list[at + 1]));
    switch (page[0] & 0x3F) {
    case 0x01:
        errorRecoveryPage = page;
        return done();
    case 0x05: {
        if (!writer() || page.size() < 5)
            return fail(InvalidFieldInParameterList);
        // The write type, data block type and test-write bit must together match one of the
        // profile's write modes before the page is stored whole.
        const WriteMode mode{uint8_t(page[2] & 0x0F), uint8_t(page[4] & 0x0F), bool(page[2] & 0x10)};
        if (std::find(drive.writeModes.begin(), drive.writeModes.end(), mode) == drive.writeModes.end())
            return fail(InvalidFieldInParameterList);
        writeParametersPage = page;
        return done();
    }
    case 0x0D:
        if (page.size() < 4)
            return fail(InvalidFieldInParameterList);
        // Only the low nibble of byte 3 is taken from a CD parameters page.
        drive.cdParametersPage[3] = char(page[3] & 0x0F);
        return done();
    default:
        return fail(InvalidFieldInParameterList);
    }
}

PassThroughResult SimulatedDrive::answerEventStatus(const PassThrough& command)
{
    // Only profiles with media events know this command.
    if (!drive.mediaEvents)
        return fail(InvalidOperationCode);
    if (!(command.cdb[1] & 0x01))
        return fail(InvalidFieldInCdb); // only polled notification
    // The medium counts as present only when an image is loaded and the tray is closed.
    return reply(command, replies::eventStatus(command.cdb[4], open, image && !open), bigEndian(command.cdb, 7, 2));
}

PassThroughResult SimulatedDrive::answerStartStop(const PassThrough& command)
{
    // Bits 0-1 of byte 4 choose the action: 2 ejects unless the tray is locked and 3 loads, while
    // 0 and 1 change nothing. An open tray makes every disc command fail with TrayOpen.
    const uint8_t action = command.cdb[4] & 0x03;
    if (action == 0x02) { // eject
        if (lockedTray)
            return fail(RemovalPrevented);
        open = true;
    } else if (action == 0x03) { // load
        open = false;
    }
    return done();
}

PassThroughResult SimulatedDrive::answerSetSpeed(const PassThrough& command)
{
    // Edits the profile's own page, so later MODE SENSE replies show the settled speeds. A reader
    // asked for 6000 reports 5292 at bytes 14-15.
    QByteArray& page = drive.capabilitiesPage;
    if (page.size() < 32)
        return fail(InvalidOperationCode);
    const uint16_t read = settledSpeed(drive.readSpeeds, uint16_t(bigEndian(command.cdb, 2, 2)));
    putBigEndian(page, 14, read, 2);
    if (writer()) {
        // Write speeds come from the page's own descriptors, not from readSpeeds, and are stored
        // at bytes 20-21 and 28-29.
        const uint16_t write = settledSpeed(writeSpeedsOf(page), uint16_t(bigEndian(command.cdb, 4, 2)));
        putBigEndian(page, 20, write, 2);
        putBigEndian(page, 28, write, 2);
        page[27] = char(command.cdb[1] & 0x03); // rotation control
    }
    return done();
}

PassThroughResult SimulatedDrive::answerReadCd(const PassThrough& command, int32_t lba, int blocks, uint8_t flags,
                                               uint8_t subChannel)
{
    if (subChannel != 0)
        return fail(InvalidFieldInCdb); // no sub-channel data is offered
    // Nothing beyond what the caller's buffer can take is read from the image.
    blocks = std::min<int>(blocks, int(command.data.size() / 12) + 1);
    const std::optional<QByteArray> raw = rawSectors(cue, *image, lba, blocks);
    // When rawSectors gives nothing, the read fails with BlockOutOfRange.
    if (!raw)
        return fail(BlockOutOfRange);
    QByteArray data;
    for (int i = 0; i < blocks; ++i)
        data += readCdFields(raw->mid(qsizetype(i) * RawSectorBytes, RawSectorBytes), audioBlock(*image, lba + i), flags);
    // The allocation is the data's own size, so only the caller's buffer limits the copy.
    return reply(command, data, data.size());
}

PassThroughResult SimulatedDrive::answerRead10(const PassThrough& command)
{
    const int32_t lba = int32_t(bigEndian(command.cdb, 2, 4));
    // Capped at one more block than the whole 2048-byte sectors the buffer holds, so a 4096-byte
    // buffer reads at most 3; reply then cuts the data to the buffer.
    const int blocks = std::min<int>(int(bigEndian(command.cdb, 7, 2)), int(command.data.size() / 2048) + 1);
    const std::optional<QByteArray> raw = rawSectors(cue, *image, lba, blocks);
    if (!raw)
        return fail(BlockOutOfRange);
    QByteArray data;
    for (int i = 0; i < blocks; ++i) {
        const std::optional<QByteArray> user = userData2048(raw->mid(qsizetype(i) * RawSectorBytes, RawSectorBytes));
        // One sector without 2048 user bytes fails the whole command, and nothing read before it
        // is returned.
        if (!user)
            return fail(IllegalModeForTrack);
        data += *user;
    }
    return reply(command, data, data.size());
}

PassThroughResult SimulatedDrive::answerWriting(const PassThrough& command)
{
    // Readers know none of the writing commands. On a writer, SYNCHRONIZE CACHE succeeds even
    // without recordable media.
    if (!writer())
        return fail(InvalidOperationCode);
    const uint8_t operation = command.cdb[0];
    if (operation == opcode::SynchronizeCache)
        return done();
    const bool blank = operation == opcode::Blank;
    // BLANK additionally needs rewritable media.
    if (!medium.recordable || (blank && !medium.rewritable))
        return fail(CannotWriteMedium);
    // The image stands for what is on the disc: what is written changes nothing of it.
    return done();
}

} // namespace cdrom
