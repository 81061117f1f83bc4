// The library's entry points: self-registration for this user and the factory of the control.

#include "cdinfo/control/cfreedb.h"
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
    return activex::classObject<ICFreeDB, cFreeDB>(CFreeDBProgId, progId, interfaceId, control);
}

int32_t DllCanUnloadNow()
{
    return activex::canUnloadNow();
}
}
