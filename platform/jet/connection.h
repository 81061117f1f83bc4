#pragma once
// The one connection the process keeps to a catalogue file. Everything that opens the same
// file shares it: the data controls that stay open all run and the readers that open, run
// one statement and close. Sharing means a reader never waits on a lock the program itself
// holds, and every connection has the collations installed.

#include "platform/jet/error.h"
#include "platform/jet/statement.h"
#include "platform/jet/table_info.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <unordered_map>

struct sqlite3;

namespace jet::detail {

class Connection {
public:
    // The shared connection of the file, opened read-write when nobody holds it yet. A
    // missing file is never created; a file that is read-only, locked past the lock wait,
    // damaged or not a database fails here, and the file is left as it was.
    static std::shared_ptr<Connection> open(const QString& path, Error& error);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return db; }
    // Tells this connection from any other the process opened, before or after it.
    quint64 serial() const { return serialNumber; }
    const QString& path() const { return filePath; }

    // The layer's own statements (moves, finds, row writes): prepared once, reset after use.
    Statement cached(const QString& sql, Error& error);
    // A caller's statement. Fails unless the text holds exactly one statement.
    Statement prepare(const QString& sql, Error& error);
    // Runs a statement that returns no rows.
    bool run(const QString& sql, const QVariantList& values, Error& error);

    // Names of the tables in creation order, without the engine's own.
    std::optional<QStringList> tableNames(Error& error);
    // The table of that name in any letter case; nullopt (error set) when there is none.
    std::optional<TableInfo> table(const QString& name, Error& error);

private:
    Connection(sqlite3* db, QString path);

    sqlite3* db;
    QString filePath;
    quint64 serialNumber;
    std::unordered_map<QString, sqlite3_stmt*> statements;
};

} // namespace jet::detail
