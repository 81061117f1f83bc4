/*
 * Turns SIGTERM, SIGINT and SIGHUP into event-loop calls through a socket pair: the signal handler
 * writes one byte to one end, and a QSocketNotifier on the other end drains it and calls the
 * stored callback. holdTerminationSignals blocks the three signals until onTerminationSignal has
 * installed the handlers and unblocks them.
 */
#include "platform/shell/termination_signals.h"

#include <QSocketNotifier>
#include <csignal>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace shell {
namespace {

int signalPipe[2] = {-1, -1};

void writeSignalByte(int)
{
    // write may change errno, and the interrupted code may be about to read it, so it is restored.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
    errno = savedErrno;
}

std::function<void()>& handler()
{
    static std::function<void()> onSignal;
    return onSignal;
}

sigset_t terminationSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&set, sig);
    return set;
}

} // namespace

void holdTerminationSignals()
{
    const sigset_t set = terminationSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void onTerminationSignal(std::function<void()> onSignal)
{
    handler() = std::move(onSignal);
    // Only the first successful call builds the pair and the handlers; later calls just swap the
    // callback. A failed socketpair leaves -1, so the next call tries again.
    if (signalPipe[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0) {
        signalPipe[0] = signalPipe[1] = -1;
        return;
    }
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[64];
        // Reads until the non-blocking end is empty, so signals arriving together give one
        // callback.
        while (::read(signalPipe[1], bytes, sizeof bytes) > 0) {
        }
        if (handler())
            handler()();
    });
    struct sigaction action = {};
    action.sa_handler = writeSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
    const sigset_t set = terminationSignals();
    // Unblocked only in the calling thread; a signal held until now is delivered here, and its
    // byte waits for the notifier.
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

} // namespace shell
