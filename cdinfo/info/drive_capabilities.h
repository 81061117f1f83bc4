#pragma once
// What a drive can do: the flags of its capabilities page, the write modes it accepts and the
// interface it is attached by.

#include "cdinfo/info/drive_records.h"

#include <QByteArray>
#include <optional>

namespace tolvane {

// Nothing when the capabilities page cannot be read. The write modes are found by offering the drive
// each one as its write parameters, which leaves the last accepted one in force: never call this on
// the way of a lookup.
std::optional<DriveCapabilities> GetDriveCapabilities(const QByteArray& DriveID);

// From the core feature; a drive that names none known is taken for ATAPI when its INQUIRY data
// claims no standard version, as ATAPI drives do.
int32_t GetPhysicalInterface(const QByteArray& DriveID);

} // namespace tolvane
