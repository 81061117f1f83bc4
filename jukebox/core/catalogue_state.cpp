#include "jukebox/core/catalogue_state.h"

#include "platform/files/regular_file.h"
#include "platform/jet/database.h"

#include <sqlite3.h>

namespace catalogue {

Inspection inspectionOfError(const jet::Error& error)
{
    switch (error.number) {
    case SQLITE_READONLY:
        return {State::ReadOnly, QStringLiteral("it is read-only")};
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {State::InUse, QStringLiteral("it is in use by another program")};
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
        return {State::Damaged, QStringLiteral("it is damaged")};
    default:
        // Any code not listed here counts as not readable, and the message carries the engine's
        // own description.
        return {State::NotReadable, QStringLiteral("it cannot be read (%1)").arg(error.description)};
    }
}

Inspection inspect(const QString& path)
{
    // The system tells missing, a folder or a FIFO and a lack of permission apart; the engine
    // would call each of them "unable to open".
    if (const auto refusal = files::readingProblem(path))
        return {*refusal == files::Refusal::Missing ? State::Missing : State::NotReadable, files::describe(*refusal)};
    jet::Database db = jet::OpenDatabase(path);
    if (!db.isOpen())
        return inspectionOfError(db.error());
    jet::Recordset check = db.OpenRecordset(QStringLiteral("PRAGMA quick_check"));
    if (!check.isOpen())
        return inspectionOfError(check.error());
    check.MoveFirst();
    // quick_check yields a single row reading "ok" when it finds nothing wrong; more rows, or any
    // other text, mean it found problems.
    if (check.RecordCount() != 1 || check.Fields(QStringLiteral("quick_check")).toString() != QLatin1String("ok"))
        return {State::Damaged, QStringLiteral("it is damaged")};
    // A default Inspection is Usable with no detail.
    return {};
}

QString problemMessage(const QString& path, const Inspection& found)
{
    return QStringLiteral("Brisela cannot use its catalogue %1: %2. Brisela starts without albums and leaves the "
                          "file as it is.")
        .arg(path, found.detail);
}

} // namespace catalogue
