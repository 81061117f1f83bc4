/*
 * Forwards each drive-manager call either to the module-wide transport CDROM() or to the MMC
 * command helpers, adapting only a few things: drive text is cut to its first character plus a
 * colon, the drive list gets a trailing empty entry, and speed setting first looks up the write
 * speed in the drive's own list. The class holds no state of its own; everything lives in the
 * shared transport.
 */
#include "cdinfo/cls_manager.h"

#include "cdinfo/cls_cdrom.h"
#include "cdinfo/info/drive_speeds.h"
#include "cdinfo/mmc_commands.h"
#include "cdinfo/mod_mmc.h"
#include "platform/cdrom/drive_letters.h"

namespace tolvane {
namespace {

QString letterAndColon(const QString& drive)
{
    // For example, "D:\" becomes "D:" and an empty text becomes ":".
    return drive.left(1) + QLatin1Char(':');
}

} // namespace

bool clsManager::Init(bool blnForceASPI)
{
    return CDROM().ChooseInterface(blnForceASPI);
}

void clsManager::Goodbye()
{
    CDROM().Goodbye();
}

bool clsManager::IsCDVDDrive(const QString& drive)
{
    return CDROM().IsCDROM(letterAndColon(drive));
}

QByteArray clsManager::DrvChr2DrvID(const QString& drive)
{
    return CDROM().DrvIDFromDrvChr(letterAndColon(drive));
}

QStringList clsManager::GetCDVDROMs()
{
    QStringList letters;
    for (const cdrom::DriveEntry& drive : cdrom::driveLetters())
        letters << QString(QLatin1Char(drive.letter));
    // Appended even when no CD drive exists, so the list is never empty.
    letters << QString();
    return letters;
}

bool clsManager::SetCDRomSpeed(const QByteArray& DriveID, uint32_t ReadSpeed, uint32_t WriteSpeed)
{
    // Its answer is ignored, so the speed is sent whether or not the unit reports ready.
    CmdTestUnitReady(DriveID);
    std::vector<uint16_t> speeds;
    GetWriteSpeedList(DriveID, speeds);
    // Each entry holds a speed in its low 15 bits and a flag in bit 15, which is passed on; e.g.
    // 0x8000|1764 matches a WriteSpeed of 1764 and sends the flag set.
    for (uint16_t entry : speeds) {
        if ((entry & 0x7FFF) == WriteSpeed)
            return CmdSetCDSpeed(DriveID, ReadSpeed, WriteSpeed, entry & 0x8000);
    }
    // Reached when no entry matched or the list stayed empty; the flag is then sent clear.
    return CmdSetCDSpeed(DriveID, ReadSpeed, WriteSpeed, false);
}

bool clsManager::ASPISupport()
{
    return CDROM().InterfaceAvailable(ASPI);
}

bool clsManager::SPTISupport()
{
    return CDROM().InterfaceAvailable(SPTI);
}

int clsManager::CurrentInterface()
{
    return CDROM().CurrentInterface();
}

QString clsManager::DrvID2DrvChr(const QByteArray& DriveID)
{
    return CDROM().DrvChrFromDrvID(DriveID);
}

bool clsManager::TestUnitReady(const QByteArray& DriveID)
{
    return CmdTestUnitReady(DriveID);
}

bool clsManager::LoadDrive(const QByteArray& DriveID)
{
    return CmdLoadTray(DriveID);
}

bool clsManager::UnLoadDrive(const QByteArray& DriveID)
{
    return CmdEjectTray(DriveID);
}

bool clsManager::LockDrive(const QByteArray& DriveID)
{
    return CmdLockTray(DriveID);
}

bool clsManager::UnLockDrive(const QByteArray& DriveID)
{
    return CmdUnlockTray(DriveID);
}

} // namespace tolvane
