#pragma once
// Tells whether a catalogue's rows may have changed between two looks, so a reader that keeps
// what it read (the library scan across its waits) reads again only when it must.

#include "platform/jet/database.h"

#include <QtGlobal>
#include <optional>

namespace jet {

// Differs from an earlier mark as soon as a row was written through this process's connection
// or another program committed a change.
struct ChangeMark {
    quint64 connection = 0; // a connection opened afresh starts its counts afresh
    qint64 ownChanges = 0;
    qint64 othersCommits = 0;
    bool operator==(const ChangeMark&) const = default;
};

// The mark of the database's rows as they are now; nullopt when it is closed or cannot tell.
std::optional<ChangeMark> changeMark(const Database& db);

} // namespace jet
