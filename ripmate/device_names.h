#pragma once
// The names the control lists its drives by: the letter and a colon first, as the host hands that
// letter to the CD-information control, then what the drive is.

#include "platform/cdrom/drive_letters.h"

#include <QString>

namespace ripmate {

// "D: image disc.cue" for an image drive; "E: /dev/sr0 VENDOR MODEL" for an optical drive, with
// the maker and model its sysfs entry under sysBlock gives, when it gives them.
QString deviceName(const cdrom::DriveEntry& drive, const QString& sysBlock = QStringLiteral("/sys/block"));

} // namespace ripmate
