// The library's entry points: self-registration for this user and the factory of the control and of
// its drive information.

#include "cdinfo/control/cfreedb.h"
#include "cdinfo/control/drive_information.h"
#include "platform/activex/server.h"

using namespace tolvane;

extern "C" {

int32_t DllRegisterServer()
{
    return activex::registerServerOf(CFreeDBProgId, reinterpret_cast<const void*>(&DllRegisterServer));
}

int32_t DllUnregisterServer()
{
    return activex::unregisterServerOf(CFreeDBProgId);
}

int32_t DllGetClassObject(const char* progId, const char* interfaceId, void** control)
{
    // The drive information is a second interface of the same ProgID.
    const int32_t asControl = activex::classObject<ICFreeDB, cFreeDB>(CFreeDBProgId, progId, interfaceId, control);
    if (asControl != activex::E_NOINTERFACE)
        return asControl;
    return activex::classObject<IDriveInformation, DriveInformation>(CFreeDBProgId, progId, interfaceId, control);
}

int32_t DllCanUnloadNow()
{
    return activex::canUnloadNow() == activex::S_OK && DriveInformation::liveObjects() == 0 ? activex::S_OK
                                                                                             : activex::S_FALSE;
}
}
