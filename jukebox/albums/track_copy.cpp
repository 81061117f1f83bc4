/*
 * Copies files one at a time into a TrackCopier's folder, sweeping abandoned rewrite files once
 * before the first real copy; placeCopyOf does the replacement.
 */
#include "jukebox/albums/track_copy.h"

#include "jukebox/albums/album_names.h"
#include "platform/textfile/text_writer.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace albums {
namespace {

std::filesystem::path native(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

QString TrackCopier::copy(const QString& source)
{
    const QString target = pathIn(folder, fileNameOf(source));
    std::error_code error;
    // With an error_code, equivalent does not throw; a target that does not exist yet gives false,
    // so the copy goes ahead.
    if (std::filesystem::equivalent(native(source), native(target), error))
        return {};
    if (!QFileInfo(source).isFile())
        return QStringLiteral("not a readable file");
    if (!swept) {
        // Done after both checks, so a skipped or refused file causes no sweep.
        textfile::removeAbandonedRewrites(folder);
        swept = true;
    }
    QString problem;
    textfile::placeCopyOf(target, source, &problem);
    return problem;
}

QString copyFailuresMessage(const QStringList& failures)
{
    return QStringLiteral("These files could not be copied into the album:\n") + failures.join(QLatin1Char('\n'));
}

} // namespace albums
