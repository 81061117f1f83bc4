#include "cdinfo/cls_manager.h"

#include "cdinfo/cls_cdrom.h"

namespace tolvane {
namespace {

QString letterAndColon(const QString& drive)
{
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

} // namespace tolvane
