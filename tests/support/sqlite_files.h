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

// Makes a file unwritable while it lives, even for root, whose writes ignore permission bits
// (the file is then marked immutable where the file system allows it).
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    // False where this machine cannot make the file unwritable.
    bool unwritable() const;

private:
    bool setImmutable(bool on);
    QString path;
    bool immutable = false;
};

// Another program holding a database's write lock while this lives.
class ExclusiveLock {
public:
    explicit ExclusiveLock(const QString& path);
    ~ExclusiveLock();
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;
    bool locked() const { return held; }

private:
    struct sqlite3* db = nullptr;
    bool held = false;
};
