#include "jukebox/core/relative_path.h"

namespace paths {

QString expandRelative(const QString& root, const QString& stored)
{
    if (!stored.startsWith(QLatin1Char('\\')))
        return stored;
    QString base = root;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QString rest = stored.mid(1);
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return base + QLatin1Char('/') + rest;
}

} // namespace paths
