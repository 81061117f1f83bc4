#include "platform/cdrom/simulated_profile.h"

#include "platform/cdrom/big_endian.h"

#include <algorithm>

namespace cdrom {
namespace {

QByteArray cdParametersPage(uint8_t inactivityMultiplier)
{
    QByteArray page(8, '\0');
    page[0] = 0x0D;
    page[1] = 6;
    page[3] = char(inactivityMultiplier);
    page[5] = 60; // seconds per minute
    page[7] = 75; // frames per second
    return page;
}

QByteArray powerConditionPage(uint32_t idle100ms, uint32_t standby100ms)
{
    QByteArray page(12, '\0');
    page[0] = 0x1A;
    page[1] = 10;
    page[3] = char((idle100ms ? 0x02 : 0) | (standby100ms ? 0x01 : 0));
    putBigEndian(page, 4, idle100ms, 4);
    putBigEndian(page, 8, standby100ms, 4);
    return page;
}

struct WriteSpeed {
    bool cav;
    uint16_t kbPerSecond;
};

QByteArray capabilitiesPage(const std::vector<WriteSpeed>& writeSpeeds)
{
    QByteArray page(32 + 4 * int(writeSpeeds.size()), '\0');
    page[0] = 0x2A;
    page[1] = char(page.size() - 2);
    for (std::size_t i = 0; i < writeSpeeds.size(); ++i) {
        const int at = 32 + 4 * int(i);
        page[at + 1] = char(writeSpeeds[i].cav ? 0x01 : 0x00);
        putBigEndian(page, at + 2, writeSpeeds[i].kbPerSecond, 2);
    }
    putBigEndian(page, 30, uint16_t(writeSpeeds.size()), 2);
    return page;
}

uint16_t crc16(const char* data, int size)
{
    uint16_t crc = 0;
    for (int i = 0; i < size; ++i) {
        crc ^= uint16_t(uint8_t(data[i]) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 0x8000 ? uint16_t(crc << 1 ^ 0x1021) : uint16_t(crc << 1);
    }
    return crc;
}

// The texts of one pack type (index = track, 0 the album), each ended by a zero byte and cut into
// 12-byte packs. A pack names the track its first byte belongs to and how many bytes of that track's
// text come before it in earlier packs (at most 15).
void appendTextPacks(QByteArray& out, uint8_t type, const std::vector<QByteArray>& texts, uint8_t block, int& sequence)
{
    QByteArray stream;
    std::vector<std::pair<int, int>> owner; // track and position of each byte
    for (std::size_t track = 0; track < texts.size(); ++track) {
        const QByteArray text = texts[track] + '\0';
        for (int i = 0; i < text.size(); ++i) {
            stream.append(text[i]);
            owner.emplace_back(int(track), i);
        }
    }
    while (stream.size() % 12 != 0) {
        stream.append('\0');
        owner.push_back(owner.back());
    }
    for (int at = 0; at < stream.size(); at += 12) {
        QByteArray pack(4, '\0');
        pack[0] = char(type);
        pack[1] = char(owner[std::size_t(at)].first);
        pack[2] = char(sequence++);
        pack[3] = char((block & 0x07) << 4 | std::min(owner[std::size_t(at)].second, 15));
        pack += stream.mid(at, 12);
        const uint16_t crc = crc16(pack.constData(), 16) ^ 0xFFFF;
        pack.append(char(crc >> 8));
        pack.append(char(crc & 0xFF));
        out += pack;
    }
}

} // namespace

DriveProfile readerProfile()
{
    DriveProfile reader;
    reader.vendor = "BRISELA ";
    reader.product = "IMAGE CD-ROM    ";
    reader.revision = "1.0 ";
    reader.capabilitiesPage = capabilitiesPage({});
    QByteArray& page = reader.capabilitiesPage;
    page[2] = 0x03; // reads CD-R and CD-RW
    page[4] = 0x71; // audio play, mode 2 form 1 and form 2, multi-session
    page[5] = 0x73; // CD-DA commands and accurate, C2 pointers, ISRC, UPC
    page[6] = 0x21; // tray loading, lockable
    putBigEndian(page, 8, 7056, 2); // 40x
    putBigEndian(page, 10, 256, 2); // volume levels
    putBigEndian(page, 12, 512, 2); // buffer KB
    putBigEndian(page, 14, 7056, 2);
    reader.cdParametersPage = cdParametersPage(0x0A); // one minute
    reader.powerConditionPage = powerConditionPage(0, 0);
    reader.readSpeeds = {1764, 3528, 5292, 7056};
    return reader;
}

DriveProfile writerProfile()
{
    DriveProfile writer;
    writer.vendor = "BRISELA ";
    writer.product = "IMAGE DVD-RW    ";
    writer.revision = "2.10";
    writer.inquiryVersion = 0x00; // as ATAPI drives report it
    writer.capabilitiesPage = capabilitiesPage({{true, 7056}, {false, 5645}, {false, 4234}, {false, 2822}});
    QByteArray& page = writer.capabilitiesPage;
    page[2] = 0x1F; // reads CD-R, CD-RW, method 2, DVD-ROM, DVD-R
    page[3] = 0x17; // writes CD-R, CD-RW, DVD-R; test write
    page[4] = char(0xF1); // audio play, mode 2 form 1 and 2, multi-session, buffer-underrun protection
    page[5] = 0x7F; // CD-DA commands and accurate, R-W, R-W de-interleaved, C2, ISRC, UPC
    page[6] = 0x29; // tray loading, eject, lockable
    page[7] = 0x20; // R-W in lead-in
    putBigEndian(page, 8, 8467, 2);  // 48x
    putBigEndian(page, 10, 256, 2);
    putBigEndian(page, 12, 2048, 2); // buffer KB
    putBigEndian(page, 14, 8467, 2);
    putBigEndian(page, 18, 7056, 2); // 40x
    putBigEndian(page, 20, 7056, 2);
    putBigEndian(page, 28, 7056, 2);
    writer.cdParametersPage = cdParametersPage(0x0B); // two minutes
    writer.powerConditionPage = powerConditionPage(300, 3000);
    writer.mediaEvents = true;
    writer.configuration = true;
    writer.profiles = {0x1B, 0x1A, 0x14, 0x13, 0x11, 0x10, 0x0A, 0x09, 0x08};
    writer.features = {
        {0x0001, QByteArray::fromHex("0000000201000000")}, // core: ATAPI
        {0x001E, QByteArray::fromHex("03000000")},         // CD read: CD-TEXT, C2 pointers
        {0x0028, QByteArray::fromHex("02000000")},         // MRW: reads DVD+MRW, writes none
        {0x002A, QByteArray::fromHex("01000000")},         // DVD+RW: writes
        {0x002B, QByteArray::fromHex("01000000")},         // DVD+R: writes
        {0x002F, QByteArray::fromHex("46000000")},         // DVD-R/-RW write: DVD-RW, test write, underrun protection
    };
    writer.readSpeeds = {1764, 4234, 7056, 8467};
    writer.writeModes = {{1, 0, false}, {1, 0, true}, {2, 8, false}, {2, 8, true}, {3, 3, false}};
    writer.bufferBytes = 2048 * 1024;
    return writer;
}

Medium pressedCd()
{
    return {};
}

Medium recordableCd(std::array<uint8_t, 3> leadIn, bool rewritable)
{
    Medium disc;
    disc.profile = rewritable ? 0x000A : 0x0009;
    disc.recordable = true;
    disc.rewritable = rewritable;
    disc.atipLeadIn = leadIn;
    return disc;
}

Medium dvd(uint8_t bookType, uint16_t profile)
{
    Medium disc;
    disc.profile = profile;
    disc.dvdBookType = bookType;
    return disc;
}

QByteArray cdTextPacks(const QString& album, const QString& performer, const QStringList& titles, uint8_t block)
{
    std::vector<QByteArray> titleTexts{album.toLatin1()};
    std::vector<QByteArray> performerTexts{performer.toLatin1()};
    for (const QString& title : titles) {
        titleTexts.push_back(title.toLatin1());
        performerTexts.push_back(QByteArray());
    }
    QByteArray packs;
    int sequence = 0;
    appendTextPacks(packs, 0x80, titleTexts, block, sequence);
    appendTextPacks(packs, 0x81, performerTexts, block, sequence);
    // Size information: character code (Latin-1), first and last track.
    const QByteArray sizeInfo = QByteArray(1, '\0') + char(1) + char(titles.size());
    appendTextPacks(packs, 0x8F, {sizeInfo}, block, sequence);
    return packs;
}

} // namespace cdrom
