/*
 * Tells the mode of a raw 2352-byte sector read whole with READ CD. A sector without the sync
 * pattern counts as audio. Otherwise the header's mode byte decides, and for mode 2 the two copies
 * of the sub-header decide as well. GetSectorMode reads the sector and hands it to sectorModeOf,
 * and SectorModeName turns the result into text.
 */
#include "cdinfo/sector_mode.h"

#include "cdinfo/mmc_commands.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tolvane {
namespace {

constexpr std::size_t RawSectorBytes = 2352;
constexpr uint8_t WholeSector = 0xF8; // sync, all headers, user data, EDC/ECC

} // namespace

int sectorModeOf(std::span<const uint8_t> sector)
{
    static constexpr std::array<uint8_t, 12> Sync{0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    // Fewer than 24 bytes cannot hold sync, header and both sub-header copies, so such a sector
    // counts as audio, like one without the sync pattern.
    if (sector.size() < 24 || !std::equal(Sync.begin(), Sync.end(), sector.begin()))
        return SectorAudio;
    // Byte 15 is the header's mode byte; any value but 1 or 2 is reported as audio.
    switch (sector[15]) {
    case 1:
        return SectorMode1;
    case 2: {
        // Bytes 16–19 and 20–23 are the two sub-header copies; when they differ the sector is
        // plain mode 2.
        const bool subHeadersAgree = std::equal(sector.begin() + 16, sector.begin() + 20, sector.begin() + 20);
        if (!subHeadersAgree)
            return SectorMode2;
        // Bit 0x20 of the sub-header's third byte picks the form: 0x20 gives SectorMode2Form2,
        // 0x00 gives SectorMode2Form1.
        return sector[18] & 0x20 ? SectorMode2Form2 : SectorMode2Form1;
    }
    default:
        return SectorAudio;
    }
}

int GetSectorMode(const QByteArray& DriveID, int32_t LBA)
{
    // READ CD of a whole sector transfers all 2352 bytes, so that is the buffer it gets.
    std::vector<uint8_t> sector(RawSectorBytes, 0);
    // A failed read returns SectorUnreadable (-1), which SectorModeName turns into an empty
    // string.
    if (!CmdReadCD(DriveID, LBA, 1, sector, WholeSector, 0))
        return SectorUnreadable;
    return sectorModeOf(sector);
}

QString SectorModeName(int mode)
{
    switch (mode) {
    case SectorAudio: return QStringLiteral("AUDIO/MODE 0");
    case SectorMode1: return QStringLiteral("MODE 1");
    case SectorMode2: return QStringLiteral("MODE 2");
    case SectorMode2Form1: return QStringLiteral("MODE 2 FORM 1");
    case SectorMode2Form2: return QStringLiteral("MODE 2 FORM 2");
    default: return {};
    }
}

} // namespace tolvane
