/*
 * Declares the host-facing drive information object as a final IDriveInformation whose members go
 * through its own clsManager. The library's class factory hands one out when the control's class
 * object answers E_NOINTERFACE for the asked interface id. The library agrees to unload only while
 * liveObjects() is zero, so that count decides whether it can be freed while any of these objects
 * exist.
 */
#pragma once
// The library's drive and disc information for hosts: each member forwards to the drive manager,
// clsDriveInfo or the module procedures, and turns what they raise into its failure answer.

#include "cdinfo/cls_manager.h"
#include "cdinfo/control/drive_information_interface.h"

namespace tolvane {

class DriveInformation final : public IDriveInformation {
public:
    DriveInformation();
    ~DriveInformation();

    // How many are alive, for the library's unload question.
    static int liveObjects();

    // Release is how a host ends the object: IDriveInformation's destructor is protected, so it
    // cannot be deleted through an interface pointer.
    void Release() override;
    QWidget* Face(QWidget* parent) override;

    bool Init(bool forceAspi) override;
    void Goodbye() override;
    QStringList GetCDVDROMs() override;
    QByteArray DrvChr2DrvID(const QString& drive) override;
    QString DrvID2DrvChr(const QByteArray& driveId) override;
    bool ASPISupport() override;
    bool SPTISupport() override;
    int CurrentInterface() override;
    bool TestUnitReady(const QByteArray& driveId) override;
    bool LoadDrive(const QByteArray& driveId) override;
    bool UnLoadDrive(const QByteArray& driveId) override;
    bool LockDrive(const QByteArray& driveId) override;
    bool UnLockDrive(const QByteArray& driveId) override;
    bool SetCDRomSpeed(const QByteArray& driveId, uint32_t readSpeed, uint32_t writeSpeed) override;

    bool GetInfo(const QByteArray& driveId, DriveInfoProperties& properties) override;
    std::vector<uint16_t> GetReadSpeeds(const QByteArray& driveId) override;
    std::vector<uint16_t> GetWriteSpeeds(const QByteArray& driveId) override;
    std::optional<DriveSpeeds> GetDriveSpeeds(const QByteArray& driveId) override;
    std::optional<DriveCapabilities> GetDriveCapabilities(const QByteArray& driveId) override;
    std::vector<uint16_t> ProbeReadSpeeds(const QByteArray& driveId, int tolerance) override;

    int32_t GetDiscType(const QByteArray& driveId) override;
    std::optional<DiscInfo> GetDiscInfo(const QByteArray& driveId) override;
    QString GetATIPManufacturer(const QByteArray& driveId) override;
    std::optional<QStringList> ReadCDText(const QByteArray& driveId) override;
    bool HasCDText(const QByteArray& driveId) override;

    // When the call fails, the error number and description are set and the value keeps its
    // default-constructed state.
    Outcome<QString> FormatByteSize(int64_t value, const QString& pattern) override;
    int32_t GetMP3Seconds(const QString& path) override;
    Outcome<int32_t> FileUnitCount(const QString& path) override;

private:
    // Held by value, so the manager is created and destroyed with this object and is not shared
    // with other DriveInformation instances.
    clsManager manager;
};

} // namespace tolvane
