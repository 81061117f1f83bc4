#include "jukebox/core/first_run.h"

#include "jukebox/core/autothumbsize.h"
#include "jukebox/core/catalogue.h"
#include "jukebox/core/module1.h"
#include "platform/dialogs/dialogs.h"
#include "platform/files/regular_file.h"
#include "platform/shell/shell.h"
#include "platform/textfile/textfile.h"

#include <QDir>
#include <QFile>

namespace firstrun {
namespace {

// Copies unless the target exists already.
void copyKeepingExisting(const QString& from, const QString& to)
{
    if (!QFile::exists(to))
        files::copyRegularFile(from, to);
}

void copySampleLibrary(const QString& musicFolder)
{
    const QDir samples(shell::programFolder() + QStringLiteral("/Music"));
    for (const QString& album : samples.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString target = musicFolder + QLatin1Char('/') + album;
        if (!QDir().mkpath(target))
            continue;
        const QDir source(samples.filePath(album));
        for (const QString& file : source.entryList(QDir::Files, QDir::Name))
            copyKeepingExisting(source.filePath(file), target + QLatin1Char('/') + file);
    }
}

// Brisela/Music under the shared music folder. A shared folder whose name is not UTF-8 comes from
// Qt with replacement characters: that path names another folder than the user's, and the
// settings could not store it, so the user is told and the samples go to the data folder.
QString musicFolderFor(const QString& musiclocation, const QString& dataFolder)
{
    const QString shared = musiclocation + QStringLiteral("/Brisela/Music");
    if (textfile::isStorableText(shared))
        return shared;
    const QString own = dataFolder + QStringLiteral("/Music");
    dialogs::msgbox(QStringLiteral("The music folder %1 has a name that is not valid UTF-8 text, so Brisela cannot "
                                   "store it. The sample albums go to %2 instead; choose your own music folder on the "
                                   "settings screen.")
                        .arg(musiclocation, own));
    return own;
}

} // namespace

void install(const QString& musiclocation)
{
    const QString dataFolder = shell::specialfolder(shell::AppData) + QStringLiteral("/Brisela");
    QDir().mkpath(dataFolder);
    copyKeepingExisting(catalogue::templatePath(), catalogue::workingPath());
    const QString musicFolder = musicFolderFor(musiclocation, dataFolder);
    if (QDir().mkpath(musicFolder))
        copySampleLibrary(musicFolder);
    Module1::writesetting(settingkeys::PathToMusic, musicFolder);
    Module1::writesetting(settingkeys::FirstRun, QStringLiteral("False"));
    Module1::autothumbsize();
}

} // namespace firstrun
