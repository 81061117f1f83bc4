/*
 * Locates the working and template catalogues and runs the start-up check of the working one.
 * checkAtStart inspects the file, restores it from the template when it is missing, and asks
 * tableexists about the Playlists table. It then either names the problem and clears
 * Module1::dbpath, or adds the table through updatedatabase. Both of those open the database at
 * dbpath themselves.
 */
#include "jukebox/core/catalogue.h"

#include "jukebox/core/catalogue_state.h"
#include "jukebox/core/module1.h"
#include "platform/dialogs/dialogs.h"
#include "platform/files/regular_file.h"
#include "platform/jet/database.h"
#include "platform/shell/shell.h"

#include <QDir>
#include <QFileInfo>

namespace catalogue {

QString workingPath()
{
    return shell::specialfolder(shell::AppData) + QStringLiteral("/Brisela/tracks.jkd");
}

QString templatePath()
{
    return shell::programFolder() + QStringLiteral("/Tracks.jkd");
}

namespace {

void tell(const QString& text)
{
    dialogs::msgbox(text, dialogs::OKOnly, QStringLiteral("Brisela"));
}

// A working catalogue gone since an earlier start comes back as a copy of the template.
Inspection restoreFromTemplate(const QString& path)
{
    // Creates the parent folder first; its result is not checked, so a failure here shows up as a
    // failed copy.
    QDir().mkpath(QFileInfo(path).path());
    if (!files::copyRegularFile(templatePath(), path))
        return {State::Missing, QStringLiteral("it does not exist, and no new one could be made from the template %1")
                                    .arg(templatePath())};
    tell(QStringLiteral("Brisela's catalogue %1 was missing: a new one has been made from the template.").arg(path));
    // The fresh copy is inspected rather than assumed usable, so a bad template is reported like
    // any catalogue.
    return inspect(path);
}

} // namespace

void checkAtStart()
{
    const QString path = Module1::dbpath;
    Inspection found = inspect(path);
    if (found.state == State::Missing)
        found = restoreFromTemplate(path);
    jet::Error error;
    const std::optional<QString> hasPlaylists =
        found.state == State::Usable ? Module1::tableexists(QStringLiteral("Playlists"), &error) : std::nullopt;
    // A table listing that fails is mapped like an open error, so a file that passed inspect can
    // still be reported as read-only or in use.
    if (found.state == State::Usable && !hasPlaylists)
        found = inspectionOfError(error);
    if (found.state != State::Usable) {
        tell(problemMessage(path, found));
        Module1::dbpath.clear();
        return;
    }
    // Only a definite "False" triggers the upgrade; both "True" and the empty text of a table-less
    // catalogue leave the file alone.
    if (*hasPlaylists != QLatin1String("False"))
        return;
    tell(QStringLiteral("Brisela has detected an older database version.  About to update Database."));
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
        // result becomes "False" only after at least one table has been seen, which is why no
        // tables gives the empty text.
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
    // The error is read before Close, so it is the one left by the failed open or CREATE TABLE.
    const jet::Error error = db.error();
    db.Close();
    dialogs::msgbox(QStringLiteral("Error ") + QString::number(error.number) + QStringLiteral(" creating table.\r\n")
                    + error.description);
}

} // namespace Module1
