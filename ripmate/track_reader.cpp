#include "ripmate/track_reader.h"

#include "ripmate/cripmate_interface.h"
#include "ripmate/disc_table.h"
#include "ripmate/error_texts.h"

namespace ripmate {
namespace {

constexpr int Retries = 20;

// Paranoia's callback takes no context; each ripping thread counts its reader's troubles.
thread_local int readErrors = 0;
thread_local int skippedReads = 0;

void noteRead(long, paranoia_cb_mode_t mode)
{
    if (mode == PARANOIA_CB_READERR)
        ++readErrors;
    else if (mode == PARANOIA_CB_SKIP)
        ++skippedReads;
}

[[noreturn]] void unreadable()
{
    throw RipControlError(DriveUnreadable, unreadableDiscText());
}

} // namespace

TrackReader::TrackReader(const cdrom::DriveEntry& entry, int32_t place)
{
    if (!hasDisc(entry))
        throw RipControlError(NoDisc, noDiscText());
    disc = openDisc(entry);
    const std::optional<DiscTable> table = readDiscTable(disc.get());
    if (!table)
        unreadable();
    if (place < 1 || place > int32_t(table->tracks.size()))
        throw RipControlError(BadArgument, QStringLiteral("There is no track %1 on the disc").arg(place));
    const TableTrack& track = table->tracks[place - 1];
    if (!track.audio)
        throw RipControlError(NotAudioTrack, QStringLiteral("Track %1 is not an audio track").arg(place));

    drive.reset(cdio_cddap_identify_cdio(disc.get(), CDDA_MESSAGE_FORGETIT, nullptr));
    if (!drive)
        unreadable();
    cdio_cddap_verbose_set(drive.get(), CDDA_MESSAGE_FORGETIT, CDDA_MESSAGE_FORGETIT);
    if (cdio_cddap_open(drive.get()) != 0)
        unreadable();
    const lsn_t first = cdio_cddap_track_firstsector(drive.get(), track_t(track.number));
    const lsn_t last = cdio_cddap_track_lastsector(drive.get(), track_t(track.number));
    if (first < 0 || last < first)
        unreadable();
    count = last - first + 1;
    paranoia.reset(cdio_paranoia_init(drive.get()));
    if (!paranoia)
        unreadable();
    // An image holds exactly what was written to it: overlapping reads would find nothing to mend
    // and take nearly half as long as encoding the track to WMA. Nor would reading a sector of an
    // image again help, so there any read error fails the rip, while a drive's are retried and only
    // a sector given up does.
    retryReads = !entry.image;
    cdio_paranoia_modeset(paranoia.get(), retryReads ? PARANOIA_MODE_FULL ^ PARANOIA_MODE_NEVERSKIP : PARANOIA_MODE_DISABLE);
    cdio_paranoia_seek(paranoia.get(), first, SEEK_SET);
    readErrors = 0;
    skippedReads = 0;
}

const int16_t* TrackReader::next()
{
    const int16_t* sector = cdio_paranoia_read_limited(paranoia.get(), noteRead, Retries);
    if (!sector || skippedReads > 0 || (!retryReads && readErrors > 0))
        unreadable();
    return sector;
}

} // namespace ripmate
