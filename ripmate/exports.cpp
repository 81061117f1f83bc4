// The library's entry points: self-registration for this user and the factory of the control.

#include "ripmate/cripmate.h"
#include "platform/activex/server.h"

using namespace ripmate;

extern "C" {

int32_t DllRegisterServer()
{
    return activex::registerServerOf(RipmateProgId, reinterpret_cast<const void*>(&DllRegisterServer));
}

int32_t DllUnregisterServer()
{
    return activex::unregisterServerOf(RipmateProgId);
}

int32_t DllGetClassObject(const char* progId, const char* interfaceId, void** control)
{
    return activex::classObject<ICRipmate, cRipmate>(RipmateProgId, progId, interfaceId, control);
}

int32_t DllCanUnloadNow()
{
    return activex::canUnloadNow();
}
}
