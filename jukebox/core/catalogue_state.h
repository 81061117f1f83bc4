#pragma once
// What the start-up finds at the working catalogue, told apart so that each gets its own
// answer: only a catalogue that can be read and written is upgraded or used, and one that
// cannot is named to the user and never written.

#include "platform/jet/error.h"

#include <QString>

namespace catalogue {

enum class State {
    Usable,
    Missing,
    NotReadable, // no permission, a folder, a FIFO, or the system fails to read it
    Damaged,     // not a database, or one that fails its integrity check
    ReadOnly,
    InUse,       // locked by another program past the lock wait
};

struct Inspection {
    State state = State::Usable;
    QString detail; // what was found, for the message ("reading it is not allowed", ...)
};

// Looks at the catalogue file without writing to it: opens it, reads its schema and runs the
// engine's quick integrity check.
Inspection inspect(const QString& path);

// The state an engine error of opening or reading the catalogue stands for.
Inspection inspectionOfError(const jet::Error& error);

// The one message that names the file and what is wrong with it.
QString problemMessage(const QString& path, const Inspection& found);

} // namespace catalogue
