#include "platform/jet/change_mark.h"

#include "platform/jet/connection.h"

#include <sqlite3.h>

namespace jet {

std::optional<ChangeMark> changeMark(const Database& db)
{
    const std::shared_ptr<detail::Connection> connection = db.sharedConnection();
    if (!connection)
        return std::nullopt;
    Error error;
    detail::Statement othersCommits = connection->cached(QStringLiteral("PRAGMA data_version"), error);
    if (!othersCommits || othersCommits.step() != SQLITE_ROW)
        return std::nullopt;
    return ChangeMark{connection->serial(), qint64(sqlite3_total_changes64(connection->handle())),
                      othersCommits.value(0).toLongLong()};
}

} // namespace jet
