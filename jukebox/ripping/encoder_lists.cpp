/*
 * Finds where a walk through a list stops: at the wanted entry, or else at the last one.
 */
#include "jukebox/ripping/encoder_lists.h"

namespace ripping {

int walkTo(const QStringList& entries, const QString& wanted)
{
    const int found = entries.indexOf(wanted);
    return found >= 0 ? found : int(entries.size()) - 1;
}

} // namespace ripping
