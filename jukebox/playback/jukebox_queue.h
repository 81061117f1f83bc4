#pragma once
// The jukebox queue: the texts the queue shows and the file each entry plays, two lists kept in
// step row for row. Row 0 is the entry that plays. Every operation checks its rows first: a row
// outside the queue changes nothing (list widgets would clamp or append instead).

#include <QString>
#include <QStringList>
#include <optional>

namespace playback {

struct JukeboxQueue {
    QStringList texts;
    QStringList paths;

    int count() const { return int(texts.size()); }
    bool holds(int row) const { return row >= 0 && row < texts.size() && row < paths.size(); }
    void append(const QString& text, const QString& path);
    bool removeAt(int row);
    // "Move to top of list": the entry at row goes right behind the playing one. The playing entry
    // itself stays: moved behind, it would play again while the entry after it is dropped unplayed.
    bool moveBehindHead(int row);
    // A random entry, the head included, becomes the head: one draw, none for a queue of one.
    void shuffleToHead();
};

// Entries the program queued itself carry its name: their plays are not counted, and a tap on the
// playing cover lets them run out rather than dropping them. The name is compared with its case.
bool queuedByProgram(const QString& text);
// The text of a random refill's entry.
QString randomEntryText(const QString& title);

// A track tapped in the track list while the jukebox is on.
struct TrackTap {
    QString title;       // the track list's text
    QString file;        // the file name, with its extension
    QString album;       // the album opened last
    QString albumFolder; // the open album's folder, without its closing separator
    QString recordFolder; // the current album record's folder, with its closing separator
};
// What the tap queues: the title with the album, or, while the refill has found nothing to queue,
// the title with the program's apology (then without the repeat test). Nothing when the title is
// the one queued last.
std::optional<QString> tappedEntryText(const TrackTap& tap, const QString& lastQueued, bool refillFoundNothing);
QString tappedEntryPath(const TrackTap& tap, bool refillFoundNothing);

} // namespace playback
