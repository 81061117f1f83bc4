#pragma once
// Single answers about a drive and its disc, each derived from one or two commands: is a disc in
// it, is the tray open, is it locked, its power timers, the number of tracks, a DVD or not.

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

namespace tolvane {

// The media-present flag of a media event; the readiness test on a drive without media events.
bool IsDiscPresent(const QByteArray& DriveID);
// 0 when the tray is closed, else open: told by the readiness test's sense where it can, by a media
// event where the sense only says that there is no disc.
int IsTrayOpen(const QByteArray& DriveID);
// The lock state of the capabilities page; true when the page cannot be read.
bool IsDriveLocked(const QByteArray& DriveID);
// The power-condition timers in units of 100 ms; 0 when the page cannot be read.
uint32_t GetIdleTimer(const QByteArray& DriveID);
uint32_t GetStandbyTimer(const QByteArray& DriveID);
// The inactivity-timer multiplier of the CD parameters page, as read; 0 when it cannot be read.
uint8_t GetSpinDownMultiplier(const QByteArray& DriveID);
// The disc's last track number; false when the table of contents cannot be read or holds none.
bool GetTrackCount(const QByteArray& DriveID, int& count);
// The disc answers READ DVD STRUCTURE with data.
bool IsDVDMedia(const QByteArray& DriveID);

// READ DVD STRUCTURE format 0 (physical format) of layer 0 in its 2051-byte buffer; nothing when the
// command fails.
std::optional<std::vector<uint8_t>> ReadDVDPhysicalFormat(const QByteArray& DriveID);

} // namespace tolvane
