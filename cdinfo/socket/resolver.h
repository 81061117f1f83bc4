#pragma once
// Host-name resolution that never blocks the UI thread: the answer arrives later, on the UI thread,
// from the event loop. The system's resolver serves unless a test puts a scripted one in its place.

#include <QString>
#include <cstdint>
#include <functional>

namespace tolvane {

struct HostAnswer {
    int32_t error = 0;    // a socket error number (11001 and the like), 0 when resolved
    QString hostName;     // the name as resolved
    uint32_t address = 0; // the first IPv4 address, host byte order
};

class Resolver {
public:
    using Done = std::function<void(int32_t task, const HostAnswer& answer)>;
    virtual ~Resolver() = default;
    // Starts resolving the name and answers a task number above 0, or 0 when it cannot start. done is
    // called once, from the event loop and never from inside start, unless the task is aborted first.
    virtual int32_t start(const QString& name, Done done) = 0;
    virtual void abort(int32_t task) = 0;
};

// The system's resolver, run off the UI thread.
Resolver& systemResolver();

} // namespace tolvane
