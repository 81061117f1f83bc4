/*
 * Gives the register exports of a library one shared body. Registering finds the library's own
 * file from an address inside it and records it for the ProgID. Any failure answers
 * SELFREG_E_CLASS.
 */
#include "platform/activex/server.h"

#include "platform/activex/control_registry.h"
#include "platform/activex/hosting.h"

namespace activex {

int32_t registerServerOf(const char* progId, const void* addressInLibrary)
{
    const QString self = libraryPathOf(addressInLibrary);
    return !self.isEmpty() && registerControl(QString::fromUtf8(progId), self) ? S_OK : SELFREG_E_CLASS;
}

int32_t unregisterServerOf(const char* progId)
{
    return unregisterControl(QString::fromUtf8(progId)) ? S_OK : SELFREG_E_CLASS;
}

} // namespace activex
