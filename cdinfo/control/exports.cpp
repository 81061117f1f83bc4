// The library's entry points: self-registration for this user and the factory of the control and of
// its drive information.

#include "cdinfo/control/cfreedb.h"
#include "cdinfo/control/drive_information.h"
#include "platform/activex/control_registry.h"
#include "platform/activex/hosting.h"

#include <cstring>

using namespace tolvane;

extern "C" {

int32_t DllRegisterServer()
{
    const QString self = activex::libraryPathOf(reinterpret_cast<const void*>(&DllRegisterServer));
    return !self.isEmpty() && activex::registerControl(CFreeDBProgId, self) ? activex::S_OK : activex::SELFREG_E_CLASS;
}

int32_t DllUnregisterServer()
{
    return activex::unregisterControl(CFreeDBProgId) ? activex::S_OK : activex::SELFREG_E_CLASS;
}

int32_t DllGetClassObject(const char* progId, const char* interfaceId, void** control)
{
    if (!control)
        return activex::E_FAIL;
    *control = nullptr;
    if (!progId || std::strcmp(progId, CFreeDBProgId) != 0)
        return activex::CLASS_E_CLASSNOTAVAILABLE;
    if (interfaceId && std::strcmp(interfaceId, ICFreeDB::interfaceId) == 0) {
        *control = static_cast<ICFreeDB*>(new cFreeDB);
        return activex::S_OK;
    }
    if (interfaceId && std::strcmp(interfaceId, IDriveInformation::interfaceId) == 0) {
        *control = static_cast<IDriveInformation*>(new DriveInformation);
        return activex::S_OK;
    }
    return activex::E_NOINTERFACE;
}

int32_t DllCanUnloadNow()
{
    return cFreeDB::liveControls() == 0 && DriveInformation::liveObjects() == 0 ? activex::S_OK : activex::S_FALSE;
}
}
