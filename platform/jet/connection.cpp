#include "platform/jet/connection.h"

#include "platform/jet/albumsort.h"
#include "platform/jet/database.h"

#include <QFileInfo>
#include <map>
#include <sqlite3.h>

namespace jet {

namespace {
int lockWaitMilliseconds = 2000;
}

void setLockWait(int milliseconds)
{
    lockWaitMilliseconds = milliseconds;
}

} // namespace jet

namespace jet::detail {

namespace {

// Live connections by file. Never destroyed, so a connection held by a global object at
// exit can still find its entry.
std::map<QString, std::weak_ptr<Connection>>& registry()
{
    static auto* connections = new std::map<QString, std::weak_ptr<Connection>>;
    return *connections;
}

bool isOnlyWhitespaceOrSemicolons(const char* text)
{
    for (; *text; ++text)
        if (*text != ';' && !QChar::isSpace(uchar(*text)))
            return false;
    return true;
}

} // namespace

std::shared_ptr<Connection> Connection::open(const QString& path, Error& error)
{
    const QFileInfo file(path);
    // Anything but an existing file (the empty name, ":memory:", a folder) would make
    // SQLite open something other than the catalogue.
    if (!file.isFile()) {
        error = engineError(SQLITE_CANTOPEN);
        return nullptr;
    }
    const QString key = file.canonicalFilePath();
    if (auto shared = registry()[key].lock())
        return shared;

    sqlite3* db = nullptr;
    // The connection is only ever used from the thread of the user interface, so it needs no
    // lock of its own around every call.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) {
        error = db ? engineError(db) : engineError(rc);
        sqlite3_close_v2(db);
        return nullptr;
    }
    // SQLite quietly falls back to reading when the file cannot be written; every change
    // would then fail later, so refuse the file now.
    if (sqlite3_db_readonly(db, "main") == 1) {
        error = engineError(SQLITE_READONLY);
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, lockWaitMilliseconds);
    // Opening reads nothing; this reads the header and the schema, so a file that is not a
    // database, is damaged or is locked fails here rather than at the first reader.
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK
        || !installAlbumSort(db)) {
        error = engineError(db);
        sqlite3_close_v2(db);
        return nullptr;
    }
    std::shared_ptr<Connection> connection(new Connection(db, key));
    registry()[key] = connection;
    return connection;
}

Connection::Connection(sqlite3* db, QString path)
    : db(db)
    , filePath(std::move(path))
{
    static quint64 opened = 0;
    serialNumber = ++opened;
}

Connection::~Connection()
{
    for (auto& [sql, statement] : statements)
        sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    auto& connections = registry();
    if (auto it = connections.find(filePath); it != connections.end() && it->second.expired())
        connections.erase(it);
}

Statement Connection::cached(const QString& sql, Error& error)
{
    auto it = statements.find(sql);
    if (it == statements.end()) {
        sqlite3_stmt* statement = nullptr;
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v3(db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                               nullptr)
            != SQLITE_OK) {
            error = engineError(db);
            return {};
        }
        it = statements.emplace(sql, statement).first;
    }
    return Statement(it->second, true);
}

Statement Connection::prepare(const QString& sql, Error& error)
{
    sqlite3_stmt* statement = nullptr;
    const char* rest = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()) + 1, &statement, &rest) != SQLITE_OK) {
        error = engineError(db);
        return {};
    }
    Statement prepared(statement, false);
    if (!statement || (rest && !isOnlyWhitespaceOrSemicolons(rest))) {
        error = layerError(InvalidOperation, QStringLiteral("One SQL statement is expected."));
        return {};
    }
    return prepared;
}

bool Connection::run(const QString& sql, const QVariantList& values, Error& error)
{
    Statement statement = prepare(sql, error);
    if (!statement || !statement.bind(values, error))
        return false;
    int rc;
    while ((rc = statement.step()) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        error = engineError(db);
        return false;
    }
    return true;
}

std::optional<QStringList> Connection::tableNames(Error& error)
{
    Statement statement = cached(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"),
                                 error);
    if (!statement)
        return std::nullopt;
    QStringList names;
    int rc;
    while ((rc = statement.step()) == SQLITE_ROW)
        names << statement.value(0).toString();
    if (rc != SQLITE_DONE) {
        error = engineError(db);
        return std::nullopt;
    }
    return names;
}

std::optional<TableInfo> Connection::table(const QString& name, Error& error)
{
    const auto names = tableNames(error);
    if (!names)
        return std::nullopt;
    TableInfo info;
    for (const QString& candidate : *names)
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            info.name = candidate;
    if (info.name.isEmpty()) {
        error = {SQLITE_ERROR, QStringLiteral("no such table: ") + name};
        return std::nullopt;
    }
    // table_info takes the name as a value, so it is bound rather than written into the text.
    Statement statement =
        cached(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?1) ORDER BY cid"), error);
    if (!statement || !statement.bind({info.name}, error))
        return std::nullopt;
    int primaryKeyColumns = 0;
    int rc;
    while ((rc = statement.step()) == SQLITE_ROW) {
        Column column;
        column.name = statement.value(0).toString();
        const QString type = statement.value(1).toString();
        column.kind = kindOfDeclaredType(type);
        const bool inPrimaryKey = statement.value(2).toInt() > 0;
        column.rowidAlias = inPrimaryKey && type.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
        primaryKeyColumns += inPrimaryKey;
        info.columns.push_back(column);
    }
    if (rc != SQLITE_DONE) {
        error = engineError(db);
        return std::nullopt;
    }
    // Only a lone INTEGER PRIMARY KEY is the row's own number.
    if (primaryKeyColumns != 1)
        for (Column& column : info.columns)
            column.rowidAlias = false;
    return info;
}

} // namespace jet::detail
