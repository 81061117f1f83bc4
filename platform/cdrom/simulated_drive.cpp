/*
 * Simulates an optical drive whose disc is a cue sheet image, and turns each pass-through command
 * into a reply or a sense failure. execute records every command first. A reply script or INQUIRY
 * then bypasses the disc checks. Otherwise execute re-stamps the image files, uses up any injected
 * failure, reports one pending unit attention, and only then dispatches through answer to the
 * per-command handlers. A disc change is detected by comparing the cue and bin sizes and
 * modification times with the last stamp. simulatedDrive keeps one live drive per absolute cue
 * path in a weak-pointer registry, and SimulatedDriveHandle wraps that shared drive as a Device.
 */
#include "platform/cdrom/simulated_drive.h"

#include "platform/cdrom/cue_sheet_check.h"
#include "platform/cdrom/simulated_commands.h"
#include "platform/cdrom/simulated_drive_replies.h"
#include "platform/cdrom/simulated_replies.h"
#include "platform/cdrom/simulated_sectors.h"

#include <QFileInfo>
#include <algorithm>
#include <map>

namespace cdrom {
namespace {

using namespace simulated;

// Forwards every command to the shared drive, so handles opened on one image share one tray, one
// command log and one set of injected failures. address() answers with the address the handle was
// built with.
class SimulatedDriveHandle final : public Device {
public:
    SimulatedDriveHandle(std::shared_ptr<SimulatedDrive> drive, const ScsiAddress& address)
        : drive(std::move(drive)), where(address)
    {
        // Counted on construction only, and nothing in the drive decrements it, so handlesOpened
        // reports how many handles were ever made, not how many are alive.
        this->drive->noteOpened();
    }
    PassThroughResult execute(const PassThrough& command) override { return drive->execute(command); }
    std::optional<ScsiAddress> address() override { return where; }

private:
    // Shared ownership keeps the drive alive while this handle exists, even though the registry
    // holds only weak pointers.
    std::shared_ptr<SimulatedDrive> drive;
    ScsiAddress where;
};

} // namespace

SimulatedDrive::SimulatedDrive(QString cuePath, const DriveProfile& profile, Medium disc)
    : cue(std::move(cuePath)), medium(std::move(disc))
{
    // Runs after the members are built, so the mode pages and free buffer space start out exactly
    // as any later profile change would set them.
    setProfile(profile);
}

void SimulatedDrive::setProfile(const DriveProfile& profile)
{
    drive = profile;
    // Resetting the error-recovery page and clearing the write parameters undoes anything MODE
    // SELECT stored, so MODE SENSE falls back to default write parameters until a new page is
    // accepted.
    errorRecoveryPage = QByteArray::fromHex("0106000000000000");
    writeParametersPage.clear();
    // The write buffer starts entirely free; for the writer profile that is 2048 * 1024 bytes.
    bufferBlank = drive.bufferBytes;
}

void SimulatedDrive::failNext(const std::vector<Sense>& senses)
{
    // Appended rather than replaced, so repeated calls queue their senses behind those not yet
    // used.
    injected.insert(injected.end(), senses.begin(), senses.end());
}

void SimulatedDrive::failNextOf(uint8_t operationCode, const std::vector<Sense>& senses)
{
    // operator[] creates an empty queue for a new operation code; these senses wait only for
    // commands carrying that code.
    std::deque<Sense>& queue = injectedFor[operationCode];
    queue.insert(queue.end(), senses.begin(), senses.end());
}

std::optional<Sense> SimulatedDrive::injectedFailure(uint8_t operationCode)
{
    // The general queue wins: while it holds anything the per-code queue is not consulted, so
    // failNext senses are used up first. With both queues empty the result is nullopt.
    std::deque<Sense>* queue = !injected.empty() ? &injected : &injectedFor[operationCode];
    if (queue->empty())
        return std::nullopt;
    const Sense sense = queue->front();
    queue->pop_front();
    return sense;
}

// A missing file keeps the -1 sizes and null times, so a file that disappears or reappears also
// changes the stamp.
SimulatedDrive::ImageStamp SimulatedDrive::stampNow() const
{
    const QFileInfo cueInfo(cue);
    const QFileInfo binInfo(imageBinPath(cue));
    ImageStamp now;
    now.cueExists = cueInfo.exists();
    if (now.cueExists) {
        now.cueSize = cueInfo.size();
        now.cueTime = cueInfo.lastModified();
    }
    // The bin is stamped independently of the cue, so rewriting only the bin still counts as a
    // change.
    if (binInfo.exists()) {
        now.binSize = binInfo.size();
        now.binTime = binInfo.lastModified();
    }
    return now;
}

// Reloads the table of contents only when the stamp differs from the last one. On the first call
// there is no stamp, so the image loads without an attention. If the cue is later rewritten, the
// next command sees a new stamp, reloads and fails once with MediumMayHaveChanged. An image that
// vanishes or cannot be read leaves image empty and raises no attention.
void SimulatedDrive::refreshDisc()
{
    const ImageStamp now = stampNow();
    if (stamp && *stamp == now)
        return;
    // Captured before stamp is overwritten, because the first look finds the disc already in the
    // drive, not a changed one.
    const bool firstLook = !stamp;
    stamp = now;
    image = now.cueExists ? readImageToc(cue) : std::nullopt;
    if (!firstLook && image)
        unitAttention = true;
}

// An open tray is reported before a missing image, so an open tray with an image loaded still
// counts as no disc.
std::optional<Sense> SimulatedDrive::noDiscSense() const
{
    if (open)
        return TrayOpen;
    if (!image)
        return NoMedium;
    return std::nullopt;
}

PassThroughResult SimulatedDrive::execute(const PassThrough& command)
{
    // Every command is logged before any check, including empty and failing ones; outgoing data is
    // copied only for Direction::Out.
    ReceivedCommand received{QByteArray(reinterpret_cast<const char*>(command.cdb.data()), qsizetype(command.cdb.size())),
                             command.direction, qsizetype(command.data.size()), command.timeoutSeconds, {}};
    if (command.direction == Direction::Out)
        received.dataOut = QByteArray(reinterpret_cast<const char*>(command.data.data()), qsizetype(command.data.size()));
    commands.push_back(received);
    // An empty block has no operation code, so it fails before cdb[0] is read below.
    if (command.cdb.empty())
        return fail(InvalidOperationCode);
    // A scripted reply skips disc refresh, injected failures and unit attention, and is limited
    // only by the caller's buffer. When the script gives nullopt, the command continues normally.
    if (scripted) {
        if (const std::optional<QByteArray> bytes = scripted(commands.back().cdb))
            return reply(command, *bytes, bytes->size());
    }
    // INQUIRY never refreshes the disc and never uses up an injected failure or a pending unit
    // attention.
    if (command.cdb[0] == opcode::Inquiry)
        return answer(command);
    refreshDisc();
    // An injected failure takes precedence; a pending unit attention then stays set for the
    // following command.
    if (const std::optional<Sense> sense = injectedFailure(command.cdb[0]))
        return fail(*sense);
    if (unitAttention) {
        // Cleared before failing, so the attention is reported exactly once.
        unitAttention = false;
        return fail(MediumMayHaveChanged);
    }
    return answer(command);
}

// Two switches: the first answers commands that work without a disc, the second those that need
// one. An opcode matched by neither gets InvalidOperationCode.
PassThroughResult SimulatedDrive::answer(const PassThrough& command)
{
    const std::span<const uint8_t> cdb = command.cdb;
    // A block shorter than the length blockLength gives for its opcode is rejected here, before
    // any handler indexes its bytes.
    if (cdb.size() < blockLength(cdb[0]))
        return fail(InvalidFieldInCdb);
    const bool discPresent = !noDiscSense();
    switch (cdb[0]) {
    case opcode::TestUnitReady:
        return discPresent ? done() : fail(*noDiscSense());
    case opcode::Inquiry:
        if (cdb[1] & 0x01)
            return fail(InvalidFieldInCdb); // vital product data pages are not offered
        return reply(command, replies::inquiry(drive), bigEndian(cdb, 3, 2));
    case opcode::ReadToc:
        return answerReadToc(command);
    case opcode::ModeSense10:
        return answerModeSense(command);
    case opcode::ModeSelect10:
        return answerModeSelect(command);
    case opcode::GetEventStatus:
        return answerEventStatus(command);
    case opcode::GetConfiguration:
        // Only profiles with configuration enabled know this command; without a disc the current
        // profile is reported as 0.
        if (!drive.configuration)
            return fail(InvalidOperationCode);
        return reply(command,
                     replies::configuration(drive, discPresent ? medium.profile : 0, uint16_t(bigEndian(cdb, 2, 2)), cdb[1]),
                     bigEndian(cdb, 7, 2));
    case opcode::ReadBufferCapacity:
        // writer() means the profile lists at least one write mode, so a reader treats this
        // command as unknown.
        if (!writer())
            return fail(InvalidOperationCode);
        return reply(command, replies::bufferCapacity(drive.bufferBytes, bufferBlank), bigEndian(cdb, 7, 2));
    case opcode::PreventAllowRemoval:
        // Bit 0 of byte 4 sets the lock. answerStartStop then refuses to eject, and MODE SENSE
        // reports the lock in the capabilities page.
        lockedTray = cdb[4] & 0x01;
        return done();
    case opcode::StartStopUnit:
        return answerStartStop(command);
    case opcode::SetCdSpeed:
        return answerSetSpeed(command);
    default:
        break;
    }

    // The rest needs a disc.
    if (!discPresent)
        return fail(*noDiscSense());
    switch (cdb[0]) {
    case opcode::ReadDiscInformation:
        return reply(command, replies::discInformation(*image, medium), bigEndian(cdb, 7, 2));
    case opcode::ReadCapacity:
        return reply(command, replies::capacity(*image), 8);
    case opcode::ReadTrackInformation: {
        const std::optional<QByteArray> data = replies::trackInformation(*image, cdb[1], bigEndian(cdb, 2, 4));
        return data ? reply(command, *data, bigEndian(cdb, 7, 2)) : fail(InvalidFieldInCdb);
    }
    case opcode::ReadSubChannel: {
        // Without the sub-channel-data bit in byte 2, only a fixed four-byte header is returned.
        if (!(cdb[2] & 0x40))
            return reply(command, QByteArray::fromHex("00150000"), bigEndian(cdb, 7, 2));
        const std::optional<QByteArray> data = replies::subChannel(*image, cdb[1] & 0x02, cdb[3], cdb[6]);
        return data ? reply(command, *data, bigEndian(cdb, 7, 2)) : fail(InvalidFieldInCdb);
    }
    case opcode::ReadDvdStructure:
        // A medium without a DVD book type is incompatible, and only structure format 0 in byte 7
        // is supported.
        if (!medium.dvdBookType)
            return fail(IncompatibleMedium);
        if (cdb[7] != 0)
            return fail(InvalidFieldInCdb);
        return reply(command, replies::dvdPhysicalFormat(*medium.dvdBookType), bigEndian(cdb, 8, 2));
    case opcode::ReadCd:
        // The start LBA is in bytes 2-5 and the block count is the 24-bit value in bytes 6-8.
        return answerReadCd(command, int32_t(bigEndian(cdb, 2, 4)), int(bigEndian(cdb, 6, 3)), cdb[9], cdb[10]);
    case opcode::ReadCdMsf: {
        const int32_t start = msfToLba(cdb[3], cdb[4], cdb[5]);
        // Start and end come as MSF addresses, and the count passed on is end minus start.
        return answerReadCd(command, start, msfToLba(cdb[6], cdb[7], cdb[8]) - start, cdb[9], cdb[10]);
    }
    case opcode::Read10:
        return answerRead10(command);
    case opcode::SynchronizeCache:
    // All writing commands share one handler, which accepts them without touching the image.
    case opcode::Blank:
    case opcode::SendOpc:
    case opcode::CloseTrackSession:
    case opcode::SendCueSheet:
    case opcode::Write10:
        return answerWriting(command);
    default:
        return fail(InvalidOperationCode);
    }
}

// Builds a failed result with status 0x02, the SCSI CHECK CONDITION value. The sense is encoded in
// the format chosen by setSenseFormat and cut to the size of the result's sense field.
PassThroughResult SimulatedDrive::fail(const Sense& sense) const
{
    PassThroughResult result{true, false, 0x02, {}};
    const std::vector<uint8_t> bytes = encodeSense(sense, senseFormat);
    std::copy_n(bytes.begin(), std::min(bytes.size(), result.sense.size()), result.sense.begin());
    return result;
}

PassThroughResult SimulatedDrive::done()
{
    return {true, false, 0, {}};
}

PassThroughResult SimulatedDrive::reply(const PassThrough& command, const QByteArray& data, qsizetype allocation)
{
    // A drive sends no more than the allocation length asks for, and the system no more than the buffer holds.
    const qsizetype length = std::min({data.size(), allocation, qsizetype(command.data.size())});
    // Only length bytes are written, so the rest of the caller's buffer keeps what it held.
    std::copy_n(data.constData(), length, reinterpret_cast<char*>(command.data.data()));
    return done();
}

// Keyed by absolute path, so different spellings of one cue share a drive. Expired entries are
// purged, then a live drive is reused; only a newly created drive gets the writer setup. An
// existing reader drive is returned as it is even when a writer is asked for.
std::shared_ptr<SimulatedDrive> simulatedDrive(const QString& cuePath, bool writer)
{
    static std::map<QString, std::weak_ptr<SimulatedDrive>> drives;
    const QString key = QFileInfo(cuePath).absoluteFilePath();
    std::erase_if(drives, [](const auto& entry) { return entry.second.expired(); });
    if (std::shared_ptr<SimulatedDrive> existing = drives[key].lock())
        return existing;
    auto drive = std::make_shared<SimulatedDrive>(key);
    if (writer) {
        drive->setProfile(writerProfile());
        // A recordable, non-rewritable CD whose ATIP lead-in is the given three values.
        Medium burnt = recordableCd({97, 24, 5}, false);
        burnt.cdText = cdTextPacks(QStringLiteral("Brisela Image"), QStringLiteral("Brisela"), {});
        drive->setMedium(burnt);
    }
    drives[key] = drive;
    return drive;
}

std::unique_ptr<Device> openSimulatedDrive(const QString& cuePath, const ScsiAddress& address, bool writer)
{
    return std::make_unique<SimulatedDriveHandle>(simulatedDrive(cuePath, writer), address);
}

} // namespace cdrom
