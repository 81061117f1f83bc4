/*
 * Finds the folders where whole-file rewrites may have left hidden files, and clears each of them
 * once. The settings folder is taken from the file that a rewrite of settings.ini would actually
 * replace.
 */
#include "jukebox/core/rewrite_sweep.h"

#include "jukebox/core/module1.h"
#include "platform/shell/shell.h"
#include "platform/textfile/text_writer.h"

#include <QFileInfo>

namespace rewritesweep {

QStringList folders()
{
    const QString program = shell::programFolder();
    // The settings folder is that of the resolved target, which may lie elsewhere than
    // settingsPath when it is a link.
    QStringList listed{QFileInfo(textfile::replacedFile(Module1::settingsPath())).path(),
                       program,
                       program + QStringLiteral("/files"),
                       program + QStringLiteral("/files/user"),
                       program + QStringLiteral("/files/covers"),
                       shell::specialfolder(shell::SharedDocuments)};
    // Two entries can name the same folder, so each folder is swept once.
    listed.removeDuplicates();
    return listed;
}

void removeAbandoned()
{
    for (const QString& folder : folders())
        textfile::removeAbandonedRewrites(folder);
}

} // namespace rewritesweep
