#pragma once
// What the web engine's library gives the program: a page view to steer. The program loads that
// library only when it makes its first web view, so the engine costs nothing to a run that never
// shows one. Header-only and without Qt meta-objects, so the library shares no class code with
// the program that loads it.

#include <QUrl>
#include <functional>

class QWidget;

namespace browser {

class EnginePages {
public:
    // The widget that shows the pages, a child of the parent the pages were made in; deleting it
    // deletes these pages too.
    virtual QWidget* widget() = 0;
    virtual void load(const QUrl& address) = 0;
    // Goes back one page; false when there is no earlier page.
    virtual bool goBack() = 0;

protected:
    ~EnginePages() = default;
};

// The library's one entry point, with C linkage: pages inside the parent, which call `loaded`
// with each page's outcome.
extern "C" {
using MakeEnginePagesFunction = EnginePages* (*)(QWidget* parent, std::function<void(bool ok)> loaded);
}
inline constexpr const char* MakeEnginePagesName = "briselaMakeEnginePages";

} // namespace browser
