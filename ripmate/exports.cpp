// The library's entry points: self-registration for this user and the factory of the control.

#include "ripmate/cripmate.h"
#include "platform/activex/control_registry.h"
#include "platform/activex/hosting.h"

#include <cstring>

using namespace ripmate;

extern "C" {

int32_t DllRegisterServer()
{
    const QString self = activex::libraryPathOf(reinterpret_cast<const void*>(&DllRegisterServer));
    return !self.isEmpty() && activex::registerControl(RipmateProgId, self) ? activex::S_OK : activex::SELFREG_E_CLASS;
}

int32_t DllUnregisterServer()
{
    return activex::unregisterControl(RipmateProgId) ? activex::S_OK : activex::SELFREG_E_CLASS;
}

int32_t DllGetClassObject(const char* progId, const char* interfaceId, void** control)
{
    if (!control)
        return activex::E_FAIL;
    *control = nullptr;
    if (!progId || std::strcmp(progId, RipmateProgId) != 0)
        return activex::CLASS_E_CLASSNOTAVAILABLE;
    if (!interfaceId || std::strcmp(interfaceId, ICRipmate::interfaceId) != 0)
        return activex::E_NOINTERFACE;
    *control = static_cast<ICRipmate*>(new cRipmate);
    return activex::S_OK;
}

int32_t DllCanUnloadNow()
{
    return cRipmate::liveControls() == 0 ? activex::S_OK : activex::S_FALSE;
}
}
