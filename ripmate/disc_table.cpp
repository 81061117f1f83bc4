/*
 * Reads a disc's tracks through libcdio into a DiscTable, refusing the whole table when any query
 * fails, and formats sector counts as minutes and seconds.
 */
#include "ripmate/disc_table.h"

#include <algorithm>

namespace ripmate {

bool DiscTable::hasAudio() const
{
    return std::any_of(tracks.begin(), tracks.end(), [](const TableTrack& track) { return track.audio; });
}

std::optional<DiscTable> readDiscTable(CdIo_t* disc)
{
    if (!disc)
        return std::nullopt;
    const track_t first = cdio_get_first_track_num(disc);
    const track_t count = cdio_get_num_tracks(disc);
    if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0)
        return std::nullopt;
    DiscTable table;
    // Numbers run from the disc's first track, which need not be 1, through first + count - 1.
    for (track_t number = first; number < first + count; ++number) {
        const track_format_t format = cdio_get_track_format(disc, number);
        if (format == TRACK_FORMAT_ERROR)
            return std::nullopt;
        table.tracks.push_back({number, cdio_get_track_sec_count(disc, number), format == TRACK_FORMAT_AUDIO});
    }
    return table;
}

QString lengthText(uint32_t sectors)
{
    // Adds half a second before dividing, to round: 113 sectors give (113 + 37) / 75 = 2 seconds,
    // shown as "00:02".
    const uint32_t seconds = (sectors + SectorsPerSecond / 2) / SectorsPerSecond;
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace ripmate
