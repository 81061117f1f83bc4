#pragma once
// What a simulated drive is, and what its disc is beyond the image's tracks. Two drives are made in
// code: a plain CD reader that knows neither media events nor features, and a DVD writer with
// write-speed descriptors, features and a write buffer. The disc is pressed, a recordable or
// rewritable CD with its ATIP and perhaps CD-TEXT, or a DVD of a given book type.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace cdrom {

// Write parameters (mode page 0x05) that a writer accepts.
struct WriteMode {
    uint8_t writeType = 0; // 1 track at once, 2 session at once, 3 raw
    uint8_t dataBlockType = 0;
    bool testWrite = false;
    bool operator==(const WriteMode&) const = default;
};

struct ConfigurationFeature {
    uint16_t code = 0;
    QByteArray data; // the feature's additional data, after its 4-byte header
};

struct DriveProfile {
    QByteArray vendor;   // INQUIRY bytes 8-15
    QByteArray product;  // 16-31
    QByteArray revision; // 32-35
    uint8_t inquiryVersion = 0x05;
    // Mode pages as the drive keeps them; the drive itself updates speeds, lock state and timer.
    QByteArray capabilitiesPage;   // 0x2A, write-speed descriptors included
    QByteArray cdParametersPage;   // 0x0D
    QByteArray powerConditionPage; // 0x1A
    bool mediaEvents = false;      // answers GET EVENT STATUS
    bool configuration = false;    // answers GET CONFIGURATION
    std::vector<uint16_t> profiles;            // feature 0x0000, the profile list
    std::vector<ConfigurationFeature> features; // the others, ascending by code
    std::vector<uint16_t> readSpeeds;          // KB/s, ascending: SET CD SPEED takes the highest one not above the request
    std::vector<WriteMode> writeModes;         // empty: the drive writes nothing
    uint32_t bufferBytes = 0;                  // the write buffer
};

struct Medium {
    uint16_t profile = 0x0008;  // the current profile: CD-ROM
    bool recordable = false;    // has an ATIP
    bool rewritable = false;
    std::array<uint8_t, 3> atipLeadIn{};                 // minute, second, frame of the lead-in start
    std::array<uint8_t, 3> atipLastLeadOut{79, 59, 74};  // the last possible lead-out start, or the image's if later
    QByteArray cdText;                                   // READ TOC format 5 packs; empty: no CD-TEXT
    std::optional<uint8_t> dvdBookType;                  // a DVD: the book type of its physical format
};

DriveProfile readerProfile();
DriveProfile writerProfile();

Medium pressedCd();
Medium recordableCd(std::array<uint8_t, 3> leadIn, bool rewritable);
Medium dvd(uint8_t bookType, uint16_t profile);

// CD-TEXT packs of block `block` for the album title, the album performer and the track titles, as a
// disc's lead-in carries them: title packs, then performer packs, then one size-information pack,
// each 18 bytes with its CRC. Texts are Latin-1.
QByteArray cdTextPacks(const QString& album, const QString& performer, const QStringList& titles, uint8_t block = 0);

} // namespace cdrom
