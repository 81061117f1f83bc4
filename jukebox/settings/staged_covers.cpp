/*
 * Stages cover copies in a ".scan-staging" folder inside the covers folder and later renames them
 * into place. The constructor removes any leftover staging tree and makes a fresh one. stage
 * copies a picture there and records its name. publish renames each recorded name into the covers
 * folder, then empties the record. The destructor removes the staging tree together with whatever
 * was not published.
 */
#include "jukebox/settings/staged_covers.h"

#include "jukebox/core/safe_file_name.h"
#include "platform/files/made_tree.h"
#include "platform/files/regular_file.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace libraryscan {

namespace {

QString stagingFolderIn(const QString& coversFolder)
{
    return coversFolder + QStringLiteral("/.scan-staging");
}

} // namespace

StagedCovers::StagedCovers(const QString& coversFolder)
    : coversFolder(coversFolder)
    , stagingFolder(stagingFolderIn(coversFolder))
{
    // Removal comes before mkpath so that a fresh folder replaces anything a killed scan left.
    files::removeMadeTree(stagingFolder);
    QDir().mkpath(stagingFolder);
}

void StagedCovers::clearLeftover(const QString& coversFolder)
{
    // Skipped for an empty folder, whose staging path would be "/.scan-staging" at the file system
    // root.
    if (!coversFolder.isEmpty())
        files::removeMadeTree(stagingFolderIn(coversFolder));
}

StagedCovers::~StagedCovers()
{
    files::removeMadeTree(stagingFolder);
}

QString StagedCovers::stage(const QString& picture, const QString& name)
{
    if (!paths::isSafeFileName(name))
        return QStringLiteral("the album's name cannot be a file name");
    // The constructor's mkpath result is not kept, so its failure surfaces here, on each call to
    // stage.
    if (!QDir(stagingFolder).exists())
        return QStringLiteral("the folder %1 cannot be made").arg(stagingFolder);
    const QString copy = stagingFolder + QLatin1Char('/') + name;
    // Clears a copy staged earlier under this name before copying the new one.
    QFile::remove(copy);
    QString error;
    if (!files::copyRegularFile(picture, copy, &error))
        return error;
    // staged is a set, so a name staged twice is published once, with its latest copy.
    staged.insert(name);
    return {};
}

QStringList StagedCovers::publish()
{
    QStringList failed;
    for (const QString& name : std::as_const(staged)) {
        // A rename within one file system replaces the older copy in one step.
        const QByteArray from = QFile::encodeName(stagingFolder + QLatin1Char('/') + name);
        const QByteArray to = QFile::encodeName(coversFolder + QLatin1Char('/') + name);
        // A failed rename keeps its file in staging, where the destructor removes it; errno is
        // read right after the call.
        if (std::rename(from.constData(), to.constData()) != 0)
            failed << QStringLiteral("%1 (%2)").arg(name, QString::fromLocal8Bit(std::strerror(errno)));
    }
    // Cleared even when some renames failed, so a second publish does not retry them.
    staged.clear();
    return failed;
}

} // namespace libraryscan
