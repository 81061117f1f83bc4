#pragma once
// Logging out, Ctrl+C in a terminal and `kill` send SIGHUP, SIGINT and SIGTERM. Each becomes a
// call on the event loop, so the program can close as if its window were closed; nothing but a
// byte written to a pipe happens inside the signal handler.

#include <functional>

namespace shell {

// Holds the three signals back in the calling thread and in every thread it starts from now on.
// Called first thing in main, so that a signal that comes before onTerminationSignal waits for it
// instead of ending the program on the spot.
void holdTerminationSignals();

// From now on, each of the three signals calls `onSignal` from the event loop of the calling
// thread, which takes them again; one held back until now is answered at the next turn of the
// loop. Calling again replaces the handler.
void onTerminationSignal(std::function<void()> onSignal);

} // namespace shell
