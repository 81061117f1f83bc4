#pragma once
// The one drive-letter map of this machine, shared by the CD-information control and the ripping
// control so that a letter names the same drive on both sides. Image drives come first: each entry
// of BRISELA_CD_IMAGES ("D=/path/a.cue;E=/path/b.cue") keeps its letter. The optical drives
// /dev/srN then take the free letters from "D" on, in the order of N.

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace cdrom {

struct DriveEntry {
    char letter = 0;  // 'A'..'Z'
    QString source;   // the image's .cue file, or the device node
    bool image = false;
    int position = 0; // place among the images, or among the devices, from 0
};

// The drives of this machine in letter order.
std::vector<DriveEntry> driveLetters();

// The drive of a letter (either case), if there is one.
std::optional<DriveEntry> driveForLetter(QChar letter);

// The rule itself, for an images setting and the device nodes in order. Malformed or repeated
// image entries are skipped with a warning.
std::vector<DriveEntry> assignDriveLetters(const QString& imagesSetting, const QStringList& devices);

// The optical drive nodes srN of a folder, ordered by N.
QStringList opticalDevices(const QString& folder = QStringLiteral("/dev"));

} // namespace cdrom
