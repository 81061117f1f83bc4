/*
 * Reads a disc image's table of contents through libcdio. The image must first pass the cue sheet
 * check. The first and last track numbers are then checked, and each track's control bits and
 * start LBA are gathered, with the lead-out last.
 */
#include "platform/cdrom/image_toc.h"

#include "platform/cdrom/cue_sheet_check.h"

#include <QDebug>
#include <QFile>
#include <cdio/cdio.h>
#include <memory>

namespace cdrom {
namespace {

// Lets unique_ptr release the handle with cdio_destroy.
struct CdioCloser {
    void operator()(CdIo_t* cdio) const { cdio_destroy(cdio); }
};

// Builds the track's control nibble from libcdio's answers, with the bits listed in ImageTrack.
uint8_t controlOf(CdIo_t* cdio, track_t track)
{
    uint8_t control = 0;
    if (cdio_get_track_format(cdio, track) != TRACK_FORMAT_AUDIO)
        control |= 0x04;
    if (cdio_get_track_copy_permit(cdio, track) == CDIO_TRACK_FLAG_TRUE)
        control |= 0x02;
    if (cdio_get_track_preemphasis(cdio, track) == CDIO_TRACK_FLAG_TRUE)
        control |= 0x01;
    if (cdio_get_track_channels(cdio, track) == 4)
        control |= 0x08;
    return control;
}

} // namespace

std::optional<ImageToc> readImageToc(const QString& cuePath)
{
    // The check runs before libcdio ever parses the sheet.
    if (const auto problem = cueSheetProblem(cuePath)) {
        qWarning().noquote() << "disc image" << cuePath << "cannot be read:" << *problem;
        return std::nullopt;
    }
    std::unique_ptr<CdIo_t, CdioCloser> cdio(cdio_open(QFile::encodeName(cuePath).constData(), DRIVER_BINCUE));
    if (!cdio)
        return std::nullopt;
    const track_t first = cdio_get_first_track_num(cdio.get());
    const track_t last = cdio_get_last_track_num(cdio.get());
    // Only numbers 1 to 99, in order, are accepted.
    if (first == CDIO_INVALID_TRACK || last == CDIO_INVALID_TRACK || first < 1 || last > 99 || first > last)
        return std::nullopt;
    ImageToc toc;
    toc.firstTrack = first;
    toc.lastTrack = last;
    for (track_t t = first; t <= last; ++t)
        toc.tracks.push_back({t, controlOf(cdio.get(), t), cdio_get_track_lsn(cdio.get(), t)});
    // The lead-out's LSN marks the end of the last track.
    toc.leadOutLba = cdio_get_track_lsn(cdio.get(), CDIO_CDROM_LEADOUT_TRACK);
    return toc;
}

} // namespace cdrom
