/*
 * Works on database files through SQLite itself, opening a short-lived connection for each call so
 * that nothing is shared with the code under test. Errors are printed to stderr and turned into
 * empty or false results, so a broken file gives a test an empty result or false rather than a
 * crash. ReadOnlyFile and ExclusiveLock are scoped: their constructors change the file or take its
 * lock, and their destructors undo that.
 */
#include "tests/support/sqlite_files.h"

#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

sqlite3* openFile(const QString& path, int flags = SQLITE_OPEN_READWRITE)
{
    sqlite3* db = nullptr;
    // sqlite3_open_v2 can hand back a connection even when it fails. That connection carries the
    // error message and still has to be closed.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(path), db ? sqlite3_errmsg(db) : "");
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// Converts column 0 of the current row into a QVariant. Integers become qint64, reals become
// double and Null becomes an invalid QVariant. Every other type is read as UTF-8 text.
QVariant valueOf(sqlite3_stmt* statement)
{
    switch (sqlite3_column_type(statement, 0)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(statement, 0));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, 0);
    case SQLITE_NULL:
        return {};
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
}

std::vector<QVariant> firstColumn(const QString& path, const QString& sql)
{
    std::vector<QVariant> values;
    sqlite3* db = openFile(path);
    sqlite3_stmt* statement = nullptr;
    // Stepping stops at the first result that is not a row, whether the query is done or has
    // failed. The values read up to that point are kept.
    if (db && sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW)
            values.push_back(valueOf(statement));
    else if (db)
        std::fprintf(stderr, "query failed: %s\n", sqlite3_errmsg(db));
    // Finalizing a null statement and closing a null connection are both no-ops in SQLite, so this
    // cleanup also runs when opening or preparing failed.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return values;
}

} // namespace

QString createDatabase(const QString& path, const QString& script)
{
    // The old file is removed first, so the script always runs on a new, empty database.
    QFile::remove(path);
    sqlite3* db = openFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_close(db);
    executeSql(path, script);
    return path;
}

bool executeSql(const QString& path, const QString& script)
{
    sqlite3* db = openFile(path);
    if (!db)
        return false;
    char* message = nullptr;
    // sqlite3_exec runs every statement of the script in turn and stops at the first error. It
    // puts that error's message into `message`, which must then be freed with sqlite3_free.
    const bool ok = sqlite3_exec(db, script.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK;
    if (!ok)
        std::fprintf(stderr, "script failed: %s\n", message);
    sqlite3_free(message);
    sqlite3_close(db);
    return ok;
}

QVariant queryValue(const QString& path, const QString& sql)
{
    const auto values = firstColumn(path, sql);
    return values.empty() ? QVariant() : values.front();
}

QStringList queryColumn(const QString& path, const QString& sql)
{
    QStringList texts;
    for (const QVariant& value : firstColumn(path, sql))
        texts << (value.isNull() ? QStringLiteral("NULL") : value.toString());
    return texts;
}

ReadOnlyFile::ReadOnlyFile(const QString& path)
    : path(path)
{
    // Removes every write bit. A process running as root ignores these bits, so for root the file
    // is also marked immutable.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    if (geteuid() == 0)
        immutable = setImmutable(true);
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (immutable)
        setImmutable(false);
    // Leaves the file readable and writable by its owner only, whatever its permissions were
    // before.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

bool ReadOnlyFile::unwritable() const
{
    // The immutable flag is tested first because a process running as root can pass the access
    // check even when no write bits are set.
    return immutable || ::access(path.toUtf8().constData(), W_OK) != 0;
}

// Reads the file's inode flags, sets or clears only the immutable bit, and writes the flags back.
// It answers false if opening, reading or writing the flags fails.
bool ReadOnlyFile::setImmutable(bool on)
{
    const int fd = ::open(path.toUtf8().constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

ExclusiveLock::ExclusiveLock(const QString& path)
{
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // BEGIN EXCLUSIVE takes the database's write lock at once, and the lock lasts until the
    // ROLLBACK in the destructor. `held` is false when another connection already holds a lock.
    held = sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

ExclusiveLock::~ExclusiveLock()
{
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}
