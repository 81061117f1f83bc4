#pragma once
// The mode of a disc's sector, told by reading it whole: its sync pattern, header and sub-headers.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>

namespace tolvane {

enum SectorMode : int {
    SectorUnreadable = -1,
    SectorAudio = 0, // audio, or mode 0
    SectorMode1 = 1,
    SectorMode2 = 2, // mode 2 without the XA sub-headers
    SectorMode2Form1 = 3,
    SectorMode2Form2 = 4,
};

// The mode of a raw sector (sync, header, sub-headers and data, as READ CD gives it with flags 0xF8).
int sectorModeOf(std::span<const uint8_t> sector);
// The mode of the sector at the block address; SectorUnreadable when it cannot be read.
int GetSectorMode(const QByteArray& DriveID, int32_t LBA);
// "AUDIO/MODE 0", "MODE 1", "MODE 2", "MODE 2 FORM 1", "MODE 2 FORM 2"; empty for other values.
QString SectorModeName(int mode);

} // namespace tolvane
