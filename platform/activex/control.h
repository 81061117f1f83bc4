#pragma once
// What a hosted control and its host share: the base of every control interface, the entry points a
// control library exports, and the host's owning pointer. Header-only, so a host never links a
// control library: it loads it by ProgID (see hosting.h).

#include <cstdint>
#include <memory>

class QWidget;

namespace activex {

// Results of the exported entry points, with the values a COM server answers.
enum Result : int32_t {
    S_OK = 0,
    S_FALSE = 1,
    E_FAIL = int32_t(0x80004005),
    E_NOINTERFACE = int32_t(0x80004002),
    CLASS_E_CLASSNOTAVAILABLE = int32_t(0x80040111),
    SELFREG_E_CLASS = int32_t(0x80040201),
};

// The base of every control interface. A control is made by its library and released, never deleted,
// by the host: the library's code decides when it can really go away (for example not while one of
// its own methods still runs further up the stack).
class IControl {
public:
    // The host lets go of the control. Events stop reaching the host's sink at once.
    virtual void Release() = 0;
    // The control's face on the host's form; the host's layout owns it from then on.
    virtual QWidget* Face(QWidget* parent) = 0;

protected:
    ~IControl() = default;
};

struct ReleaseControl {
    void operator()(IControl* control) const
    {
        if (control)
            control->Release();
    }
};

template <typename Interface>
using ControlPtr = std::unique_ptr<Interface, ReleaseControl>;

// The entry points every control library exports with C linkage.
extern "C" {
using RegisterServerFunction = int32_t (*)();
// Makes the control of the ProgID and answers it as the interface named by interfaceId.
using GetClassObjectFunction = int32_t (*)(const char* progId, const char* interfaceId, void** control);
}
inline constexpr const char* RegisterServerName = "DllRegisterServer";
inline constexpr const char* UnregisterServerName = "DllUnregisterServer";
inline constexpr const char* GetClassObjectName = "DllGetClassObject";
inline constexpr const char* CanUnloadNowName = "DllCanUnloadNow";

} // namespace activex
