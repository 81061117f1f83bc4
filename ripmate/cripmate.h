#pragma once
// The ripping control: lists the drives of the shared letter map, answers the selected drive's
// disc queries on the UI thread, and rips one track at a time on a thread of its own, posting the
// rip's events back to the thread that made the control.

#include "platform/activex/control_lifetime.h"
#include "ripmate/cripmate_interface.h"
#include "ripmate/rip_job.h"
#include "ripmate/selected_drive.h"

#include <QObject>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace ripmate {

class cRipmate final : public QObject, public ICRipmate, private activex::ControlLifetime {
public:
    cRipmate();
    ~cRipmate() override;

    void Release() override;
    QWidget* Face(QWidget* parent) override;

    void GetDevices(QStringList& devices) override;
    bool SelectDevice(int16_t index) override;
    bool DiscReady() override;
    QString DiscProblem() override;
    int32_t TrackCount() override;
    QString TrackLength(int32_t track) override;
    bool IsAudioTrack(int32_t track) override;
    QStringList WMACodecs() override;
    QStringList WMAFormats(int16_t codecIndex) override;
    void OpenTray() override;
    void CloseTray() override;
    void CloseRipper() override;

    void DeviceIndex(int32_t index) override { deviceIndex = index; }
    void TrackToRip(int32_t track) override { next.track = track; }
    void OutputFormat(int32_t format) override { next.format = format; }
    void MP3Bitrate(int32_t kbps) override { next.mp3.kbps = kbps; }
    void MP3VBRMaxBitrate(int32_t kbps) override { next.mp3.maxKbps = kbps; }
    void MP3VBR(bool variable) override { next.mp3.variable = variable; }
    void MP3VBRQuality(int32_t quality) override { next.mp3.quality = quality; }
    void WMACodecIndex(int32_t index) override { next.wmaCodec = index; }
    void WMAFormatIndex(int32_t index) override { next.wmaFormat = index; }
    void OutputFile(const QString& path) override { next.outputFile = path; }
    void ReplaceOutput(bool replace) override { next.replaceOutput = replace; }
    void TagTrack(const QString& track) override { next.tags.track = track; }
    void TagCompilation(const QString& compilation) override { next.tags.compilation = compilation; }
    void TagGenre(const QString& genre) override { next.tags.genre = genre; }
    void TagYear(const QString& year) override { next.tags.year = year; }
    void TagArtist(const QString& artist) override { next.tags.artist = artist; }
    void TagAlbum(const QString& album) override { next.tags.album = album; }
    void TagTitle(const QString& title) override { next.tags.title = title; }

    void StartRip() override;
    void StopRip() override;

    void Advise(ICRipmateEvents* events) override;

private:
    // How a rip ended, as the ripping thread hands it over.
    struct Ending {
        std::optional<RipEnd> end;     // nothing: failed
        RipControlError error{0, {}};
    };

    const std::vector<cdrom::DriveEntry>& drives();
    SelectedDrive& selected();
    void rip(const RipSettings& settings, unsigned runIn);
    void postProgress(unsigned runIn, int32_t percent);
    void postEnding(unsigned runIn, Ending ending);
    void endRip(const Ending& ending);
    // Asks a running rip to stop and waits for its thread.
    void stopAndWait();
    template <typename Raise>
    void raise(Raise event);

    std::optional<std::vector<cdrom::DriveEntry>> driveList;
    std::optional<SelectedDrive> selectedDrive;
    int32_t deviceIndex = 0;
    RipSettings next;

    std::thread worker;
    std::atomic<bool> stopRequested{false};
    bool ripping = false;
    // Events carry the generation they were posted in; CloseRipper and Release start a new one, so
    // that nothing posted before them is delivered.
    unsigned generation = 0;

    ICRipmateEvents* sink = nullptr;
};

} // namespace ripmate
