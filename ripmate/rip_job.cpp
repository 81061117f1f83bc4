/*
 * Checks the settings, opens the track and a hidden temporary output, then encodes sector by
 * sector while polling the stop flag and reporting each change in percent. It then closes the
 * encoder, tags the file, and commits it to its output name only when the whole track was done.
 * Every failure is a RipControlError. TemporaryOutput owns the hidden file from before writing
 * starts, so an exit without commit leaves that file to it.
 */
#include "ripmate/rip_job.h"

#include "ripmate/cripmate_interface.h"
#include "ripmate/temporary_output.h"
#include "ripmate/track_reader.h"
#include "ripmate/wma_formats.h"

#include <QFileInfo>

namespace ripmate {
namespace {

[[noreturn]] void badArgument(const QString& text)
{
    throw RipControlError(BadArgument, text);
}

void checkSettings(const RipSettings& settings)
{
    // Only the fields the chosen format uses are checked: a VBR rip ignores kbps, and a CBR rip
    // ignores maxKbps and quality.
    if (settings.format == FormatMp3) {
        const Mp3Settings& mp3 = settings.mp3;
        if (mp3.variable && !validMp3Bitrate(mp3.maxKbps))
            badArgument(QStringLiteral("%1 kbit/s is no MP3 bit rate").arg(mp3.maxKbps));
        if (!mp3.variable && !validMp3Bitrate(mp3.kbps))
            badArgument(QStringLiteral("%1 kbit/s is no MP3 bit rate").arg(mp3.kbps));
        if (mp3.variable && (mp3.quality < 0 || mp3.quality > 9))
            badArgument(QStringLiteral("%1 is no MP3 quality").arg(mp3.quality));
    } else if (settings.format == FormatWma) {
        if (!wmaChoice(settings.wmaCodec, settings.wmaFormat))
            badArgument(
                QStringLiteral("There is no WMA format %1 of codec %2").arg(settings.wmaFormat).arg(settings.wmaCodec));
    } else {
        badArgument(QStringLiteral("%1 is no output format").arg(settings.format));
    }
    // fileName is empty for an empty path or one ending in a slash, so a bare folder is refused
    // too.
    if (QFileInfo(settings.outputFile).fileName().isEmpty())
        badArgument(QStringLiteral("No output file is set"));
    if (!settings.drive)
        badArgument(QStringLiteral("The drive index names no drive"));
}

std::unique_ptr<TrackEncoder> openEncoder(const RipSettings& settings, const QString& path)
{
    if (settings.format == FormatMp3)
        return openMp3Encoder(path, settings.mp3);
    // Any format but MP3 is WMA here, because checkSettings has already refused other formats and
    // confirmed that this codec and format exist, so the dereference holds.
    const WmaChoice wma = *wmaChoice(settings.wmaCodec, settings.wmaFormat);
    return openWmaEncoder(path, wma.encoder, wma.kbps);
}

// Encodes and tags the whole track into the file at `path`; Stopped when told to stop first.
RipEnd writeTrack(const RipSettings& settings, TrackReader& reader, const QString& path, const std::atomic<bool>& stop,
                  const ProgressReport& progress)
{
    {
        // Closed before the file is tagged or goes, whichever way this block is left.
        const std::unique_ptr<TrackEncoder> encoder = openEncoder(settings, path);
        const long sectors = reader.sectors();
        int32_t reported = 0;
        progress(reported);
        for (long sector = 0; sector < sectors; ++sector) {
            // Stop is polled before each sector; returning here still destroys the encoder, so its
            // file is closed before ripTrack goes on.
            if (stop)
                return RipEnd::Stopped;
            encoder->write(reader.next(), FramesPerSector);
            // For a track of 3000 sectors, sector 29 gives 30 * 100 / 3000 = 1, so progress moves
            // in whole percent and the last sector gives exactly 100.
            const auto percent = int32_t((sector + 1) * 100 / sectors);
            if (percent != reported)
                progress(reported = percent);
        }
        encoder->finish();
    }
    writeTags(path, settings.format, settings.tags);
    // A stop that arrives during tagging still ends as Stopped, so that tagged file is not
    // committed.
    return stop ? RipEnd::Stopped : RipEnd::Done;
}

} // namespace

RipEnd ripTrack(const RipSettings& settings, const std::atomic<bool>& stop, const ProgressReport& progress)
{
    checkSettings(settings);
    // The track is opened before the temporary output, so if opening it throws, no hidden file has
    // been made yet.
    TrackReader reader(*settings.drive, settings.track);
    TemporaryOutput output(settings.outputFile);
    RipEnd end = RipEnd::Stopped;
    try {
        end = writeTrack(settings, reader, output.path(), stop, progress);
    } catch (RipControlError& error) {
        // The hidden file is the control's own business: the user hears of the track's file.
        if (error.number == CannotWriteOutput)
            error.description.replace(output.path(), settings.outputFile);
        // The rethrow carries the edited description, since error is bound by reference.
        throw;
    }
    // Only Done commits; a Stopped rip returns with the hidden file left uncommitted in output.
    if (end == RipEnd::Done)
        output.commit(settings.replaceOutput);
    return end;
}

} // namespace ripmate
