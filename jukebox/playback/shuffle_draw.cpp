#include "jukebox/playback/shuffle_draw.h"

#include "platform/random/random.h"

#include <algorithm>

namespace playback {

int pickIndex(int count)
{
    const double draw = random_source::Rnd();
    if (count <= 0)
        return 0;
    // A draw just below 1 times a large count can round up to the count itself.
    return std::min(count - 1, int(draw * count));
}

int drawUnplayed(QString& played, int count)
{
    constexpr int triesBeforeStartingOver = 200;
    int tries = 0;
    int index = 0;
    do {
        if (++tries == triesBeforeStartingOver) {
            played = QStringLiteral(",");
            tries = 1;
        }
        index = pickIndex(count);
    } while (played.contains(QLatin1Char(',') + QString::number(index) + QLatin1Char(',')));
    return index;
}

} // namespace playback
