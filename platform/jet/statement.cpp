/*
 * Wraps a sqlite3_stmt so that, when the wrapper ends or is overwritten, the statement is
 * finalized or, if it belongs to the connection's cache, reset and cleared. A move hands the
 * pointer over and leaves the source empty, so each statement is released once. bind maps QVariant
 * types to SQLite storage classes, and value maps them back, with Null as an invalid QVariant both
 * ways.
 */
#include "platform/jet/statement.h"

#include <cstring>
#include <sqlite3.h>

namespace jet::detail {

Statement::Statement(sqlite3_stmt* statement, bool cached)
    : statement(statement)
    , cached(cached)
{
}

Statement::~Statement()
{
    release();
}

Statement::Statement(Statement&& other) noexcept
    : statement(std::exchange(other.statement, nullptr))
    , cached(other.cached)
{
}

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        release();
        // release runs first so the statement this wrapper held is not lost.
        statement = std::exchange(other.statement, nullptr);
        cached = other.cached;
    }
    return *this;
}

void Statement::release()
{
    if (!statement)
        return;
    // A cached statement stays prepared for its next use; resetting it and clearing its bindings
    // keeps this use's values out of the next one.
    if (cached) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    } else {
        sqlite3_finalize(statement);
    }
    statement = nullptr;
}

namespace {

int bindOne(sqlite3_stmt* statement, int index, const QVariant& value)
{
    // Checked before the type, so a null QVariant of any type binds as Null.
    if (value.isNull())
        return sqlite3_bind_null(statement, index);
    switch (value.typeId()) {
    // A Bool binds as the integer 0 or 1.
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because this QByteArray ends with the
        // call.
        return sqlite3_bind_blob64(statement, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
    }
    // Any other type is bound as the UTF-8 of its QString form.
    default: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text64(statement, index, text.constData(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
}

} // namespace

bool Statement::bind(const QVariantList& values, Error& error)
{
    const int expected = sqlite3_bind_parameter_count(statement);
    // Values are bound by position, so a count mismatch would leave parameters unbound or values
    // unused; it fails with SQLITE_RANGE instead.
    if (expected != values.size()) {
        error = {SQLITE_RANGE,
                 QStringLiteral("The statement takes %1 values, %2 were given.").arg(expected).arg(values.size())};
        return false;
    }
    for (int i = 0; i < values.size(); ++i) {
        if (bindOne(statement, i + 1, values[i]) != SQLITE_OK) {
            error = engineError(sqlite3_db_handle(statement));
            return false;
        }
    }
    return true;
}

int Statement::step()
{
    return sqlite3_step(statement);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(statement);
}

bool Statement::isQuery() const
{
    // A statement that has result columns but also writes, or one with no columns, is not a query.
    return sqlite3_stmt_readonly(statement) && columnCount() > 0;
}

QVariant Statement::value(int column) const
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_TEXT:
        return QVariant(storedText(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                   sqlite3_column_bytes(statement, column)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                                   sqlite3_column_bytes(statement, column)));
    default:
        return QVariant();
    }
}

QString storedText(const char* utf8, qsizetype bytes)
{
    QString text = QString::fromUtf8(utf8, bytes);
    // fromUtf8 drops a leading byte order mark, so it is put back: the bytes EF BB BF 41 give
    // U+FEFF followed by 'A'.
    if (bytes >= 3 && std::memcmp(utf8, "\xEF\xBB\xBF", 3) == 0)
        text.prepend(QChar(0xFEFF));
    return text;
}

Error engineError(sqlite3* db)
{
    return {sqlite3_errcode(db), QString::fromUtf8(sqlite3_errmsg(db))};
}

Error engineError(int code)
{
    return {code, QString::fromUtf8(sqlite3_errstr(code))};
}

} // namespace jet::detail
