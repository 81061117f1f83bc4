#include "platform/cdrom/simulated_drive.h"

#include "platform/cdrom/cue_sheet_check.h"
#include "platform/cdrom/simulated_replies.h"

#include <QFileInfo>
#include <algorithm>
#include <map>

namespace cdrom {
namespace {

namespace opcode {
constexpr uint8_t TestUnitReady = 0x00;
constexpr uint8_t Inquiry = 0x12;
constexpr uint8_t ReadToc = 0x43;
constexpr uint8_t ModeSense10 = 0x5A;
} // namespace opcode

constexpr Sense NoMedium{0x02, 0x3A, 0x00};
constexpr Sense MediumMayHaveChanged{0x06, 0x28, 0x00};
constexpr Sense InvalidOperationCode{0x05, 0x20, 0x00};
constexpr Sense InvalidFieldInCdb{0x05, 0x24, 0x00};
constexpr Sense SavingNotSupported{0x05, 0x39, 0x00};

uint16_t bigEndian16(std::span<const uint8_t> cdb, std::size_t at)
{
    return at + 1 < cdb.size() ? uint16_t(cdb[at] << 8 | cdb[at + 1]) : 0;
}

class SimulatedDriveHandle final : public Device {
public:
    SimulatedDriveHandle(std::shared_ptr<SimulatedDrive> drive, const ScsiAddress& address)
        : drive(std::move(drive)), where(address)
    {
        this->drive->noteOpened();
    }
    PassThroughResult execute(const PassThrough& command) override { return drive->execute(command); }
    std::optional<ScsiAddress> address() override { return where; }

private:
    std::shared_ptr<SimulatedDrive> drive;
    ScsiAddress where;
};

} // namespace

SimulatedDrive::SimulatedDrive(QString cuePath) : cue(std::move(cuePath)) {}

void SimulatedDrive::failNext(const std::vector<Sense>& senses)
{
    injected.insert(injected.end(), senses.begin(), senses.end());
}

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
    if (binInfo.exists()) {
        now.binSize = binInfo.size();
        now.binTime = binInfo.lastModified();
    }
    return now;
}

void SimulatedDrive::refreshMedium()
{
    const ImageStamp now = stampNow();
    if (stamp && *stamp == now)
        return;
    const bool firstLook = !stamp;
    stamp = now;
    medium = now.cueExists ? readImageToc(cue) : std::nullopt;
    if (!firstLook && medium)
        unitAttention = true;
}

PassThroughResult SimulatedDrive::execute(const PassThrough& command)
{
    commands.push_back({QByteArray(reinterpret_cast<const char*>(command.cdb.data()), qsizetype(command.cdb.size())),
                        command.direction, qsizetype(command.data.size()), command.timeoutSeconds});
    if (command.cdb.empty())
        return fail(InvalidOperationCode);
    if (command.cdb[0] == opcode::Inquiry)
        return answer(command);
    refreshMedium();
    if (!injected.empty()) {
        const Sense sense = injected.front();
        injected.pop_front();
        return fail(sense);
    }
    if (unitAttention) {
        unitAttention = false;
        return fail(MediumMayHaveChanged);
    }
    return answer(command);
}

PassThroughResult SimulatedDrive::answer(const PassThrough& command)
{
    const std::span<const uint8_t> cdb = command.cdb;
    switch (cdb[0]) {
    case opcode::TestUnitReady:
        return medium ? PassThroughResult{true, false, 0, {}} : fail(NoMedium);
    case opcode::Inquiry: {
        if (cdb.size() < 6 || (cdb[1] & 0x01))
            return fail(InvalidFieldInCdb); // vital product data pages are not offered
        return reply(command, replies::inquiry(), bigEndian16(cdb, 3));
    }
    case opcode::ReadToc: {
        if (cdb.size() < 10)
            return fail(InvalidFieldInCdb);
        if (!medium)
            return fail(NoMedium);
        const uint8_t format = cdb[2] & 0x0F;
        std::optional<QByteArray> data;
        if (format == 0)
            data = replies::toc(*medium, cdb[1] & 0x02, cdb[6]);
        else if (format == 2)
            data = replies::fullToc(*medium);
        // A pressed disc image has neither ATIP nor CD-TEXT.
        return data ? reply(command, *data, bigEndian16(cdb, 7)) : fail(InvalidFieldInCdb);
    }
    case opcode::ModeSense10: {
        if (cdb.size() < 10)
            return fail(InvalidFieldInCdb);
        if ((cdb[2] >> 6) == 3)
            return fail(SavingNotSupported);
        const std::optional<QByteArray> data = replies::modeSense(cdb[2] & 0x3F);
        return data ? reply(command, *data, bigEndian16(cdb, 7)) : fail(InvalidFieldInCdb);
    }
    default:
        return fail(InvalidOperationCode);
    }
}

PassThroughResult SimulatedDrive::fail(const Sense& sense) const
{
    PassThroughResult result{true, false, 0x02, {}};
    const std::vector<uint8_t> bytes = encodeSense(sense, senseFormat);
    std::copy_n(bytes.begin(), std::min(bytes.size(), result.sense.size()), result.sense.begin());
    return result;
}

PassThroughResult SimulatedDrive::reply(const PassThrough& command, const QByteArray& data, qsizetype allocation)
{
    // A drive sends no more than the allocation length asks for, and the system no more than the buffer holds.
    const qsizetype length = std::min({data.size(), allocation, qsizetype(command.data.size())});
    std::copy_n(data.constData(), length, reinterpret_cast<char*>(command.data.data()));
    return {true, false, 0, {}};
}

std::shared_ptr<SimulatedDrive> simulatedDrive(const QString& cuePath)
{
    static std::map<QString, std::weak_ptr<SimulatedDrive>> drives;
    const QString key = QFileInfo(cuePath).absoluteFilePath();
    std::erase_if(drives, [](const auto& entry) { return entry.second.expired(); });
    if (std::shared_ptr<SimulatedDrive> existing = drives[key].lock())
        return existing;
    auto drive = std::make_shared<SimulatedDrive>(key);
    drives[key] = drive;
    return drive;
}

std::unique_ptr<Device> openSimulatedDrive(const QString& cuePath, const ScsiAddress& address)
{
    return std::make_unique<SimulatedDriveHandle>(simulatedDrive(cuePath), address);
}

} // namespace cdrom
