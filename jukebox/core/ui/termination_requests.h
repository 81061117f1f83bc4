#pragma once
// A kill, a Ctrl+C or a log-out (SIGTERM, SIGINT, SIGHUP) ends the program the way closing its
// main screen does, so its state is saved, whatever box is open: with nobody at the screen, the
// request closes the boxes itself.

#include <QPointer>

class Form1;
namespace dialogs {
class QtDialogs;
}

class TerminationRequests {
public:
    // From now on a request closes every open box at once, and every later one as it shows.
    TerminationRequests(QPointer<Form1> main, dialogs::QtDialogs& dialogs);
    ~TerminationRequests();
    TerminationRequests(const TerminationRequests&) = delete;
    TerminationRequests& operator=(const TerminationRequests&) = delete;

    // The main screen is loaded and shown: a request made meanwhile closes it now, a later one
    // once the program is back in its main event loop.
    void startUpDone();

private:
    void closeMainFromItsLoop();
    void closeMain();

    QPointer<Form1> main;
    bool started = false;
    bool requested = false;
};
