#pragma once
// The browser view on the web engine (Chromium through Qt WebEngine): web pages with their
// scripts, and the engine's own context menu, whose "Copy Image" puts a picture on the clipboard.

#include "platform/browser/ui/browser_view.h"

namespace browser {

// Makes every browser view a web engine view from now on. The engine refuses to run as root with
// its sandbox on and would end the program: then nothing is installed, the plain view stays, the
// refusal is kept for the screens to tell (engineRefused), and the answer is false. The sandbox is never turned off here, since the view shows pages from the
// open web; who runs the program as root can turn it off himself (QTWEBENGINE_DISABLE_SANDBOX=1).
bool installWebEngineViews();

} // namespace browser
