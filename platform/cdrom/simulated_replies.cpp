#include "platform/cdrom/simulated_replies.h"

#include <array>

namespace cdrom::replies {
namespace {

void putMsf(QByteArray& out, int32_t lba)
{
    const int32_t absolute = lba + 150;
    out.append(char(absolute / 4500));
    out.append(char(absolute / 75 % 60));
    out.append(char(absolute % 75));
}

void putBigEndian(QByteArray& out, uint32_t value, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out.append(char(value >> shift & 0xFF));
}

void setLength(QByteArray& reply, int lengthBytes)
{
    const int length = reply.size() - lengthBytes;
    reply[0] = char(length >> 8 & 0xFF);
    reply[1] = char(length & 0xFF);
}

void putTocDescriptor(QByteArray& out, uint8_t control, uint8_t number, int32_t lba, bool msf)
{
    out.append(char(0));
    out.append(char(0x10 | control)); // ADR 1: the sub-channel Q holds the position
    out.append(char(number));
    out.append(char(0));
    if (msf) {
        out.append(char(0));
        putMsf(out, lba);
    } else {
        putBigEndian(out, static_cast<uint32_t>(lba), 4);
    }
}

void putFullTocPoint(QByteArray& out, uint8_t control, uint8_t point, const std::array<uint8_t, 3>& p)
{
    out.append(char(1)); // session
    out.append(char(0x10 | control));
    out.append(char(0)); // TNO: lead-in area
    out.append(char(point));
    out.append(QByteArray(4, '\0')); // running time and zero
    for (uint8_t b : p)
        out.append(char(b));
}

std::array<uint8_t, 3> msfOf(int32_t lba)
{
    QByteArray m;
    putMsf(m, lba);
    return {uint8_t(m[0]), uint8_t(m[1]), uint8_t(m[2])};
}

QByteArray capabilitiesPage()
{
    QByteArray page(32, '\0');
    page[0] = 0x2A;
    page[1] = 30;
    page[2] = 0x03;  // reads CD-R and CD-RW
    page[4] = 0x71;  // audio play, mode 2 form 1 and form 2, multi-session
    page[5] = 0x73;  // CD-DA commands and accurate, C2 pointers, ISRC, UPC
    page[6] = 0x21;  // tray loading, lockable
    const uint16_t maxRead = 7056; // 40x
    page[8] = char(maxRead >> 8);
    page[9] = char(maxRead & 0xFF);
    page[10] = 0x01; // 256 volume levels
    page[12] = 0x02; // 512 KB buffer
    page[14] = page[8];
    page[15] = page[9];
    return page;
}

QByteArray cdParametersPage()
{
    QByteArray page(8, '\0');
    page[0] = 0x0D;
    page[1] = 6;
    page[3] = 0x0A; // inactivity timer: one minute
    page[5] = 60;   // seconds per minute
    page[7] = 75;   // frames per second
    return page;
}

QByteArray powerConditionPage()
{
    QByteArray page(12, '\0'); // no idle or standby timer
    page[0] = 0x1A;
    page[1] = 10;
    return page;
}

} // namespace

std::optional<QByteArray> toc(const ImageToc& toc, bool msf, uint8_t startingTrack)
{
    if (startingTrack > toc.lastTrack && startingTrack != 0xAA)
        return std::nullopt;
    QByteArray reply(2, '\0');
    reply.append(char(toc.firstTrack));
    reply.append(char(toc.lastTrack));
    for (const ImageTrack& track : toc.tracks) {
        if (startingTrack != 0xAA && track.number >= startingTrack)
            putTocDescriptor(reply, track.control, track.number, track.lba, msf);
    }
    const uint8_t leadOutControl = toc.tracks.empty() ? 0 : toc.tracks.back().control;
    putTocDescriptor(reply, leadOutControl, 0xAA, toc.leadOutLba, msf);
    setLength(reply, 2);
    return reply;
}

QByteArray fullToc(const ImageToc& toc)
{
    QByteArray reply(2, '\0');
    reply.append(char(1)); // first and last session
    reply.append(char(1));
    const uint8_t firstControl = toc.tracks.empty() ? 0 : toc.tracks.front().control;
    const uint8_t lastControl = toc.tracks.empty() ? 0 : toc.tracks.back().control;
    putFullTocPoint(reply, firstControl, 0xA0, {toc.firstTrack, 0x00, 0}); // disc type: CD-DA or CD-ROM
    putFullTocPoint(reply, lastControl, 0xA1, {toc.lastTrack, 0, 0});
    putFullTocPoint(reply, lastControl, 0xA2, msfOf(toc.leadOutLba));
    for (const ImageTrack& track : toc.tracks)
        putFullTocPoint(reply, track.control, track.number, msfOf(track.lba));
    setLength(reply, 2);
    return reply;
}

QByteArray inquiry()
{
    QByteArray reply;
    reply.append(char(0x05)); // CD/DVD device
    reply.append(char(0x80)); // removable medium
    reply.append(char(0x05)); // SPC-3
    reply.append(char(0x02)); // response data format 2
    reply.append(char(31));   // additional length
    reply.append(QByteArray(3, '\0'));
    reply.append("BRISELA ");
    reply.append("IMAGE CD-ROM    ");
    reply.append("1.0 ");
    return reply;
}

std::optional<QByteArray> modeSense(uint8_t pageCode)
{
    QByteArray pages;
    switch (pageCode) {
    case 0x0D: pages = cdParametersPage(); break;
    case 0x1A: pages = powerConditionPage(); break;
    case 0x2A: pages = capabilitiesPage(); break;
    case 0x3F: pages = cdParametersPage() + powerConditionPage() + capabilitiesPage(); break;
    default: return std::nullopt;
    }
    QByteArray reply(8, '\0'); // header without block descriptors
    reply.append(pages);
    setLength(reply, 2);
    return reply;
}

} // namespace cdrom::replies
