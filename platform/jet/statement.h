#pragma once
// A prepared statement that cleans up after itself, and the conversions between Qt's
// values and SQLite's.

#include "platform/jet/error.h"

#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace jet::detail {

class Statement {
public:
    Statement() = default;
    // A cached statement is only reset when this ends; any other is finalized.
    Statement(sqlite3_stmt* statement, bool cached);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return statement != nullptr; }
    sqlite3_stmt* get() const { return statement; }

    // Binds ?1..?n in order; fails when the statement takes another number of values.
    bool bind(const QVariantList& values, Error& error);
    // SQLITE_ROW, SQLITE_DONE or the engine's failure code.
    int step();
    int columnCount() const;
    // Whether the statement only reads and gives rows: a SELECT.
    bool isQuery() const;
    QVariant value(int column) const;

private:
    void release();

    sqlite3_stmt* statement = nullptr;
    bool cached = false;
};

// Text as the engine keeps it (UTF-8), a leading U+FEFF included: it is part of what was stored,
// and QString::fromUtf8 alone would drop it.
QString storedText(const char* utf8, qsizetype bytes);

// The connection's last failure: SQLite's primary result code and its message.
Error engineError(sqlite3* db);
// A failure code with SQLite's standard text for it.
Error engineError(int code);

} // namespace jet::detail
