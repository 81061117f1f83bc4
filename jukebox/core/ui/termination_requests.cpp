#include "jukebox/core/ui/termination_requests.h"

#include "jukebox/core/ui/form1.h"
#include "platform/dialogs/ui/qt_dialogs.h"
#include "platform/shell/termination_signals.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

TerminationRequests::TerminationRequests(QPointer<Form1> mainScreen, dialogs::QtDialogs& dialogs)
    : main(std::move(mainScreen))
{
    shell::onTerminationSignal([this, &dialogs] {
        dialogs.closeAll();
        requested = true;
        if (started)
            closeMainFromItsLoop();
    });
}

TerminationRequests::~TerminationRequests()
{
    shell::onTerminationSignal({});
}

void TerminationRequests::startUpDone()
{
    started = true;
    if (requested)
        closeMain();
}

// A box the request closed first returns to the code that opened it, which goes on to its end
// before the screens may go.
void TerminationRequests::closeMainFromItsLoop()
{
    if (QThread::currentThread()->loopLevel() > 1)
        QTimer::singleShot(20, qApp, [this] { closeMainFromItsLoop(); });
    else
        closeMain();
}

void TerminationRequests::closeMain()
{
    if (main && !main->isUnloaded())
        main->unload();
    else
        QApplication::quit();
}
