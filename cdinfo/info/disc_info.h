#pragma once
// What disc is in a drive: its type (pressed CD, CD-R, CD-RW, a DVD kind) and its information.

#include "cdinfo/info/drive_records.h"

#include <QByteArray>
#include <optional>

namespace tolvane {

// The DVD kind of the book type in the physical format information: 0 when it cannot be read, -1
// for a book type without a kind of its own.
int32_t GetDVDBookType(const QByteArray& DriveID);

// A CD is told by its ATIP (pressed, recordable, rewritable), or without one by whether its disc
// information leaves room for a lead-out; a DVD by its book type, else by the drive's current profile.
int32_t GetDiscType(const QByteArray& DriveID);

// Nothing when the drive gives no disc information.
std::optional<DiscInfo> GetDiscInfo(const QByteArray& DriveID);

} // namespace tolvane
