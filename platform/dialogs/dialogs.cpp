#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/qt_dialogs.h"

namespace dialogs {
namespace {

Dialogs*& replacement()
{
    static Dialogs* service = nullptr;
    return service;
}

} // namespace

Dialogs& current()
{
    static QtDialogs qtDialogs;
    return replacement() ? *replacement() : qtDialogs;
}

void install(Dialogs* service)
{
    replacement() = service;
}

} // namespace dialogs
