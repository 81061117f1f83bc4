#pragma once
// The drive manager: the control's public class uses its first four members; the others offer a
// host the drives, their speeds and trays. It works on the module-wide transport.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace tolvane {

class clsManager {
public:
    // Chooses the way of reaching the drives; false when no way works.
    bool Init(bool blnForceASPI);
    // Closes the drive handles.
    void Goodbye();
    // The drive text's first character is the letter of a CD drive.
    bool IsCDVDDrive(const QString& drive);
    // The drive id of the text's first character.
    QByteArray DrvChr2DrvID(const QString& drive);

    // The letters of the CD drives, A to Z, and always one empty entry after them.
    QStringList GetCDVDROMs();
    // Sets the speeds (KB/s); the write speed is sent at constant angular velocity when the drive
    // lists it so.
    bool SetCDRomSpeed(const QByteArray& DriveID, uint32_t ReadSpeed, uint32_t WriteSpeed);
    bool ASPISupport();
    bool SPTISupport();
    int CurrentInterface();
    QString DrvID2DrvChr(const QByteArray& DriveID);
    bool TestUnitReady(const QByteArray& DriveID);
    bool LoadDrive(const QByteArray& DriveID);
    bool UnLoadDrive(const QByteArray& DriveID);
    bool LockDrive(const QByteArray& DriveID);
    bool UnLockDrive(const QByteArray& DriveID);
};

} // namespace tolvane
