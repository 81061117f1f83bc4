/*
 * Runs the catalogue operations on the shared connection. Most operations clear lastError first
 * and fail with ObjectClosed when there is no connection; otherwise they hand the work to the
 * connection and keep the error it reports. OpenDatabase takes its error straight from the open.
 * Transaction wraps the caller's body in one named savepoint and either releases it or rolls back
 * to it.
 */
#include "platform/jet/database.h"

#include "platform/jet/connection.h"

#include <sqlite3.h>

namespace jet {

Database OpenDatabase(const QString& path)
{
    Database database;
    database.connection = detail::Connection::open(path, database.lastError);
    return database;
}

bool Database::fail(const Error& error)
{
    lastError = error;
    return false;
}

Recordset Database::OpenRecordset(const QString& sql, const QVariantList& values)
{
    if (!connection) {
        lastError = layerError(ObjectClosed);
        return Recordset::failed(lastError);
    }
    // The record set's own error replaces lastError, so lastError always describes this open.
    Recordset records = Recordset::open(connection, sql, values);
    lastError = records.error();
    return records;
}

std::optional<QStringList> Database::readTextColumn(const QString& sql, const QVariantList& values)
{
    lastError = {};
    if (!connection) {
        fail(layerError(ObjectClosed));
        return std::nullopt;
    }
    detail::Statement statement = connection->prepare(sql, lastError);
    if (!statement || !statement.bind(values, lastError))
        return std::nullopt;
    if (!statement.isQuery()) {
        fail(layerError(InvalidOperation, QStringLiteral("Only a SELECT reads a column.")));
        return std::nullopt;
    }
    QStringList texts;
    int rc;
    // Stepping stops at the first result that is not a row: SQLITE_DONE means every row was read,
    // and anything else throws away the partial list.
    while ((rc = statement.step()) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        // The text is fetched before its byte count, so the count is the length of that UTF-8
        // text; SQL Null gives a null pointer and becomes a null QString.
        texts << (text ? detail::storedText(text, sqlite3_column_bytes(statement.get(), 0)) : QString());
    }
    if (rc != SQLITE_DONE) {
        fail(detail::engineError(connection->handle()));
        return std::nullopt;
    }
    return texts;
}

bool Database::Execute(const QString& sql, const QVariantList& values)
{
    lastError = {};
    if (!connection)
        return fail(layerError(ObjectClosed));
    return connection->run(sql, values, lastError);
}

std::optional<QStringList> Database::TableDefs()
{
    lastError = {};
    if (!connection) {
        fail(layerError(ObjectClosed));
        return std::nullopt;
    }
    return connection->tableNames(lastError);
}

bool Database::Transaction(const std::function<bool()>& body)
{
    lastError = {};
    if (!connection)
        return fail(layerError(ObjectClosed));
    // A savepoint is a transaction of its own when none is open, and nests inside one that is.
    if (!connection->run(QStringLiteral("SAVEPOINT jet_transaction"), {}, lastError))
        return false;
    // RELEASE is tried only when body returned true; a false body or a failed RELEASE both lead to
    // the rollback below.
    if (body() && connection->run(QStringLiteral("RELEASE jet_transaction"), {}, lastError))
        return true;
    // Rollback errors go to a separate Error, so the reason already in lastError is not
    // overwritten.
    Error rollbackError;
    connection->run(QStringLiteral("ROLLBACK TO jet_transaction"), {}, rollbackError);
    // ROLLBACK TO keeps the savepoint open, so it still has to be released to end it.
    connection->run(QStringLiteral("RELEASE jet_transaction"), {}, rollbackError);
    // A body that returned false without setting an error still gets one, so the caller always
    // sees a reason.
    if (!lastError.isSet())
        lastError = layerError(InvalidOperation, QStringLiteral("The changes were undone."));
    return false;
}

void Database::Close()
{
    // Only this object's share is dropped; record sets holding the same connection keep it alive.
    connection.reset();
}

} // namespace jet
