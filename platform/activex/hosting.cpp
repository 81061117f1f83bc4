/*
 * Loads a control library and calls its exported entry points: it makes controls for hosts and
 * runs a library's self-registration. Each step that can fail stops the call and leaves one
 * sentence in the optional *error. Libraries are opened but never closed, so function pointers and
 * objects taken from them stay valid.
 */
#include "platform/activex/hosting.h"

#include "platform/activex/control_registry.h"

#include <QFileInfo>
#include <dlfcn.h>

namespace activex {
namespace {

// Callers may pass a null error pointer when they do not need the reason.
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Loaded for good: RTLD_NODELETE keeps the code in place even if the handle were closed.
void* loadLibrary(const QString& path, QString* error)
{
    // RTLD_NOW makes a library with unresolved symbols fail here rather than later in a call.
    // RTLD_LOCAL keeps its symbols from resolving other libraries' symbols.
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle)
        setError(error, QStringLiteral("Cannot load %1: %2").arg(path, QString::fromLocal8Bit(dlerror())));
    return handle;
}

void* entryPoint(void* library, const char* name, const QString& path, QString* error)
{
    void* function = dlsym(library, name);
    if (!function)
        setError(error, QStringLiteral("%1 does not export %2").arg(path, QString::fromLatin1(name)));
    return function;
}

} // namespace

void* createControlInterface(const QString& progId, const char* interfaceId, QString* error)
{
    // The path comes from libraryFor, so a per-user registration whose file is gone still names
    // that file in the load error.
    const auto path = libraryFor(progId);
    if (!path) {
        setError(error, QStringLiteral("%1 is not registered").arg(progId));
        return nullptr;
    }
    void* library = loadLibrary(*path, error);
    if (!library)
        return nullptr;
    auto factory = reinterpret_cast<GetClassObjectFunction>(entryPoint(library, GetClassObjectName, *path, error));
    if (!factory)
        return nullptr;
    void* control = nullptr;
    // The factory must set control for S_OK; a null control with S_OK is treated as a failure too.
    const int32_t result = factory(progId.toUtf8().constData(), interfaceId, &control);
    if (result != S_OK || !control) {
        // The code is shown as eight hex digits, so S_FALSE (1) reads "0x00000001".
        const QString code = QStringLiteral("0x%1").arg(uint32_t(result), 8, 16, QChar('0'));
        // The library does not know the interfaceId asked for, which means the host and the
        // library were built against different interface definitions.
        if (result == E_NOINTERFACE)
            setError(error, QStringLiteral("%1 does not make %2 as %3: the library and this program are of different "
                                           "versions (%4)")
                                .arg(*path, progId, QString::fromLatin1(interfaceId), code));
        else
            setError(error, QStringLiteral("%1 cannot make %2 (%3)").arg(*path, progId, code));
        return nullptr;
    }
    return control;
}

bool registerServer(const QString& libraryPath, bool unregister, QString* error)
{
    void* library = loadLibrary(libraryPath, error);
    if (!library)
        return false;
    const char* name = unregister ? UnregisterServerName : RegisterServerName;
    auto function = reinterpret_cast<RegisterServerFunction>(entryPoint(library, name, libraryPath, error));
    if (!function)
        return false;
    // The library's own function writes or removes its registry line; only its S_OK result counts
    // as success.
    const int32_t result = function();
    if (result != S_OK)
        setError(error, QStringLiteral("%1 failed in %2 (0x%3)")
                            .arg(libraryPath, QString::fromLatin1(name))
                            .arg(uint32_t(result), 8, 16, QChar('0')));
    return result == S_OK;
}

QString libraryPathOf(const void* address)
{
    Dl_info info{};
    // An address outside any loaded library, or one without a file name, gives an empty path.
    if (!dladdr(address, &info) || !info.dli_fname)
        return {};
    return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath();
}

} // namespace activex
