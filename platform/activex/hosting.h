#pragma once
// Hosting controls by ProgID: the host looks the ProgID up in the control registries, loads the library
// and asks its factory for the control. A library stays loaded for the life of the process: its
// timers and notifiers hold addresses inside it.

#include "platform/activex/control.h"

#include <QString>

namespace activex {

// Makes the control of the ProgID as the interface named by interfaceId; nullptr and a reason in
// *error when the ProgID is not registered, the library cannot be loaded or refuses.
void* createControlInterface(const QString& progId, const char* interfaceId, QString* error = nullptr);

// The interface type names itself by its static interfaceId.
template <typename Interface>
ControlPtr<Interface> createControl(const QString& progId, QString* error = nullptr)
{
    return ControlPtr<Interface>(static_cast<Interface*>(createControlInterface(progId, Interface::interfaceId, error)));
}

// Loads the library and runs its register (or unregister) function, as a self-registering library
// is installed; false with a reason in *error when that fails.
bool registerServer(const QString& libraryPath, bool unregister = false, QString* error = nullptr);

// The file of the loaded library that holds the address: how a library finds the path it registers.
QString libraryPathOf(const void* address);

} // namespace activex
