#pragma once
// Drive and disc information from the CD-information control's library, for a host: the drive
// manager's drive list, speeds and tray commands, one drive's gathered properties and capabilities,
// the disc's type, information, maker and CD-TEXT, and the file measures. Header-only: a host creates
// it by the control's ProgID "Tolvane.cFreeDB" with this interface's id (platform/activex) and never
// links the library. It has no face; every call happens on the UI thread and none raises.

#include "cdinfo/info/drive_records.h"
#include "platform/activex/control.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace tolvane {

// The answer of a member that raises an error: the value, or the error's number and description.
template <typename T>
struct Outcome {
    T value{};
    int32_t error = 0;
    QString description;
};

class IDriveInformation : public activex::IControl {
public:
    static constexpr const char* interfaceId = "Tolvane.DriveInformation.1.1";

    // The drives. Drive ids are those of DrvChr2DrvID.
    virtual bool Init(bool forceAspi) = 0;
    virtual void Goodbye() = 0;
    virtual QStringList GetCDVDROMs() = 0;
    virtual QByteArray DrvChr2DrvID(const QString& drive) = 0;
    virtual QString DrvID2DrvChr(const QByteArray& driveId) = 0;
    virtual bool ASPISupport() = 0;
    virtual bool SPTISupport() = 0;
    virtual int CurrentInterface() = 0;
    virtual bool TestUnitReady(const QByteArray& driveId) = 0;
    virtual bool LoadDrive(const QByteArray& driveId) = 0;
    virtual bool UnLoadDrive(const QByteArray& driveId) = 0;
    virtual bool LockDrive(const QByteArray& driveId) = 0;
    virtual bool UnLockDrive(const QByteArray& driveId) = 0;
    virtual bool SetCDRomSpeed(const QByteArray& driveId, uint32_t readSpeed, uint32_t writeSpeed) = 0;

    // One drive. GetInfo fills the properties as far as it gets; false when it does not get through.
    virtual bool GetInfo(const QByteArray& driveId, DriveInfoProperties& properties) = 0;
    virtual std::vector<uint16_t> GetReadSpeeds(const QByteArray& driveId) = 0;
    virtual std::vector<uint16_t> GetWriteSpeeds(const QByteArray& driveId) = 0;
    virtual std::optional<DriveSpeeds> GetDriveSpeeds(const QByteArray& driveId) = 0;
    virtual std::optional<DriveCapabilities> GetDriveCapabilities(const QByteArray& driveId) = 0;
    virtual std::vector<uint16_t> ProbeReadSpeeds(const QByteArray& driveId, int tolerance) = 0;

    // The disc in a drive.
    virtual int32_t GetDiscType(const QByteArray& driveId) = 0;
    virtual std::optional<DiscInfo> GetDiscInfo(const QByteArray& driveId) = 0;
    virtual QString GetATIPManufacturer(const QByteArray& driveId) = 0;
    virtual std::optional<QStringList> ReadCDText(const QByteArray& driveId) = 0;
    virtual bool HasCDText(const QByteArray& driveId) = 0;

    // Files.
    virtual Outcome<QString> FormatByteSize(int64_t value, const QString& pattern) = 0;
    virtual int32_t GetMP3Seconds(const QString& path) = 0;
    virtual Outcome<int32_t> FileUnitCount(const QString& path) = 0;

protected:
    ~IDriveInformation() = default;
};

} // namespace tolvane
