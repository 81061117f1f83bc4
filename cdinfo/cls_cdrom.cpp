/*
 * Carries SCSI commands to CD drives one of two ways: ASPI through a loaded library, or
 * pass-through on per-letter device handles. ChooseInterface picks the way and records it in
 * useAspi. Ids are made and read differently on each way, so a method given an id must see the
 * same useAspi as the call that made it. Handles for all drive letters open together on first
 * need, and Goodbye drops them. CDROM creates a module-wide instance on demand, and replaceCDROM
 * swaps it.
 */
#include "cdinfo/cls_cdrom.h"

#include "cdinfo/aspi_abi.h"
#include "cdinfo/aspi_transport.h"
#include "cdinfo/mmc_blocks.h"
#include "platform/cdrom/devices.h"
#include "platform/cdrom/drive_letters.h"

namespace tolvane {
namespace {

constexpr unsigned LongWaitSeconds = 9999;
constexpr unsigned DefaultTimeoutSeconds = 10;

std::optional<char> driveLetterOf(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    // Only the first character counts, upper-cased: "d:\" gives 'D', while anything outside A..Z,
    // such as "1:", gives nothing.
    const char letter = text[0].toUpper().toLatin1();
    if (letter < 'A' || letter > 'Z')
        return std::nullopt;
    return letter;
}

std::optional<char> driveLetterOf(const QByteArray& id)
{
    return id.isEmpty() ? std::nullopt : driveLetterOf(QString(QLatin1Char(id[0])));
}

} // namespace

clsCDROM::clsCDROM(QByteArray aspiLibrary) : aspiLibraryName(std::move(aspiLibrary)) {}

clsCDROM::~clsCDROM()
{
    Goodbye();
}

bool clsCDROM::aspiCheck()
{
    // Loading alone is not enough: both the support-info entry and the send-command entry must be
    // exported.
    return aspiLibrary.load(aspiLibraryName) && aspiLibrary.exports(aspi::SupportInfoEntry)
           && aspiLibrary.exports(aspi::SendCommandEntry);
}

bool clsCDROM::sptiCheck()
{
    // Any answer of the first CD drive will do: the way works when the command reaches it.
    const std::vector<cdrom::DriveEntry> drives = cdrom::driveLetters();
    // Only the first drive listed is probed; with no drives the check fails.
    cdrom::Device* device = drives.empty() ? nullptr : handle(drives.front().letter);
    if (!device)
        return false;
    const mmc::Block6 testUnitReady = mmc::testUnitReady();
    return device->execute({testUnitReady, cdrom::Direction::In, {}, DefaultTimeoutSeconds}).delivered;
}

bool clsCDROM::ChooseInterface(bool ForceASPI)
{
    // ASPI is checked first and, when it works, selected even if pass-through wins later; when
    // ASPI fails, useAspi keeps its earlier value.
    const bool aspiWorks = aspiCheck();
    if (aspiWorks)
        useAspi = true;
    // When ASPI is forced or pass-through fails, the result rests on ASPI alone, so both ways
    // failing gives false.
    if (ForceASPI || !sptiCheck())
        return aspiWorks;
    useAspi = false;
    return true;
}

bool clsCDROM::InterfaceAvailable(int interfaceCode)
{
    switch (interfaceCode) {
    case ASPI: return aspiCheck();
    case SPTI: return sptiCheck();
    default: return false;
    }
}

bool clsCDROM::IsCDROM(const QString& strDrv) const
{
    const std::optional<char> letter = driveLetterOf(strDrv);
    return letter && cdrom::driveForLetter(QLatin1Char(*letter)).has_value();
}

cdrom::Device* clsCDROM::handle(char letter)
{
    if (!handlesOpened) {
        // Every listed drive is opened on the first call; the index letter - 'A' needs an
        // upper-case letter.
        for (const cdrom::DriveEntry& drive : cdrom::driveLetters())
            handles[drive.letter - 'A'] = cdrom::openDevice(drive);
        handlesOpened = true;
    }
    // A letter with no open device yields null.
    return handles[letter - 'A'].get();
}

std::optional<char> clsCDROM::letterAtAddress(uint8_t adapter, uint8_t target)
{
    std::optional<char> found;
    for (const cdrom::DriveEntry& drive : cdrom::driveLetters()) {
        cdrom::Device* device = handle(drive.letter);
        const std::optional<cdrom::ScsiAddress> address = device ? device->address() : std::nullopt;
        if (address && address->port == adapter && address->target == target)
            found = drive.letter; // the last one that matches
    }
    return found;
}

QByteArray clsCDROM::DrvIDFromDrvChr(const QString& strDrv)
{
    if (!useAspi)
        return strDrv.left(1).toLatin1();
    const std::optional<char> letter = driveLetterOf(strDrv);
    if (!letter)
        return {};
    return AspiTransport(aspiLibrary).driveId(*letter, [this](uint8_t adapter, uint8_t target) {
        return letterAtAddress(adapter, target);
    });
}

QString clsCDROM::DrvChrFromDrvID(const QByteArray& strDrvID)
{
    if (!useAspi)
        return QString::fromLatin1(strDrvID);
    const std::optional<char> letter = AspiTransport(aspiLibrary).driveLetter(strDrvID);
    return letter ? QString(QLatin1Char(*letter)) : QString();
}

QByteArray clsCDROM::HAIDFromDrvChr(const QString& strDrv)
{
    // On ASPI a drive id already holds the adapter and target, so it is returned as is.
    if (useAspi)
        return DrvIDFromDrvChr(strDrv);
    const std::optional<char> letter = driveLetterOf(strDrv);
    cdrom::Device* device = letter ? handle(*letter) : nullptr;
    const std::optional<cdrom::ScsiAddress> address = device ? device->address() : std::nullopt;
    if (!address)
        return {};
    return adapterTargetId(address->port, address->target);
}

bool clsCDROM::ExecCMD(const QByteArray& strDrvID, std::span<const uint8_t> cdb, bool longWait, cdrom::Direction eDir,
                       std::span<uint8_t> buffer, int TimeOut)
{
    if (useAspi) {
        const AspiTransport::Outcome outcome =
            AspiTransport(aspiLibrary).execute(strDrvID, cdb, longWait, eDir, buffer, TimeOut);
        // Only a sense returned by the request replaces lastSense.
        if (outcome.sense)
            lastSense = *outcome.sense;
        return outcome.succeeded;
    }
    const std::optional<char> letter = driveLetterOf(strDrvID);
    cdrom::Device* device = letter ? handle(*letter) : nullptr;
    // CDBs of 1 to 16 bytes are accepted; others fail before reaching the device and leave
    // lastSense unchanged.
    if (!device || cdb.empty() || cdb.size() > 16)
        return false;
    // longWait overrides TimeOut, and a TimeOut of 0 or less falls back to 10 s: TimeOut -1 waits
    // 10 s, and longWait waits 9999 s.
    const unsigned timeout = longWait ? LongWaitSeconds : TimeOut > 0 ? unsigned(TimeOut) : DefaultTimeoutSeconds;
    const cdrom::PassThroughResult result = device->execute({cdb, eDir, buffer, timeout});
    // From here on, lastSense is replaced after every command, even a good one.
    lastSense = cdrom::decodeSense(result.sense);
    return result.good();
}

QString clsCDROM::CDROMGetName(const QByteArray& strDrvID, int flags)
{
    constexpr uint8_t Allocation = 56;
    std::array<uint8_t, Allocation> data{};
    if (!ExecCMD(strDrvID, mmc::inquiry(Allocation), true, cdrom::Direction::In, data, 5))
        return {};
    const auto text = [&](std::size_t from, std::size_t to) {
        return QString::fromLatin1(reinterpret_cast<const char*>(data.data() + from), qsizetype(to - from));
    };
    QString name;
    // Flag bits pick INQUIRY fields: 0x01 vendor (bytes 8-15), 0x02 product (16-31), 0x04 revision
    // (32-35); flags 3 gives vendor then product, untrimmed.
    if (flags & 0x01)
        name += text(8, 16);
    if (flags & 0x02)
        name += text(16, 32);
    if (flags & 0x04)
        name += text(32, 36);
    return name;
}

void clsCDROM::Goodbye()
{
    // Resetting closes each device, and the next handle call reopens all drives.
    for (std::unique_ptr<cdrom::Device>& h : handles)
        h.reset();
    handlesOpened = false;
}

namespace {

std::unique_ptr<clsCDROM>& moduleTransport()
{
    static std::unique_ptr<clsCDROM> transport;
    return transport;
}

} // namespace

clsCDROM& CDROM()
{
    // The instance is made on first use with default arguments; after replaceCDROM(nullptr), the
    // next call makes a fresh one.
    if (!moduleTransport())
        moduleTransport() = std::make_unique<clsCDROM>();
    return *moduleTransport();
}

void replaceCDROM(std::unique_ptr<clsCDROM> replacement)
{
    // The old instance is destroyed here, which runs its Goodbye, so references from earlier CDROM
    // calls no longer hold.
    moduleTransport() = std::move(replacement);
}

} // namespace tolvane
