#pragma once
// The table of contents as the drive answers READ TOC (format 0, MSF addresses), the table the
// control keeps of it, and the CDDB disc id computed from it.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tolvane {

// A 4-byte header and 8 bytes for each of at most 99 tracks and the lead-out.
constexpr int TocReplySize = 4 + 100 * 8;

struct TocDescriptor {
    uint8_t control = 0; // 0x04: data track
    uint8_t track = 0;   // 0xAA: the lead-out
    uint8_t minute = 0, second = 0, frame = 0;

    int seconds() const { return minute * 60 + second; }
};

struct TocReply {
    uint8_t firstTrack = 0;
    uint8_t lastTrack = 0;
    std::vector<TocDescriptor> tracks;     // the descriptors before the lead-out, at most 99
    std::optional<TocDescriptor> leadOut;  // found by its number, wherever the first track starts
};

// Reads only the descriptors that the reply's data length announces and that the bytes hold.
TocReply parseToc(std::span<const uint8_t> reply);

struct TOCEntry {
    uint8_t trackNumber = 0;
    bool audio = false;
    uint8_t startMinute = 0, startSecond = 0, startFrame = 0;
    int32_t startLBA = 0;
    uint8_t endMinute = 0, endSecond = 0, endFrame = 0;
    int32_t endLBA = 0;
};

struct TOCTable {
    uint8_t trackCount = 0; // the last track number, at most 99; 0 without a readable disc
    std::array<TOCEntry, 99> tracks{};
};

// Entry i describes track i + 1 from the i-th descriptor to the next one (or the lead-out); entries
// without a descriptor stay zero. A reply without a lead-out gives the empty table.
TOCTable tocTableOf(const TocReply& reply);

// The CDDB disc id: checksum of the tracks' start seconds, playing length in seconds, last track
// number; 0 for a reply without tracks or lead-out.
uint32_t cddbDiscId(const TocReply& reply);

// The sum of the decimal digits; 0 for 0 and negative numbers.
int16_t DigitSum(int32_t number);

// The text with the fill character in front up to the width; longer texts come back unchanged.
QString PadLeft(const QString& text, int width, QChar fill);

} // namespace tolvane
