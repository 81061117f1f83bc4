/*
 * Keeps the jukebox queue's shown texts and file paths as two parallel lists, applying every
 * change to both at the same row. Also builds the texts shown for tracks the program queues and
 * tracks the user taps.
 */
#include "jukebox/playback/jukebox_queue.h"

#include "jukebox/playback/shuffle_draw.h"

namespace playback {

void JukeboxQueue::append(const QString& text, const QString& path)
{
    texts << text;
    paths << path;
}

bool JukeboxQueue::removeAt(int row)
{
    if (!holds(row))
        return false;
    texts.removeAt(row);
    paths.removeAt(row);
    return true;
}

bool JukeboxQueue::moveBehindHead(int row)
{
    // Rows 0 and 1 are refused: row 0 is playing and row 1 is already behind it. Row 3 of
    // [A,B,C,D] gives [A,D,B,C].
    if (row < 2 || !holds(row))
        return false;
    texts.move(row, 1);
    paths.move(row, 1);
    return true;
}

void JukeboxQueue::shuffleToHead()
{
    // A queue of one draws nothing. The drawn row is checked, so a draw outside the queue, for
    // example on an empty queue, moves nothing.
    if (count() == 1)
        return;
    const int row = pickIndex(count());
    if (!holds(row))
        return;
    texts.move(row, 0);
    paths.move(row, 0);
}

bool queuedByProgram(const QString& text)
{
    return text.contains(QStringLiteral("Brisela"), Qt::CaseSensitive);
}

QString randomEntryText(const QString& title)
{
    return title + QStringLiteral(" - Random track added by Brisela");
}

std::optional<QString> tappedEntryText(const TrackTap& tap, const QString& lastQueued, bool refillFoundNothing)
{
    if (refillFoundNothing)
        return tap.title + QStringLiteral(" - Added by Brisela - Hey, Nothing was waiting in the queue...");
    if (tap.title == lastQueued)
        return std::nullopt;
    return tap.title + QStringLiteral("  -  ") + tap.album;
}

QString tappedEntryPath(const TrackTap& tap, bool refillFoundNothing)
{
    // While the refill has found nothing, the folder comes from the current record instead of the
    // open album.
    return (refillFoundNothing ? tap.recordFolder : tap.albumFolder) + QLatin1Char('/') + tap.file;
}

} // namespace playback
