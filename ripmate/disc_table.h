#pragma once
// A disc's table of contents as the control shows it: its tracks in order with their lengths and
// kinds, and the length text the host lists.

#include <QString>
#include <cdio/cdio.h>
#include <cstdint>
#include <optional>
#include <vector>

namespace ripmate {

constexpr int SectorsPerSecond = 75;

struct TableTrack {
    int number = 0;        // the track's number on the disc
    uint32_t sectors = 0;  // up to the next track's start
    bool audio = false;
};

struct DiscTable {
    std::vector<TableTrack> tracks;

    bool hasAudio() const;
};

// Nothing when the disc's table cannot be read or holds no track.
std::optional<DiscTable> readDiscTable(CdIo_t* disc);

// "mm:ss", rounded to the nearest second.
QString lengthText(uint32_t sectors);

} // namespace ripmate
