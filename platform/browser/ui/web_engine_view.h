#pragma once
// The browser view on the web engine (Chromium through Qt WebEngine): web pages with their
// scripts, and the engine's own context menu, whose "Copy Image" puts a picture on the clipboard.
// The engine is a library of its own, loaded when the first such view is made: linked into the
// program, its fifty libraries and the OpenGL context it makes at start would weigh on every
// start, while only the cover editor shows web pages.

#include "platform/browser/ui/browser_view.h"

#include <QString>

namespace browser {

// The engine's library where the build puts it, beside the program.
QString webEngineLibraryBesideProgram();

// Makes every browser view a web engine view from now on, the engine's library loaded with the
// first one. The engine refuses to run as root with its sandbox on and would end the program, and
// a library that is not there cannot serve: then nothing is installed, the plain view stays, the
// refusal is kept for the screens to tell (engineRefused), and the answer is false. A library
// that is there but cannot be loaded (a machine without the engine's run time) is found out with
// the first view: that view and every later one are plain, and the refusal is kept the same way.
// The sandbox is never turned off here, since the view shows pages from the open web; who runs
// the program as root can turn it off himself (QTWEBENGINE_DISABLE_SANDBOX=1).
bool installWebEngineViews(const QString& library = webEngineLibraryBesideProgram());

} // namespace browser
