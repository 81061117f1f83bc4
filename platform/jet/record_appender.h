#pragma once
// Records added in bulk to a data control's table: each through a statement built once, with
// the bound boxes left alone until the caller moves the control (MoveLast then shows the record
// added last). AddNew and Update would build the statement afresh and read every record back to
// show it, which a writer of thousands of records in one transaction (the library scan) pays
// for and never looks at.

#include "platform/jet/error.h"
#include "platform/jet/table_info.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <map>
#include <vector>

namespace jet {

class DataControl;

class RecordAppender {
public:
    // `fields` name the columns each record may set, in any letter case. A field the table lacks
    // is passed over, as a bound box of such a field is.
    RecordAppender(DataControl& control, const QStringList& fields);

    // Adds one record: a text for each field, in the fields' order, stored as a bound box stores
    // it (in a numeric column an empty text is Null, and a text that is not a number fails);
    // nullopt leaves the field unset, so it takes the column's default as a box left alone after
    // AddNew does. False with error() set when the record was not stored.
    bool append(const std::vector<std::optional<QString>>& texts);
    const Error& error() const { return lastError; }

    // A text its field's column could not take: why the last append failed, when that was why.
    struct Unconverted {
        int field;             // index into the fields
        QString text;          // as passed
        bool wholeNumbersOnly; // the column takes whole numbers; else any number
    };
    const std::optional<Unconverted>& unconverted() const { return lastUnconverted; }

private:
    DataControl& control;
    std::optional<detail::TableInfo> table; // unset when the control is not open
    QStringList fields;
    std::vector<int> columns; // of each field; -1 when the record cannot set it
    std::map<std::vector<int>, QString> statements; // by the columns a record sets
    Error lastError;
    std::optional<Unconverted> lastUnconverted;
};

} // namespace jet
