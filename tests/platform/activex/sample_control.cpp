// A self-registering control library for the hosting tests: one ProgID, one interface.

#include "tests/platform/activex/sample_control.h"

#include "platform/activex/control_registry.h"
#include "platform/activex/hosting.h"

#include <QLabel>
#include <cstring>

namespace {

// Counts SampleControl objects alive in this library: the constructor raises it, the destructor
// lowers it and SampleLiveControls reports it.
int live = 0;

class SampleControl final : public ISampleControl {
public:
    SampleControl() { ++live; }
    ~SampleControl() { --live; }
    // The host ends a control's life through Release, which deletes it and so lowers the live
    // count.
    void Release() override { delete this; }
    QWidget* Face(QWidget* parent) override { return new QLabel(QStringLiteral("sample"), parent); }
    int answer() override { return 42; }
};

constexpr const char* ProgId = "Sample.Control";

} // namespace

extern "C" {

__attribute__((visibility("default"))) int32_t DllRegisterServer()
{
    // Finds this library's own file from the address of one of its functions and registers that
    // path under the ProgID.
    const QString self = activex::libraryPathOf(reinterpret_cast<const void*>(&DllRegisterServer));
    return activex::registerControl(ProgId, self) ? activex::S_OK : activex::SELFREG_E_CLASS;
}

__attribute__((visibility("default"))) int32_t DllUnregisterServer()
{
    return activex::unregisterControl(ProgId) ? activex::S_OK : activex::SELFREG_E_CLASS;
}

// The out pointer is nulled first so every failure leaves it null; a wrong ProgID is refused
// before the interface id is looked at.
__attribute__((visibility("default"))) int32_t DllGetClassObject(const char* progId, const char* interfaceId, void** control)
{
    *control = nullptr;
    if (std::strcmp(progId, ProgId) != 0)
        return activex::CLASS_E_CLASSNOTAVAILABLE;
    if (std::strcmp(interfaceId, ISampleControl::interfaceId) != 0)
        return activex::E_NOINTERFACE;
    *control = static_cast<ISampleControl*>(new SampleControl);
    return activex::S_OK;
}

__attribute__((visibility("default"))) int SampleLiveControls()
{
    return live;
}
}
