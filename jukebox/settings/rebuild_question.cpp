/*
 * Builds the confirmation text shown before a rebuild, with singular or plural wording chosen by
 * the count of missing folders. The first entry that is not blank after trimming is named,
 * untrimmed; blank entries are only counted.
 */
#include "jukebox/settings/rebuild_question.h"

#include <algorithm>

namespace libraryscan {

QString rebuildQuestion(const QStringList& missing)
{
    // named stays at end() when every entry is blank. For example, {"", " "} gives the plural text
    // with no "first of them" sentence.
    const auto named = std::find_if(missing.begin(), missing.end(),
                                    [](const QString& folder) { return !folder.trimmed().isEmpty(); });
    // The size counts blank entries too, so a single blank entry still takes the singular wording
    // "A catalogued album".
    if (missing.size() == 1) {
        const QString album = named == missing.end() ? QStringLiteral("A catalogued album")
                                                      : QStringLiteral("The catalogued album %1").arg(*named);
        return album + QStringLiteral(" was not found by this scan, and the rebuild would drop it with its play count "
                                      "and genre.\n\nRebuild the catalogue without it?");
    }
    const QString first = named == missing.end() ? QString() : QStringLiteral(" The first of them: %1").arg(*named);
    return QStringLiteral("%1 catalogued albums were not found by this scan, and the rebuild would drop them with their "
                          "play counts and genres.%2\n\nRebuild the catalogue without them?")
        .arg(QString::number(missing.size()), first);
}

} // namespace libraryscan
