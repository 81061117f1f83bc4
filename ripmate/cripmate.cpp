/*
 * Implements the ripping control the host drives: it lists and selects drives, answers questions
 * about the selected disc and its tracks, and runs one rip at a time on a worker thread. The
 * worker reports progress and its ending by posting calls to the object's own thread, where they
 * are raised on the host's event sink. A generation counter, bumped by CloseRipper and Release,
 * makes calls posted by an earlier run stale, so they are dropped. Release detaches the sink,
 * stops the worker and leaves the deletion to deleteWhenIdle.
 */
#include "ripmate/cripmate.h"

#include "ripmate/device_names.h"
#include "ripmate/disc_table.h"
#include "ripmate/wma_formats.h"

#include <QWidget>

namespace ripmate {

cRipmate::cRipmate() = default;

cRipmate::~cRipmate()
{
    // Joins a running worker, so the thread never outlives the object it calls back.
    stopAndWait();
}

void cRipmate::Release()
{
    markReleased();
    // The sink is cleared and the generation bumped before the wait, so calls the worker has
    // already posted find no match and raise nothing.
    sink = nullptr;
    ++generation;
    stopAndWait();
    deleteWhenIdle();
}

QWidget* cRipmate::Face(QWidget* parent)
{
    // The control shows nothing on its host's form while the program runs.
    auto* face = new QWidget(parent);
    face->hide();
    return face;
}

void cRipmate::Advise(ICRipmateEvents* events)
{
    // Once released, a later Advise cannot attach a sink again.
    sink = released() ? nullptr : events;
}

template <typename Raise>
void cRipmate::raise(Raise event)
{
    if (!sink || released())
        return;
    // A Release from inside the host's handler takes effect once the handler has returned.
    Call busyHere(*this);
    event(*sink);
}

const std::vector<cdrom::DriveEntry>& cRipmate::drives()
{
    // The list is scanned on first use and cached; GetDevices rescans it.
    if (!driveList)
        driveList = cdrom::driveLetters();
    return *driveList;
}

void cRipmate::GetDevices(QStringList& devices)
{
    // A fresh scan, so the indexes SelectDevice takes afterwards refer to this list.
    driveList = cdrom::driveLetters();
    devices.clear();
    for (const cdrom::DriveEntry& drive : *driveList)
        devices << deviceName(drive);
}

bool cRipmate::SelectDevice(int16_t index)
{
    // The old selection is dropped even when the new index is refused, so a failed SelectDevice
    // leaves no drive selected.
    selectedDrive.reset();
    const std::vector<cdrom::DriveEntry>& list = drives();
    if (index < 0 || index >= int(list.size()) || !canOpenDrive(list[index]))
        return false;
    selectedDrive.emplace(list[index]);
    return true;
}

SelectedDrive& cRipmate::selected()
{
    // Every disc and track query goes through here and throws when no drive is selected.
    if (!selectedDrive)
        throw RipControlError(DriveUnreadable, QStringLiteral("No drive is selected"));
    return *selectedDrive;
}

bool cRipmate::DiscReady()
{
    return selected().discReady();
}

QString cRipmate::DiscProblem()
{
    return selected().discProblem();
}

int32_t cRipmate::TrackCount()
{
    return int32_t(selected().table().tracks.size());
}

QString cRipmate::TrackLength(int32_t track)
{
    return lengthText(selected().track(track).sectors);
}

bool cRipmate::IsAudioTrack(int32_t track)
{
    return selected().track(track).audio;
}

QStringList cRipmate::WMACodecs()
{
    return wmaCodecNames();
}

QStringList cRipmate::WMAFormats(int16_t codecIndex)
{
    return wmaFormatNames(codecIndex);
}

void cRipmate::OpenTray()
{
    if (!selectedDrive)
        return;
    // Nothing reads from an open tray: a running rip stops first, and its RipStopped follows.
    stopAndWait();
    moveTray(selectedDrive->entry(), true);
    selectedDrive->forget();
}

void cRipmate::CloseTray()
{
    if (!selectedDrive)
        return;
    moveTray(selectedDrive->entry(), false);
    selectedDrive->forget();
}

void cRipmate::CloseRipper()
{
    // Bumped first, so the ending of the rip stopped here is dropped: unlike OpenTray, CloseRipper
    // raises no RipStopped.
    ++generation;
    stopAndWait();
    ripping = false;
    selectedDrive.reset();
}

void cRipmate::StartRip()
{
    // A second StartRip during a rip is ignored; ripping stays true until endRip or CloseRipper.
    if (ripping)
        return;
    ripping = true;
    stopRequested = false;
    // The worker gets its own copy of the settings; an out-of-range deviceIndex leaves the drive
    // that `next` carries.
    RipSettings settings = next;
    if (deviceIndex >= 0 && deviceIndex < int32_t(drives().size()))
        settings.drive = drives()[deviceIndex];
    // runIn records the generation at the start; each posted call compares it again on arrival.
    worker = std::thread([this, settings = std::move(settings), runIn = generation] { rip(settings, runIn); });
}

void cRipmate::StopRip()
{
    // Only sets the flag that ripTrack watches; the ending then arrives through endRip as
    // RipStopped.
    if (ripping)
        stopRequested = true;
}

void cRipmate::stopAndWait()
{
    if (!worker.joinable())
        return;
    // Set before the join so ripTrack can end early instead of finishing the track.
    stopRequested = true;
    worker.join();
}

void cRipmate::rip(const RipSettings& settings, unsigned runIn)
{
    Ending ending;
    try {
        ending.end = ripTrack(settings, stopRequested, [this, runIn](int32_t percent) { postProgress(runIn, percent); });
    } catch (const RipControlError& error) {
        ending.error = error;
    } catch (const std::exception& error) {
        const QString reason = QString::fromLocal8Bit(error.what());
        ending.error = RipControlError(EncoderFailed, QStringLiteral("The rip failed: %1").arg(reason));
    }
    postEnding(runIn, std::move(ending));
}

void cRipmate::postProgress(unsigned runIn, int32_t percent)
{
    QMetaObject::invokeMethod(
        this,
        [this, runIn, percent] {
            // Progress from an earlier generation is dropped.
            if (runIn == generation)
                raise([percent](ICRipmateEvents& host) { host.RipProgress(percent); });
        },
        Qt::QueuedConnection);
}

void cRipmate::postEnding(unsigned runIn, Ending ending)
{
    QMetaObject::invokeMethod(
        this,
        [this, runIn, ending = std::move(ending)] {
            if (runIn == generation)
                endRip(ending);
        },
        Qt::QueuedConnection);
}

void cRipmate::endRip(const Ending& ending)
{
    // The thread has posted its last word: it is ending, and the host may start the next rip from
    // inside the event raised here.
    if (worker.joinable())
        worker.join();
    ripping = false;
    // A stop request wins over the outcome, so a track that finished just as StopRip was called
    // still reports RipStopped; otherwise a set end gives TrackDone and anything else the caught
    // error.
    if (stopRequested)
        raise([](ICRipmateEvents& host) { host.RipStopped(); });
    else if (ending.end)
        raise([](ICRipmateEvents& host) { host.TrackDone(); });
    else
        raise([&ending](ICRipmateEvents& host) { host.RipError(ending.error.number, ending.error.description); });
}

} // namespace ripmate
