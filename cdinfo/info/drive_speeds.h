#pragma once
// A drive's speeds: the four of its capabilities page, the write speeds it offers, the read speeds
// worth offering, and the read speeds it really settles on.

#include "cdinfo/info/drive_records.h"

#include <QByteArray>
#include <optional>
#include <vector>

namespace tolvane {

// Maximum and current read and write speeds of the capabilities page; the current write speed is
// the one selected, or the older field where a drive leaves that 0. Nothing when the page cannot be
// read.
std::optional<DriveSpeeds> GetDriveSpeeds(const QByteArray& DriveID);

// The write speeds the drive offers, each with bit 15 set when it is written at constant angular
// velocity; the last entry is the maximum write speed. A drive that lists no speeds gets multiples
// of 4x up to its maximum. False when the capabilities page cannot be read.
bool GetWriteSpeedList(const QByteArray& DriveID, std::vector<uint16_t>& speeds);

// Multiples of 4x (708 KB/s) below the maximum, then the maximum itself.
std::vector<uint16_t> speedsUpTo(uint16_t maximum);

// Tries each multiple of 1x from the maximum read speed down, within the tolerance around it, and
// keeps the first request after which the drive reads at that multiple; highest first.
std::vector<uint16_t> ProbeReadSpeeds(const QByteArray& DriveID, int tolerance);

} // namespace tolvane
