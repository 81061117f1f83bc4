/*
 * Decodes a drive's table-of-contents reply into track descriptors and derives two things from
 * them: a fixed table of up to 99 entries with start and end positions, and the 32-bit CDDB disc
 * ID. parseToc must run first, since tocTableOf and cddbDiscId read only its result. The lead-out
 * descriptor both closes the last track and gives the disc's length.
 */
#include "cdinfo/toc.h"

#include "cdinfo/conversions.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr uint8_t LeadOutTrack = 0xAA;
constexpr std::size_t TableTracks = 99;

} // namespace

TocReply parseToc(std::span<const uint8_t> reply)
{
    TocReply toc;
    if (reply.size() < 4)
        return toc;
    toc.firstTrack = reply[2];
    toc.lastTrack = reply[3];
    // The first two bytes give, high byte first, how many bytes follow them. For example, 00 1A
    // (26) announces 28 bytes, so the loop reads descriptors at offsets 4, 12 and 20.
    const std::size_t announced = 2 + std::size_t(reply[0] << 8 | reply[1]);
    // A reply shorter than it announces is read only as far as it goes, and a trailing partial
    // descriptor is skipped.
    const std::size_t available = std::min(announced, reply.size());
    for (std::size_t at = 4; at + 8 <= available; at += 8) {
        const TocDescriptor d{static_cast<uint8_t>(reply[at + 1] & 0x0F), reply[at + 2], reply[at + 5],
                              reply[at + 6], reply[at + 7]};
        if (d.track == LeadOutTrack) {
            toc.leadOut = d;
            break;
        }
        // Descriptors past the 99th are read but not kept, so the lead-out can still be found.
        if (toc.tracks.size() < TableTracks)
            toc.tracks.push_back(d);
    }
    return toc;
}

TOCTable tocTableOf(const TocReply& reply)
{
    TOCTable table;
    if (!reply.leadOut || reply.lastTrack == 0)
        return table;
    // A reply with no lead-out or no last track gives an empty table.
    table.trackCount = static_cast<uint8_t>(std::min<std::size_t>(reply.lastTrack, TableTracks));
    const std::size_t filled = std::min<std::size_t>(table.trackCount, reply.tracks.size());
    for (std::size_t i = 0; i < filled; ++i) {
        const TocDescriptor& start = reply.tracks[i];
        // A track ends where the next parsed descriptor starts, and the last one ends at the
        // lead-out. Entries are numbered by position from 1, not by the descriptor's own track
        // byte.
        const TocDescriptor& end = i + 1 < reply.tracks.size() ? reply.tracks[i + 1] : *reply.leadOut;
        TOCEntry& entry = table.tracks[i];
        entry.trackNumber = static_cast<uint8_t>(i + 1);
        // The entry counts as audio when IsBitSet reports bit 2 of the control value clear.
        entry.audio = !IsBitSet(start.control, 2);
        entry.startMinute = start.minute;
        entry.startSecond = start.second;
        entry.startFrame = start.frame;
        entry.startLBA = MSF2LBA(start.minute, start.second, start.frame, false);
        entry.endMinute = end.minute;
        entry.endSecond = end.second;
        entry.endFrame = end.frame;
        entry.endLBA = MSF2LBA(end.minute, end.second, end.frame, false);
    }
    return table;
}

uint32_t cddbDiscId(const TocReply& reply)
{
    // Any missing piece gives 0 instead of an ID.
    if (reply.lastTrack == 0 || !reply.leadOut || reply.tracks.empty())
        return 0;
    const std::size_t summed = std::min<std::size_t>(reply.lastTrack, reply.tracks.size());
    uint32_t sum = 0;
    for (std::size_t i = 0; i < summed; ++i)
        sum += static_cast<uint32_t>(DigitSum(reply.tracks[i].seconds()));
    // Masked so that a lead-out before the first track can never reach the checksum byte.
    const uint32_t length = static_cast<uint32_t>(reply.leadOut->seconds() - reply.tracks.front().seconds()) & 0xFFFF;
    // Example: tracks starting at 2 and 185 seconds have digit sums 2 and 14, so the sum is 16. A
    // lead-out at 300 gives a length of 298 (0x12A). With lastTrack 2 the ID is 0x10012A02.
    return (sum % 255) << 24 | length << 8 | reply.lastTrack;
}

int16_t DigitSum(int32_t number)
{
    int16_t sum = 0;
    // Zero and negative numbers sum to 0. For 185 the loop adds 5, 8 and 1, giving 14.
    while (number > 0) {
        sum = static_cast<int16_t>(sum + number % 10);
        number /= 10;
    }
    return sum;
}

QString PadLeft(const QString& text, int width, QChar fill)
{
    // Text already as wide as width or wider comes back whole and is never cut. PadLeft("7", 2,
    // '0') gives "07".
    if (text.size() >= width)
        return text;
    return QString(width - text.size(), fill) + text;
}

} // namespace tolvane
