#pragma once
// Record access on a catalogue file: open it, read it through record sets, run statements,
// list its tables and group changes into one transaction. Outside text reaches SQL only as
// bound values (?1, ?2, ...), never as part of the statement's text.

#include "platform/jet/error.h"
#include "platform/jet/recordset.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

namespace jet {

namespace detail {
class Connection;
}

class Database {
public:
    // A closed database: every operation fails and record sets come back empty.
    Database() = default;

    bool isOpen() const { return connection != nullptr; }
    // Why the open or the last operation failed.
    const Error& error() const { return lastError; }

    // The records of one SELECT, in its ORDER BY order. A record set that reads plain columns of
    // one table can also be changed (Edit, AddNew, Delete). A failed open gives an empty record set
    // that carries the error.
    Recordset OpenRecordset(const QString& sql, const QVariantList& values = {});
    // The first column of every row of one SELECT as text (Null as a null string), read straight
    // into strings: for a long list that is only read, without a record set's cursor and copies.
    std::optional<QStringList> readTextColumn(const QString& sql, const QVariantList& values = {});
    // One statement that returns no records (CREATE TABLE, UPDATE, DELETE ...).
    bool Execute(const QString& sql, const QVariantList& values = {});
    // The names of the tables, in the order they were created.
    std::optional<QStringList> TableDefs();

    // Runs body inside one transaction: everything it changed is kept when it returns true and
    // the transaction commits, and nothing is kept otherwise.
    bool Transaction(const std::function<bool()>& body);

    // Lets go of the file; record sets already open keep working.
    void Close();

    std::shared_ptr<detail::Connection> sharedConnection() const { return connection; }

private:
    friend Database OpenDatabase(const QString& path);
    bool fail(const Error& error);

    std::shared_ptr<detail::Connection> connection;
    Error lastError;
};

// Opens a catalogue file for reading and writing. Everything in the process that opens the same
// file shares one connection to it. See isOpen() and error() for the outcome.
Database OpenDatabase(const QString& path);

// How long an open or a statement waits for another program's lock before it fails.
void setLockWait(int milliseconds);

} // namespace jet
