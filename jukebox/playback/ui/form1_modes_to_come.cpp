// The one play mode that is not built yet: collections. The end of a track and the skips call its
// picker by name already. Until it is built it does the least that is still true: it plays nothing
// new and counts nothing, leaves the rest as it finds it, and says in the log what did not happen.
// No menu can enter this mode yet.
#include "jukebox/core/ui/form1.h"

#include <QDebug>

namespace {

void notYet(const char* procedure, const char* outcome)
{
    qWarning().noquote() << procedure << "is not available yet:" << outcome;
}

} // namespace

// A random track of the open collection: playback ends with the track that ended.
void Form1::collrandomiser()
{
    notYet("collrandomiser", "the collection plays no further track");
}
