#pragma once
// Database files made and inspected with SQLite directly, on a connection of their own, so a
// test sees what is really in the file and not what the layer under test believes.

#include <QString>
#include <QStringList>
#include <QVariant>

// Creates (or replaces) a database file from an SQL script; returns the path.
QString createDatabase(const QString& path, const QString& script);
// Runs an SQL script on the file; false (and the message on stderr) when it fails.
bool executeSql(const QString& path, const QString& script);
// The first column of a query's first row; an invalid QVariant for Null or no row.
QVariant queryValue(const QString& path, const QString& sql);
// The first column of every row, as text ("NULL" for Null).
QStringList queryColumn(const QString& path, const QString& sql);
