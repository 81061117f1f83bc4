#pragma once
// Random choices among the entries of a list, drawn from the program's one random source.
// Every choice costs exactly the draws described here, no more: tests script them.

#include <QString>

namespace playback {

// One draw turned into an index among `count` entries: the whole part of draw × count, never
// count itself. With no entries the draw is still taken and the answer is 0.
int pickIndex(int count);

// An index among `count` entries that the played list does not hold yet. The played list is
// "," followed by each played index and ",". After 199 draws in a row that hit played entries,
// the 200th empties the list to "," and is taken whatever it is, so a list that has played
// every entry starts over. The index drawn is not added to the list.
int drawUnplayed(QString& played, int count);

} // namespace playback
