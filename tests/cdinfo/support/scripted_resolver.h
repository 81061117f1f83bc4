#pragma once
// A resolver that answers from a table after a chosen delay, in place of the system's while it lives:
// name failures, late answers and resolutions that cannot start, without any name service.

#include "cdinfo/socket/mod_socket_support.h"
#include "cdinfo/socket/resolver.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <map>
#include <set>

class ScriptedResolver : public tolvane::Resolver {
public:
    struct Reply {
        tolvane::HostAnswer answer;
        int delayMs = 0;
    };

    ScriptedResolver() { tolvane::modSocketSupport::setResolver(this); }
    ~ScriptedResolver() override { tolvane::modSocketSupport::setResolver(nullptr); }

    // A name answered with 127.0.0.1 under the given official name.
    void resolves(const QString& name, const QString& officialName, int delayMs = 0)
    {
        replies[name] = {{0, officialName, 0x7F000001}, delayMs};
    }
    void fails(const QString& name, int32_t error, int delayMs = 0) { replies[name] = {{error, {}, 0}, delayMs}; }

    int32_t start(const QString& name, Done done) override
    {
        asked << name;
        if (refuseToStart)
            return 0;
        const int32_t task = ++lastTask;
        const auto found = replies.find(name);
        const Reply reply = found != replies.end() ? found->second : Reply{{11001, {}, 0}, 0};
        QTimer::singleShot(reply.delayMs, &context, [this, task, reply, done] {
            if (aborted.count(task) == 0)
                done(task, reply.answer);
        });
        return task;
    }
    void abort(int32_t task) override { aborted.insert(task); }

    bool refuseToStart = false;
    QStringList asked;
    std::set<int32_t> aborted;

private:
    std::map<QString, Reply> replies;
    int32_t lastTask = 1000;
    QObject context;
};
