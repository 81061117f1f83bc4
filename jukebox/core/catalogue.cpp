#include "jukebox/core/catalogue.h"

#include "jukebox/core/module1.h"
#include "platform/dialogs/dialogs.h"
#include "platform/jet/database.h"
#include "platform/shell/shell.h"

namespace catalogue {

QString workingPath()
{
    return shell::specialfolder(shell::AppData) + QStringLiteral("/Brisela/tracks.jkd");
}

QString templatePath()
{
    return shell::programFolder() + QStringLiteral("/Tracks.jkd");
}

void checkVersion()
{
    const std::optional<QString> found = Module1::tableexists(QStringLiteral("Playlists"));
    if (found && *found != QLatin1String("False"))
        return;
    dialogs::msgbox(QStringLiteral("Brisela has detected an older database version.  About to update Database."),
                    dialogs::OKOnly, QStringLiteral("Brisela"));
    Module1::updatedatabase(QStringLiteral("Playlists"));
}

} // namespace catalogue

namespace Module1 {

std::optional<QString> tableexists(const QString& name, jet::Error* error)
{
    jet::Database db = jet::OpenDatabase(dbpath);
    const std::optional<QStringList> tables = db.TableDefs();
    if (!tables) {
        if (error)
            *error = db.error();
        return std::nullopt;
    }
    QString result;
    for (const QString& table : *tables) {
        if (table.toUpper() == name.toUpper())
            return QStringLiteral("True");
        result = QStringLiteral("False");
    }
    return result;
}

void updatedatabase(const QString&)
{
    jet::Database db = jet::OpenDatabase(dbpath);
    if (db.isOpen()
        && db.Execute(QStringLiteral("CREATE TABLE Playlists (Playlist varchar(100), Album varchar(100), "
                                     "Display varchar(150),  Played varchar(10), Title varchar(100), "
                                     "Track varchar(100), Path varchar(250))"))) {
        db.Close();
        dialogs::msgbox(QStringLiteral("Database has been updated."), dialogs::OKOnly, QStringLiteral("Brisela"));
        return;
    }
    const jet::Error error = db.error();
    db.Close();
    dialogs::msgbox(QStringLiteral("Error ") + QString::number(error.number) + QStringLiteral(" creating table.\r\n")
                    + error.description);
}

} // namespace Module1
