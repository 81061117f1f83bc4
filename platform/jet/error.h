#pragma once
// How the record-access layer reports a failure: a number and a description, the way
// callers show them ("Error " & number ...). Operations return false (or an empty
// result) and leave the details here; nothing is thrown.

#include <QString>

namespace jet {

// Failures of the layer itself. The engine's own failures carry SQLite's result code.
enum ErrorNumber : int {
    NoCurrentRecord = 3021,
    UpdateWithoutEdit = 3020,
    ReadOnlyRecordset = 3027,
    FieldNotUpdatable = 3164,
    RecordDeleted = 3167,
    InvalidOperation = 3219,
    ItemNotFound = 3265,
    ObjectClosed = 3420,
    TypeConversion = 3421,
};

struct Error {
    int number = 0;
    QString description;

    bool isSet() const { return number != 0; }
};

// The description the layer gives each of its own numbers.
Error layerError(ErrorNumber number, const QString& detail = {});

} // namespace jet
