#pragma once
// The interface of the ripping control "Ripmate.cRipmate" and of the sink its host gives it for the
// control's events. Header-only: a host includes this and creates the control by its ProgID
// (platform/activex), never linking the control's library.
//
// Every call is made on the UI thread. The drive and disc queries answer at once; a query that finds
// no disc, a bad argument or an unreadable drive throws RipControlError with one of the numbers
// below. A rip runs on the control's own thread; its events reach the sink on the UI thread, always
// posted to the event loop and never inside the call that caused them, and none after CloseRipper
// or Release has returned. Each StartRip ends with exactly one TrackDone, RipStopped or RipError;
// TrackDone comes once the file is complete, tagged and under its own name, so the sink may start
// the next track from inside it. A track is written under a hidden temporary name in the target
// folder, so a stop, an error or a close never leaves a partial file under the real name; the
// hidden files of a rip that was killed are removed by the next rip into that folder. The track
// takes its name only where nothing has it, however late that appeared, unless ReplaceOutput is
// set: otherwise the rip ends in RipError OutputExists and whatever is there stays.

#include "platform/activex/control.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>

namespace ripmate {

inline constexpr const char* RipmateProgId = "Ripmate.cRipmate";

// The error numbers of the queries and of RipError.
enum RipErrorNumber : int32_t {
    BadArgument = 5,       // a drive, track, format, codec or bit-rate value out of range
    NotAudioTrack = 13,    // the track to rip is a data track
    EncoderFailed = 51,    // the encoder refused its settings or failed inside
    DriveUnreadable = 52,  // the drive cannot be opened, or the disc in it cannot be read
    OutputExists = 58,      // something already has the output file's name (see ReplaceOutput)
    CannotWriteOutput = 75, // the output file cannot be made, written, tagged or renamed
    NoDisc = 91,           // no disc in the drive, or its tray is open
};

// Output formats (OutputFormat).
enum OutputFormatNumber : int32_t { FormatMp3 = 2, FormatWma = 3 };

struct RipControlError : std::exception {
    RipControlError(int32_t number, QString description) : number(number), description(std::move(description)) {}
    const char* what() const noexcept override { return "ripping control error"; }

    int32_t number;
    QString description;
};

class ICRipmateEvents {
public:
    // Percent of the current track, 0 to 100, rising, sent only when it changes.
    virtual void RipProgress(int32_t percent) = 0;
    virtual void TrackDone() = 0;
    virtual void RipStopped() = 0;
    virtual void RipError(int32_t number, const QString& description) = 0;

protected:
    ~ICRipmateEvents() = default;
};

class ICRipmate : public activex::IControl {
public:
    // A new id with every change to the methods below or their order: a host and a library built
    // apart then refuse each other at creation instead of calling the wrong method.
    static constexpr const char* interfaceId = "Ripmate._cRipmate.1.2";

    // Drives and disc.
    // Clears the list and fills it with one name per drive, in drive-letter order, each beginning
    // with its letter and a colon ("D: image disc.cue", "E: /dev/sr0 VENDOR MODEL").
    virtual void GetDevices(QStringList& devices) = 0;
    // Opens the drive of that index in the list; false for a bad index or a drive that cannot be opened.
    virtual bool SelectDevice(int16_t index) = 0;
    // True when the selected drive holds a readable disc with an audio track; false when its disc
    // cannot be read or holds no audio; throws NoDisc when there is no disc.
    virtual bool DiscReady() = 0;
    // Why DiscReady answered false for a disc that cannot be read ("The disc image disc.cue cannot
    // be read: line 5: ..."), a sentence for the user; the empty text for a readable disc, with
    // audio or without. Throws as DiscReady does.
    virtual QString DiscProblem() = 0;
    // The queries below read the disc again when it has changed since the last one. They throw
    // NoDisc, DriveUnreadable, or BadArgument for a track number outside 1 to TrackCount.
    virtual int32_t TrackCount() = 0;
    // "mm:ss", rounded to the nearest second.
    virtual QString TrackLength(int32_t track) = 0;
    virtual bool IsAudioTrack(int32_t track) = 0;
    // The codec names and, per codec, the format names, in index order; no formats for a bad index.
    virtual QStringList WMACodecs() = 0;
    virtual QStringList WMAFormats(int16_t codecIndex) = 0;
    // The selected drive's tray; an image drive keeps a simulated one. Opening it stops a running
    // rip first (RipStopped follows); closing it leaves a rip alone.
    virtual void OpenTray() = 0;
    virtual void CloseTray() = 0;
    // Stops a running rip (its partial file goes) and lets go of the drive. No event of anything
    // before this call reaches the sink afterwards; the control can be used again at once.
    virtual void CloseRipper() = 0;

    // Write-only settings, read by StartRip.
    virtual void DeviceIndex(int32_t index) = 0;
    virtual void TrackToRip(int32_t track) = 0;
    virtual void OutputFormat(int32_t format) = 0;
    virtual void MP3Bitrate(int32_t kbps) = 0; // constant bit rate only
    virtual void MP3VBRMaxBitrate(int32_t kbps) = 0;
    virtual void MP3VBR(bool variable) = 0;
    virtual void MP3VBRQuality(int32_t quality) = 0; // 0 best to 9
    virtual void WMACodecIndex(int32_t index) = 0;
    virtual void WMAFormatIndex(int32_t index) = 0;
    virtual void OutputFile(const QString& path) = 0;
    // Whether the track replaces a file of its output name; off until set.
    virtual void ReplaceOutput(bool replace) = 0;
    virtual void TagTrack(const QString& track) = 0;
    // Any text marks the album a compilation, where the format has such a flag.
    virtual void TagCompilation(const QString& compilation) = 0;
    virtual void TagGenre(const QString& genre) = 0;
    virtual void TagYear(const QString& year) = 0;
    virtual void TagArtist(const QString& artist) = 0;
    virtual void TagAlbum(const QString& album) = 0;
    virtual void TagTitle(const QString& title) = 0;

    // Starts ripping TrackToRip of the DeviceIndex drive and returns at once; ignored while a rip runs.
    virtual void StartRip() = 0;
    // Stops the running rip, which then ends with RipStopped; nothing happens when none runs.
    virtual void StopRip() = 0;

    // The sink that receives the events from now on; nullptr stops them.
    virtual void Advise(ICRipmateEvents* sink) = 0;

protected:
    ~ICRipmate() = default;
};

} // namespace ripmate
