/*
 * Inserts rows into the control's record source, with fields named once and texts given per row.
 * The constructor resolves the table through the shared connection, but only while the control is
 * open. It maps each field to a column index, or to -1 for an unknown field or a rowid alias.
 * append converts the texts it is given and inserts only the columns that received one.
 */
#include "platform/jet/record_appender.h"

#include "platform/jet/connection.h"
#include "platform/jet/data_control.h"
#include "platform/jet/rows.h"

namespace jet {

RecordAppender::RecordAppender(DataControl& control, const QStringList& fields)
    : control(control)
    , fields(fields)
{
    if (control.isOpen())
        table = control.database().sharedConnection()->table(control.RecordSource(), lastError);
    for (const QString& field : fields) {
        const int column = table ? table->indexOf(field) : -1;
        // A rowid alias is never set from text, so the engine assigns the row's id.
        columns.push_back(column >= 0 && !table->columns[column].rowidAlias ? column : -1);
    }
}

bool RecordAppender::append(const std::vector<std::optional<QString>>& texts)
{
    if (!table) { // why the table was not found stays the error
        if (!lastError.isSet())
            lastError = layerError(ObjectClosed);
        return false;
    }
    lastError = {};
    lastUnconverted.reset();
    std::vector<int> setColumns;
    QVariantList values;
    for (size_t i = 0; i < columns.size() && i < texts.size(); ++i) {
        // A column with no text, or a field with no column, is left out of the insert and keeps
        // the table's default.
        if (columns[i] < 0 || !texts[i])
            continue;
        const std::optional<QVariant> stored = detail::storedValue(table->columns[columns[i]], *texts[i]);
        // The first failed conversion stops the row before anything is inserted; lastUnconverted
        // keeps the field's position, its text and whether the column is an integer one.
        if (!stored) {
            lastError = layerError(TypeConversion, fields[int(i)]);
            lastUnconverted = Unconverted{int(i), *texts[i], table->columns[columns[i]].kind == detail::ColumnKind::Integer};
            return false;
        }
        setColumns.push_back(columns[i]);
        values << *stored;
    }
    // Statements are cached by their list of set columns, so every row that sets the same fields
    // reuses one SQL text.
    auto statement = statements.find(setColumns);
    if (statement == statements.end())
        statement = statements.emplace(setColumns, detail::insertSql(*table, setColumns)).first;
    return detail::insertRow(*control.database().sharedConnection(), statement->second, values, lastError).has_value();
}

} // namespace jet
