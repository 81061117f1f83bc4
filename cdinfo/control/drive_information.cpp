/*
 * Implements the drive-information object by forwarding each call to its clsManager, to
 * clsDriveInfo or to free functions of cdinfo/info. Most calls are wrapped so that a TolvaneError
 * becomes a failure answer instead of propagating: guarded returns a default or chosen failure
 * value, while outcome returns the value together with the error's number and description. A
 * file-level counter tracks how many objects are alive. Release deletes the object itself, so
 * every object must be created with new.
 */
#include "cdinfo/control/drive_information.h"

#include "cdinfo/info/cd_text.h"
#include "cdinfo/info/cls_drive_info.h"
#include "cdinfo/info/disc_info.h"
#include "cdinfo/info/drive_capabilities.h"
#include "cdinfo/info/drive_speeds.h"
#include "cdinfo/info/atip_manufacturer.h"
#include "cdinfo/info/file_measures.h"
#include "cdinfo/tolvane_error.h"

namespace tolvane {
namespace {

// Raised by each constructor and lowered by each destructor; liveObjects reports it.
int live = 0;

// Runs a member's work; an error it raises (a failed call into the ASPI layer's library, say) gives
// the member's failure answer instead of reaching the host.
template <typename Work, typename Answer = std::invoke_result_t<Work>>
Answer guarded(Work work, Answer failure = {})
{
    // Only TolvaneError is caught, so any other exception still reaches the caller. Without an
    // explicit failure value, the answer is a value-initialised Answer: false, 0, an empty string,
    // an empty vector or nullopt.
    try {
        return work();
    } catch (const TolvaneError&) {
        return failure;
    }
}

// On success the error number is 0 and the description is empty; on a TolvaneError the value is
// T{} (empty text or 0) with the error's number and description.
template <typename T, typename Work>
Outcome<T> outcome(Work work)
{
    try {
        return {work(), 0, {}};
    } catch (const TolvaneError& error) {
        return {T{}, error.number, error.description};
    }
}

} // namespace

DriveInformation::DriveInformation()
{
    ++live;
}

DriveInformation::~DriveInformation()
{
    --live;
}

int DriveInformation::liveObjects()
{
    return live;
}

void DriveInformation::Release()
{
    // After this call the object is gone, so nothing may touch it again.
    delete this;
}

QWidget* DriveInformation::Face(QWidget*)
{
    return nullptr;
}

bool DriveInformation::Init(bool forceAspi)
{
    return guarded([&] { return manager.Init(forceAspi); });
}

void DriveInformation::Goodbye()
{
    // Not guarded, like GetCDVDROMs, CurrentInterface and GetMP3Seconds: an error raised here
    // reaches the caller.
    manager.Goodbye();
}

QStringList DriveInformation::GetCDVDROMs()
{
    return manager.GetCDVDROMs();
}

QByteArray DriveInformation::DrvChr2DrvID(const QString& drive)
{
    return guarded([&] { return manager.DrvChr2DrvID(drive); });
}

QString DriveInformation::DrvID2DrvChr(const QByteArray& driveId)
{
    return guarded([&] { return manager.DrvID2DrvChr(driveId); });
}

bool DriveInformation::ASPISupport()
{
    return guarded([&] { return manager.ASPISupport(); });
}

bool DriveInformation::SPTISupport()
{
    return guarded([&] { return manager.SPTISupport(); });
}

int DriveInformation::CurrentInterface()
{
    return manager.CurrentInterface();
}

bool DriveInformation::TestUnitReady(const QByteArray& driveId)
{
    return guarded([&] { return manager.TestUnitReady(driveId); });
}

bool DriveInformation::LoadDrive(const QByteArray& driveId)
{
    return guarded([&] { return manager.LoadDrive(driveId); });
}

bool DriveInformation::UnLoadDrive(const QByteArray& driveId)
{
    return guarded([&] { return manager.UnLoadDrive(driveId); });
}

bool DriveInformation::LockDrive(const QByteArray& driveId)
{
    return guarded([&] { return manager.LockDrive(driveId); });
}

bool DriveInformation::UnLockDrive(const QByteArray& driveId)
{
    return guarded([&] { return manager.UnLockDrive(driveId); });
}

bool DriveInformation::SetCDRomSpeed(const QByteArray& driveId, uint32_t readSpeed, uint32_t writeSpeed)
{
    return guarded([&] { return manager.SetCDRomSpeed(driveId, readSpeed, writeSpeed); });
}

bool DriveInformation::GetInfo(const QByteArray& driveId, DriveInfoProperties& properties)
{
    clsDriveInfo info;
    // The properties receive info.Properties() in every case, even after a trapped error, so they
    // reflect whatever info holds at that point.
    const bool gotThrough = guarded([&] { return info.GetInfo(driveId); });
    properties = info.Properties();
    return gotThrough;
}

std::vector<uint16_t> DriveInformation::GetReadSpeeds(const QByteArray& driveId)
{
    // Each call uses a fresh clsDriveInfo, so nothing is kept between calls.
    return guarded([&] { return clsDriveInfo().GetReadSpeeds(driveId); });
}

std::vector<uint16_t> DriveInformation::GetWriteSpeeds(const QByteArray& driveId)
{
    return guarded([&] { return clsDriveInfo().GetWriteSpeeds(driveId); });
}

std::optional<DriveSpeeds> DriveInformation::GetDriveSpeeds(const QByteArray& driveId)
{
    return guarded([&] { return tolvane::GetDriveSpeeds(driveId); });
}

std::optional<DriveCapabilities> DriveInformation::GetDriveCapabilities(const QByteArray& driveId)
{
    return guarded([&] { return tolvane::GetDriveCapabilities(driveId); });
}

std::vector<uint16_t> DriveInformation::ProbeReadSpeeds(const QByteArray& driveId, int tolerance)
{
    return guarded([&] { return tolvane::ProbeReadSpeeds(driveId, tolerance); });
}

int32_t DriveInformation::GetDiscType(const QByteArray& driveId)
{
    // On error the answer is DiscOther rather than 0.
    return guarded([&] { return tolvane::GetDiscType(driveId); }, int32_t(DiscOther));
}

std::optional<DiscInfo> DriveInformation::GetDiscInfo(const QByteArray& driveId)
{
    return guarded([&] { return tolvane::GetDiscInfo(driveId); });
}

QString DriveInformation::GetATIPManufacturer(const QByteArray& driveId)
{
    // On error the answer is the fixed text "Unbekannt" rather than an empty string.
    return guarded([&] { return tolvane::GetATIPManufacturer(driveId); }, QStringLiteral("Unbekannt"));
}

std::optional<QStringList> DriveInformation::ReadCDText(const QByteArray& driveId)
{
    return guarded([&] { return tolvane::ReadCDText(driveId); });
}

bool DriveInformation::HasCDText(const QByteArray& driveId)
{
    return guarded([&] { return tolvane::HasCDText(driveId); });
}

Outcome<QString> DriveInformation::FormatByteSize(int64_t value, const QString& pattern)
{
    return outcome<QString>([&] { return tolvane::FormatByteSize(value, pattern); });
}

int32_t DriveInformation::GetMP3Seconds(const QString& path)
{
    return tolvane::GetMP3Seconds(path);
}

Outcome<int32_t> DriveInformation::FileUnitCount(const QString& path)
{
    return outcome<int32_t>([&] { return tolvane::FileUnitCount(path); });
}

} // namespace tolvane
