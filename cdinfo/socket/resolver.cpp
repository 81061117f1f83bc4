/*
 * Resolves names through QHostInfo and hands each answer to the caller's done with its own task
 * number. lookups links each task to Qt's lookup id, so abort can stop the lookup and the callback
 * can tell that an aborted task must stay silent. The receiver object keeps the callbacks on this
 * object's thread's event loop.
 */
#include "cdinfo/socket/resolver.h"

#include "cdinfo/socket/socket_errors.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QObject>
#include <map>

namespace tolvane {
namespace {

class SystemResolver final : public Resolver {
public:
    int32_t start(const QString& name, Done done) override
    {
        // Task numbers count up from 1, so the first task is 1, the next 2.
        const int32_t task = ++lastTask;
        const int lookup = QHostInfo::lookupHost(name, &context, [this, task, done](const QHostInfo& info) {
            // Erasing here also tells aborted tasks apart: abort has already removed their entry.
            if (lookups.erase(task) == 0)
                return; // aborted
            done(task, answerOf(info));
        });
        lookups[task] = lookup;
        return task;
    }

    void abort(int32_t task) override
    {
        const auto found = lookups.find(task);
        if (found == lookups.end())
            return;
        QHostInfo::abortHostLookup(found->second);
        lookups.erase(found);
    }

private:
    static HostAnswer answerOf(const QHostInfo& info)
    {
        HostAnswer answer;
        answer.hostName = info.hostName();
        // Not found becomes 11001, any other failure 11002, and a name with only non-IPv4
        // addresses 11004.
        if (info.error() == QHostInfo::HostNotFound) {
            answer.error = wsa::WSAHOST_NOT_FOUND;
            return answer;
        }
        if (info.error() != QHostInfo::NoError) {
            answer.error = wsa::WSATRY_AGAIN;
            return answer;
        }
        for (const QHostAddress& address : info.addresses()) {
            bool isIPv4 = false;
            // toIPv4Address gives host byte order, as HostAnswer expects, and the first IPv4
            // address in Qt's list wins.
            const quint32 ipv4 = address.toIPv4Address(&isIPv4);
            if (isIPv4) {
                answer.address = ipv4;
                return answer;
            }
        }
        answer.error = wsa::WSANO_DATA;
        return answer;
    }

    QObject context;
    int32_t lastTask = 0;
    std::map<int32_t, int> lookups; // our task -> the system lookup
};

} // namespace

Resolver& systemResolver()
{
    static SystemResolver resolver;
    return resolver;
}

} // namespace tolvane
