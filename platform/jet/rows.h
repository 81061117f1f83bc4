#pragma once
// Reading and writing single rows of a table by their rowid: the one place record sets and
// data controls change the catalogue. Only the columns given are written, so a value another
// writer stored meanwhile in some other column is never overwritten.

#include "platform/jet/error.h"
#include "platform/jet/table_info.h"

#include <QVariant>
#include <optional>
#include <vector>

namespace jet::detail {

class Connection;

struct Row {
    qint64 rowid = 0;
    std::vector<QVariant> values; // every column of the table, in table order
};

// A column and the value to store in it, already in the column's stored form.
struct FieldValue {
    int column = 0;
    QVariant value;
};

// "SELECT rowid, * FROM <table> " followed by the tail.
QString rowQuery(const TableInfo& table, const QString& tail);

// Runs a rowQuery and takes its first row; row stays empty when there is none.
bool fetchRow(Connection& connection, const QString& sql, const QVariantList& values, std::optional<Row>& row,
              Error& error);
bool readRow(Connection& connection, const TableInfo& table, qint64 rowid, std::optional<Row>& row, Error& error);

bool updateRow(Connection& connection, const TableInfo& table, qint64 rowid, const std::vector<FieldValue>& fields,
               Error& error);
// "INSERT INTO <table> (<columns>) VALUES (?1, ...)"; DEFAULT VALUES without columns.
QString insertSql(const TableInfo& table, const std::vector<int>& columns);
// Runs an insertSql with its columns' values; the new row's rowid.
std::optional<qint64> insertRow(Connection& connection, const QString& sql, const QVariantList& values, Error& error);
// The new row's rowid.
std::optional<qint64> insertRow(Connection& connection, const TableInfo& table, const std::vector<FieldValue>& fields,
                                Error& error);
bool deleteRow(Connection& connection, const TableInfo& table, qint64 rowid, Error& error);

} // namespace jet::detail
