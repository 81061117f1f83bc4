#include "jukebox/core/relative_path.h"

namespace paths {
namespace {

// The root as the folders under it begin: without its closing separators, then one.
QString rootPrefix(const QString& root)
{
    QString base = root;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QLatin1Char('/');
}

} // namespace

QString expandRelative(const QString& root, const QString& stored)
{
    if (!stored.startsWith(QLatin1Char('\\')))
        return stored;
    QString rest = stored.mid(1);
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return rootPrefix(root) + rest;
}

std::optional<QString> relativeTo(const QString& root, const QString& folder)
{
    const QString prefix = rootPrefix(root);
    if (!folder.startsWith(prefix))
        return std::nullopt;
    return QLatin1Char('\\') + folder.mid(prefix.size());
}

} // namespace paths
