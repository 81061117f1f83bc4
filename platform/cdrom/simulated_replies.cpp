#include "platform/cdrom/simulated_replies.h"

#include "platform/cdrom/big_endian.h"

#include <algorithm>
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

// The address a position takes in a reply: 00 M S F, or the block address.
void putAddress(QByteArray& out, int32_t lba, bool msf)
{
    if (msf) {
        out.append(char(0));
        putMsf(out, lba);
    } else {
        appendBigEndian(out, static_cast<uint32_t>(lba), 4);
    }
}

void putTocDescriptor(QByteArray& out, uint8_t control, uint8_t number, int32_t lba, bool msf)
{
    out.append(char(0));
    out.append(char(0x10 | control)); // ADR 1: the sub-channel Q holds the position
    out.append(char(number));
    out.append(char(0));
    putAddress(out, lba, msf);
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

// The track holding a block; nothing for blocks outside the tracks.
const ImageTrack* trackHolding(const ImageToc& toc, int32_t lba)
{
    if (lba < 0 || lba >= toc.leadOutLba)
        return nullptr;
    const ImageTrack* holding = nullptr;
    for (const ImageTrack& track : toc.tracks)
        if (track.lba <= lba)
            holding = &track;
    return holding;
}

int32_t trackEnd(const ImageToc& toc, const ImageTrack& track)
{
    for (const ImageTrack& next : toc.tracks)
        if (next.number == track.number + 1)
            return next.lba;
    return toc.leadOutLba;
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
    setReplyLength(reply, 2);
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
    setReplyLength(reply, 2);
    return reply;
}

QByteArray atip(const Medium& disc, const ImageToc& toc)
{
    // The blank is at least as long as the image, up to the longest an ATIP can state: minutes
    // from 90 on read as the lead-in's.
    constexpr int longestLeadOutLba = (89 * 60 + 59) * 75 + 74 - 150;
    const std::array<uint8_t, 3>& blankLeadOut = disc.atipLastLeadOut;
    const int32_t blankLeadOutLba = (blankLeadOut[0] * 60 + blankLeadOut[1]) * 75 + blankLeadOut[2] - 150;
    const int32_t imageLeadOutLba = std::min(toc.leadOutLba, longestLeadOutLba);
    const std::array<uint8_t, 3> lastLeadOut = imageLeadOutLba > blankLeadOutLba ? msfOf(imageLeadOutLba) : blankLeadOut;
    QByteArray reply(4, '\0');
    reply.append(char(0x50));                                 // writing power and reference speed
    reply.append('\0');
    reply.append(char(0x80 | (disc.rewritable ? 0x40 : 0)));  // disc type: CD-RW or CD-R
    reply.append('\0');
    for (uint8_t b : disc.atipLeadIn)
        reply.append(char(b));
    reply.append('\0');
    for (uint8_t b : lastLeadOut)
        reply.append(char(b));
    reply.append(QByteArray(13, '\0'));
    setReplyLength(reply, 2);
    return reply;
}

QByteArray cdText(const QByteArray& packs)
{
    QByteArray reply(4, '\0');
    reply.append(packs);
    setReplyLength(reply, 2);
    return reply;
}

QByteArray discInformation(const ImageToc& toc, const Medium& disc)
{
    constexpr uint8_t CompleteDisc = 0x02, CompleteSession = 0x0C, Erasable = 0x10;
    QByteArray reply(2, '\0');
    reply.append(char(CompleteDisc | CompleteSession | (disc.rewritable ? Erasable : 0)));
    reply.append(char(toc.firstTrack));
    reply.append(char(1));              // sessions
    reply.append(char(toc.firstTrack)); // first and last track of the last session
    reply.append(char(toc.lastTrack));
    reply.append('\0');
    reply.append(char(0x00));           // CD-DA or CD-ROM
    reply.append(QByteArray(3, '\0')); // the numbers' high bytes
    reply.append(QByteArray(4, '\0')); // disc id
    reply.append(QByteArray(8, char(0xFF))); // a finished disc has no next lead-in or lead-out
    reply.append(QByteArray(10, '\0'));
    setReplyLength(reply, 2);
    return reply;
}

QByteArray capacity(const ImageToc& toc)
{
    QByteArray reply;
    appendBigEndian(reply, static_cast<uint32_t>(toc.leadOutLba - 1), 4);
    appendBigEndian(reply, 2048, 4);
    return reply;
}

std::optional<QByteArray> trackInformation(const ImageToc& toc, uint8_t addressType, uint32_t number)
{
    const ImageTrack* track = nullptr;
    switch (addressType & 0x03) {
    case 0: track = trackHolding(toc, static_cast<int32_t>(number)); break;
    case 1:
        for (const ImageTrack& t : toc.tracks)
            if (t.number == number)
                track = &t;
        break;
    case 2:
        if (number == 1 && !toc.tracks.empty())
            track = &toc.tracks.front();
        break;
    default: break;
    }
    if (!track)
        return std::nullopt;
    const int32_t size = trackEnd(toc, *track) - track->lba;
    QByteArray reply(2, '\0');
    reply.append(char(track->number));
    reply.append(char(1)); // session
    reply.append('\0');
    reply.append(char(track->control));
    reply.append(char(track->control & 0x04 ? 0x01 : 0x0F)); // data mode: mode 1, or none for audio
    reply.append('\0');
    appendBigEndian(reply, static_cast<uint32_t>(track->lba), 4);
    appendBigEndian(reply, 0, 4);  // next writable address
    appendBigEndian(reply, 0, 4);  // free blocks
    appendBigEndian(reply, 0, 4);  // fixed packet size
    appendBigEndian(reply, static_cast<uint32_t>(size), 4);
    appendBigEndian(reply, static_cast<uint32_t>(track->lba + size - 1), 4); // last recorded address
    reply.append(QByteArray(4, '\0'));
    setReplyLength(reply, 2);
    return reply;
}

std::optional<QByteArray> subChannel(const ImageToc& toc, bool msf, uint8_t format, uint8_t track)
{
    if (format < 1 || format > 3)
        return std::nullopt;
    QByteArray reply(1, '\0');
    reply.append(char(0x15)); // no audio status to return
    reply.append(QByteArray(2, '\0'));
    reply.append(char(format));
    if (format == 1) {
        const ImageTrack* first = toc.tracks.empty() ? nullptr : &toc.tracks.front();
        reply.append(char(0x10 | (first ? first->control : 0)));
        reply.append(char(first ? first->number : 0));
        reply.append(char(1)); // index
        putAddress(reply, first ? first->lba : 0, msf);
        putAddress(reply, 0, msf);
    } else {
        reply.append(QByteArray(2, '\0'));
        reply.append(char(format == 3 ? track : 0));
        reply.append(QByteArray(16, '\0')); // not valid: no catalogue number, no ISRC
    }
    putBigEndian(reply, 2, uint32_t(reply.size() - 4), 2);
    return reply;
}

QByteArray dvdPhysicalFormat(uint8_t bookType)
{
    QByteArray reply(4, '\0');
    QByteArray layer(2048, '\0');
    layer[0] = char(bookType << 4 | 0x01); // book type, part version 1
    layer[1] = 0x02;                       // 120 mm, 10 Mbit/s
    layer[2] = 0x01;                       // one layer, embossed data
    reply.append(layer);
    setReplyLength(reply, 2);
    return reply;
}

} // namespace cdrom::replies
