/*
 * Loads the ASPI layer's library with dlopen and calls its two entry points, resolving them with
 * dlsym on demand. Calling without the library, or asking for an entry point it lacks, throws a
 * TolvaneError with its own code.
 */
#include "cdinfo/aspi_library.h"

#include "cdinfo/aspi_abi.h"
#include "cdinfo/tolvane_error.h"

#include <dlfcn.h>

namespace tolvane {
namespace {

const QString Source = QStringLiteral("clsCDECL");

} // namespace

bool AspiLibrary::load(const QByteArray& name)
{
    if (!handle)
        handle = ::dlopen(name.constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle)
        lookUpAgain = true;
    return handle != nullptr;
}

bool AspiLibrary::exports(const char* name) const
{
    return handle && ::dlsym(handle, name);
}

void* AspiLibrary::entryPoint(const char* name)
{
    if (!handle)
        throw TolvaneError(0x80040000u, Source, QStringLiteral("DLL not loaded"));
    // The cached pointer is reused only while the same name is asked for and no load or failure
    // has flagged a fresh look-up, so alternating between the two entry points resolves each call
    // again.
    if (lookUpAgain || currentName != name) {
        current = ::dlsym(handle, name);
        currentName = name;
        lookUpAgain = false;
    }
    if (!current) {
        lookUpAgain = true;
        throw TolvaneError(0x80040001u, Source, QStringLiteral("Failed to locate function: ") + QLatin1String(name));
    }
    return current;
}

uint32_t AspiLibrary::GetASPI32SupportInfo()
{
    return reinterpret_cast<aspi::SupportInfoFunction>(entryPoint(aspi::SupportInfoEntry))();
}

uint32_t AspiLibrary::SendASPI32Command(void* request)
{
    return reinterpret_cast<aspi::SendCommandFunction>(entryPoint(aspi::SendCommandEntry))(request);
}

} // namespace tolvane
