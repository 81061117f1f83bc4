/*
 * Builds and runs the single-row SQL for record sets: reading a row by rowid, updating chosen
 * columns, inserting and deleting. Each statement comes from the connection's cached statements
 * and is bound with numbered parameters ?1..?n in the order the values are listed. Table and
 * column names always pass through quoteIdentifier.
 */
#include "platform/jet/rows.h"

#include "platform/jet/connection.h"

#include <QStringList>
#include <sqlite3.h>

namespace jet::detail {

namespace {

bool runCached(Connection& connection, const QString& sql, const QVariantList& values, Error& error)
{
    Statement statement = connection.cached(sql, error);
    if (!statement || !statement.bind(values, error))
        return false;
    // A write gives no rows, so anything but SQLITE_DONE is a failure read from the connection.
    if (statement.step() != SQLITE_DONE) {
        error = engineError(connection.handle());
        return false;
    }
    return true;
}

} // namespace

QString rowQuery(const TableInfo& table, const QString& tail)
{
    return QStringLiteral("SELECT rowid, * FROM ") + quoteIdentifier(table.name) + QLatin1Char(' ') + tail;
}

bool fetchRow(Connection& connection, const QString& sql, const QVariantList& values, std::optional<Row>& row,
              Error& error)
{
    // Cleared first, so a failed or empty read leaves no stale row.
    row.reset();
    Statement statement = connection.cached(sql, error);
    if (!statement || !statement.bind(values, error))
        return false;
    const int rc = statement.step();
    // Finding no row is not a failure: row stays empty and the call succeeds.
    if (rc == SQLITE_DONE)
        return true;
    if (rc != SQLITE_ROW) {
        error = engineError(connection.handle());
        return false;
    }
    Row found;
    // Column 0 is the rowid from rowQuery, so values start at column 1 and match the table's
    // columns in order.
    found.rowid = statement.value(0).toLongLong();
    const int columns = statement.columnCount();
    found.values.reserve(columns - 1);
    for (int i = 1; i < columns; ++i)
        found.values.push_back(statement.value(i));
    row = std::move(found);
    return true;
}

bool readRow(Connection& connection, const TableInfo& table, qint64 rowid, std::optional<Row>& row, Error& error)
{
    return fetchRow(connection, rowQuery(table, QStringLiteral("WHERE rowid = ?1")), {rowid}, row, error);
}

bool updateRow(Connection& connection, const TableInfo& table, qint64 rowid, const std::vector<FieldValue>& fields,
               Error& error)
{
    // Having nothing to write counts as success, without touching the engine.
    if (fields.empty())
        return true;
    QStringList assignments;
    QVariantList values;
    for (const FieldValue& field : fields) {
        assignments << quoteIdentifier(table.columns[field.column].name) + QStringLiteral(" = ?")
                + QString::number(values.size() + 1);
        values << field.value;
    }
    // The rowid is bound last, after the column values: two fields give SET "a" = ?1, "b" = ?2
    // WHERE rowid = ?3.
    values << rowid;
    const QString sql = QStringLiteral("UPDATE ") + quoteIdentifier(table.name) + QStringLiteral(" SET ")
        + assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ?") + QString::number(values.size());
    // A rowid that no longer exists updates nothing, and the call still succeeds.
    return runCached(connection, sql, values, error);
}

QString insertSql(const TableInfo& table, const std::vector<int>& columns)
{
    QString sql = QStringLiteral("INSERT INTO ") + quoteIdentifier(table.name);
    if (columns.empty())
        return sql + QStringLiteral(" DEFAULT VALUES");
    QStringList names, placeholders;
    for (const int column : columns) {
        names << quoteIdentifier(table.columns[column].name);
        // Placeholders are numbered from 1 in column order, so two columns give ("a", "b") VALUES
        // (?1, ?2).
        placeholders << QStringLiteral("?") + QString::number(placeholders.size() + 1);
    }
    return sql + QStringLiteral(" (") + names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
        + placeholders.join(QStringLiteral(", ")) + QLatin1Char(')');
}

std::optional<qint64> insertRow(Connection& connection, const QString& sql, const QVariantList& values, Error& error)
{
    if (!runCached(connection, sql, values, error))
        return std::nullopt;
    // Read straight after the insert succeeds, from the connection that ran it.
    return sqlite3_last_insert_rowid(connection.handle());
}

std::optional<qint64> insertRow(Connection& connection, const TableInfo& table, const std::vector<FieldValue>& fields,
                                Error& error)
{
    std::vector<int> columns;
    QVariantList values;
    for (const FieldValue& field : fields) {
        columns.push_back(field.column);
        values << field.value;
    }
    return insertRow(connection, insertSql(table, columns), values, error);
}

bool deleteRow(Connection& connection, const TableInfo& table, qint64 rowid, Error& error)
{
    return runCached(connection,
                     QStringLiteral("DELETE FROM ") + quoteIdentifier(table.name) + QStringLiteral(" WHERE rowid = ?1"),
                     {rowid}, error);
}

} // namespace jet::detail
