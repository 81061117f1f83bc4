// Procedures of the play modes that are not built yet: playlists and collections. The end of a
// track and the skips call them by name already. Until each is built it does the least that is
// still true: it plays nothing new and counts nothing, leaves the rest as it finds it, and says in
// the log what did not happen. No menu can enter these modes yet.
#include "jukebox/core/ui/form1.h"

#include <QDebug>

namespace {

void notYet(const char* procedure, const char* outcome)
{
    qWarning().noquote() << procedure << "is not available yet:" << outcome;
}

} // namespace

// The next playlist entry: playback ends with the entry that ended.
void Form1::faver()
{
    notYet("faver", "the playlist plays no further entry");
}

// A random track of the open collection: playback ends with the track that ended.
void Form1::collrandomiser()
{
    notYet("collrandomiser", "the collection plays no further track");
}
