#pragma once
// What the entry points of a self-registering control library do, so that each library's exports
// only name its own ProgID, interface and control class.

#include "platform/activex/control.h"
#include "platform/activex/control_lifetime.h"

#include <cstring>

namespace activex {

// Registers for this user the library that holds addressInLibrary (one of its own functions).
int32_t registerServerOf(const char* progId, const void* addressInLibrary);
int32_t unregisterServerOf(const char* progId);

// Makes a Control as its Interface when the host asks for the library's own ProgID and that interface.
template <typename Interface, typename Control>
int32_t classObject(const char* ownProgId, const char* progId, const char* interfaceId, void** control)
{
    if (!control)
        return E_FAIL;
    *control = nullptr;
    if (!progId || std::strcmp(progId, ownProgId) != 0)
        return CLASS_E_CLASSNOTAVAILABLE;
    if (!interfaceId || std::strcmp(interfaceId, Interface::interfaceId) != 0)
        return E_NOINTERFACE;
    *control = static_cast<Interface*>(new Control);
    return S_OK;
}

// Whether the library can go: when none of its controls is alive.
inline int32_t canUnloadNow()
{
    return ControlLifetime::liveControls() == 0 ? S_OK : S_FALSE;
}

} // namespace activex
