#include "jukebox/core/first_run.h"

#include "jukebox/core/autothumbsize.h"
#include "jukebox/core/catalogue.h"
#include "jukebox/core/module1.h"
#include "platform/files/regular_file.h"
#include "platform/shell/shell.h"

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

} // namespace

void install(const QString& musiclocation)
{
    const QString dataFolder = shell::specialfolder(shell::AppData) + QStringLiteral("/Brisela");
    QDir().mkpath(dataFolder);
    copyKeepingExisting(catalogue::templatePath(), catalogue::workingPath());
    const QString musicFolder = musiclocation + QStringLiteral("/Brisela/Music");
    if (QDir().mkpath(musicFolder))
        copySampleLibrary(musicFolder);
    Module1::writesetting(settingkeys::PathToMusic, musicFolder);
    Module1::writesetting(settingkeys::FirstRun, QStringLiteral("False"));
    Module1::autothumbsize();
}

} // namespace firstrun
