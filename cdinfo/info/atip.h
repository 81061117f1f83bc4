#pragma once
// The ATIP of a recordable CD (READ TOC format 4): its kind and where its lead-in and its last
// possible lead-out start.

#include <QByteArray>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace tolvane {

struct Atip {
    bool rewritable = false;
    std::array<uint8_t, 3> leadIn{};      // minute, second, frame
    std::array<uint8_t, 3> lastLeadOut{}; // minute, second, frame
};

Atip atipOf(std::span<const uint8_t> reply);

// Nothing when the drive gives no ATIP (a pressed disc, or no disc).
std::optional<Atip> ReadATIP(const QByteArray& DriveID);

} // namespace tolvane
