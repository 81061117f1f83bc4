#pragma once
// The drive the host selected, as the UI thread queries it: whether it holds a readable audio disc
// and that disc's tracks, read again whenever the disc has changed. Failures are thrown as the
// control's errors.

#include "platform/cdrom/drive_letters.h"
#include "ripmate/disc_access.h"
#include "ripmate/disc_table.h"

#include <QByteArray>
#include <optional>

namespace ripmate {

class SelectedDrive {
public:
    explicit SelectedDrive(cdrom::DriveEntry drive) : drive(std::move(drive)) {}

    const cdrom::DriveEntry& entry() const { return drive; }

    // False when the disc cannot be read or holds no audio; throws NoDisc without a disc.
    bool discReady();
    // Why the disc cannot be read, a sentence for the user; the empty text when it can. Throws
    // NoDisc without a disc.
    QString discProblem();
    // Throws NoDisc, or DriveUnreadable when the disc cannot be read.
    const DiscTable& table();
    // A track by its place from 1; throws BadArgument outside the table, and what table() throws.
    const TableTrack& track(int32_t place);

    // Forgets the disc read, so that the next query reads it afresh.
    void forget();

private:
    // The table of the disc in the drive now, nothing when it cannot be read; throws NoDisc.
    const std::optional<DiscTable>& current();

    cdrom::DriveEntry drive;
    std::optional<QByteArray> stamp;
    std::optional<DiscTable> read;
    QString unreadable; // why `read` is empty
};

} // namespace ripmate
