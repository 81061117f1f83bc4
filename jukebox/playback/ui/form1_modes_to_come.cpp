// Procedures of the play modes that are not built yet: Shuffle All and the jukebox's random
// refill, the jukebox queue's shuffle and cover, and collections. The end of a track
// and the skips call them by name already. Until each is built it does the least that is
// still true: it plays nothing new and counts nothing, leaves the rest as it finds it, and
// says in the log what did not happen. No menu can enter these modes yet.
#include "jukebox/core/ui/form1.h"

#include <QDebug>

namespace {

void notYet(const char* procedure, const char* outcome)
{
    qWarning().noquote() << procedure << "is not available yet:" << outcome;
}

} // namespace

// Shuffle All's next random album: playback ends with the track that ended.
void Form1::randomiser()
{
    notYet("randomiser", "Shuffle All plays no further track");
}

// The jukebox's random refill: as when a refill finds no album, nothing is queued and
// `randomfill` stays set, so the next track tapped starts at once.
void Form1::fillsub()
{
    notYet("fillsub", "the empty queue is not refilled");
}

// A random track of the open collection: playback ends with the track that ended.
void Form1::collrandomiser()
{
    notYet("collrandomiser", "the collection plays no further track");
}

// Moving a random queue entry to the head: the queue keeps its order.
void Form1::jshuffle()
{
    notYet("jshuffle", "the queue plays in the order it was built");
}

// The cover of the playing queue entry: the idle picture stands in for it.
void Form1::playlistpic()
{
    Image15->loadPicture(idlePicturePath());
    notYet("playlistpic", "the idle picture shows instead of the entry's cover");
}
