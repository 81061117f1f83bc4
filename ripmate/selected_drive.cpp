/*
 * Caches the table of contents of the selected drive's disc, keyed by a stamp of the disc, and
 * reads it again only when the stamp changes. Every public query goes through current(), which
 * first checks for a disc and, when there is none, drops the cache and throws NoDisc.
 */
#include "ripmate/selected_drive.h"

#include "ripmate/cripmate_interface.h"
#include "ripmate/error_texts.h"

namespace ripmate {

const std::optional<DiscTable>& SelectedDrive::current()
{
    if (!hasDisc(drive)) {
        // Dropping the cache means a disc put back in is read afresh even if its stamp matches the
        // old one.
        forget();
        throw RipControlError(NoDisc, noDiscText());
    }
    const QByteArray now = discStamp(drive);
    // The stamp is empty before the first read and after forget(), so it differs from any stamp
    // then.
    if (stamp != now) {
        unreadable.clear();
        read = readDiscTable(openDisc(drive, &unreadable).get());
        // openDisc may leave a reason in unreadable; the general sentence is used only when it
        // gave none.
        if (!read && unreadable.isEmpty())
            unreadable = QStringLiteral("The table of contents of the disc cannot be read.");
        stamp = now;
    }
    return read;
}

bool SelectedDrive::discReady()
{
    const std::optional<DiscTable>& table = current();
    return table && table->hasAudio();
}

QString SelectedDrive::discProblem()
{
    return current() ? QString() : unreadable;
}

const DiscTable& SelectedDrive::table()
{
    const std::optional<DiscTable>& table = current();
    if (!table)
        throw RipControlError(DriveUnreadable, unreadableDiscText());
    return *table;
}

const TableTrack& SelectedDrive::track(int32_t place)
{
    const DiscTable& disc = table();
    // Places run from 1 to the track count: with 12 tracks, place 12 gives tracks[11], and 0 or 13
    // throw.
    if (place < 1 || place > int32_t(disc.tracks.size()))
        throw RipControlError(BadArgument, QStringLiteral("There is no track %1 on the disc").arg(place));
    return disc.tracks[place - 1];
}

void SelectedDrive::forget()
{
    stamp.reset();
    read.reset();
    unreadable.clear();
}

} // namespace ripmate
