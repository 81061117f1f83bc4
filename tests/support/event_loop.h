#pragma once
// Turning the event loop in tests: all posted work at once for scripted parts, or a
// bounded wait for the few tests that run on real time.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

// Delivers everything posted, including what the handlers post in turn.
inline void drainPostedEvents()
{
    for (int round = 0; round < 20; ++round)
        QCoreApplication::sendPostedEvents();
}

// Runs the event loop until done() holds or the time is up; answers done().
template <typename Condition>
bool waitFor(Condition done, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired()) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

// Runs the event loop for the whole time.
inline void runEventLoopFor(int milliseconds)
{
    waitFor([] { return false; }, milliseconds);
}
