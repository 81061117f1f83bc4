#pragma once
// Logging out, Ctrl+C in a terminal and `kill` send SIGHUP, SIGINT and SIGTERM. Each becomes a
// call on the event loop, so the program can close as if its window were closed; nothing but a
// byte written to a pipe happens inside the signal handler.

#include <functional>

namespace shell {

// From now on, each of the three signals calls `onSignal` from the event loop of the calling
// thread. Calling again replaces the handler.
void onTerminationSignal(std::function<void()> onSignal);

} // namespace shell
