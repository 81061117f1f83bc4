#include "jukebox/core/safe_file_name.h"

namespace paths {

bool isSafeFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        // A lone surrogate would be written as something else than what was typed.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control
            || (c.isSurrogate() && !name.isValidUtf16()))
            return false;
    }
    return name.toUtf8().size() <= 255;
}

} // namespace paths
