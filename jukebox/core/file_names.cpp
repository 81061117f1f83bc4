/*
 * Checks that a name taken from outside text stays a single entry of its folder and is at most 255
 * UTF-8 bytes long.
 */
#include "jukebox/core/file_names.h"

namespace filenames {

bool isSafeName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.toUtf8().size() > 255)
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    return true;
}

} // namespace filenames
