#include "cdinfo/track_info.h"

#include "cdinfo/conversions.h"
#include "cdinfo/mod_mmc.h"
#include "cdinfo/reply_fields.h"
#include "cdinfo/sector_mode.h"

#include <map>
#include <vector>

namespace tolvane {
namespace {

constexpr std::size_t FullTocBytes = 2819;
constexpr std::size_t DescriptorBytes = 11;
constexpr uint8_t LastTrackPoint = 0xA1, LeadOutPoint = 0xA2;

struct Descriptor {
    uint8_t session, point;
    int32_t lba; // of PMIN, PSEC, PFRAME
    uint8_t pmin;
};

std::vector<Descriptor> descriptorsOf(std::span<const uint8_t> fullToc)
{
    // The drive's data length may promise more descriptors than the bytes hold.
    const std::size_t end = announcedLength(fullToc, 2);
    std::vector<Descriptor> descriptors;
    for (std::size_t at = 4; at + DescriptorBytes <= end; at += DescriptorBytes) {
        const std::span<const uint8_t> d = fullToc.subspan(at, DescriptorBytes);
        descriptors.push_back({d[0], d[3], MSF2LBA(d[8], d[9], d[10], false), d[8]});
    }
    return descriptors;
}

} // namespace

std::optional<TrackInfo> trackInfoOf(std::span<const uint8_t> fullToc, uint8_t track)
{
    const std::vector<Descriptor> descriptors = descriptorsOf(fullToc);
    // The session points may come before or after the tracks, so they are gathered first.
    std::map<uint8_t, uint8_t> lastTrackOf;
    std::map<uint8_t, int32_t> leadOutOf;
    for (const Descriptor& d : descriptors) {
        if (d.point == LastTrackPoint)
            lastTrackOf[d.session] = d.pmin;
        else if (d.point == LeadOutPoint)
            leadOutOf[d.session] = d.lba;
    }
    const Descriptor* found = nullptr;
    const Descriptor* next = nullptr;
    for (const Descriptor& d : descriptors) {
        if (d.point == track && !found)
            found = &d;
        else if (d.point == track + 1 && track < 99 && !next)
            next = &d;
    }
    if (!found)
        return std::nullopt;

    TrackInfo info;
    info.trackNumber = track;
    info.session = found->session;
    info.startLBA = found->lba;
    const auto lastTrack = lastTrackOf.find(found->session);
    const auto leadOut = leadOutOf.find(found->session);
    info.lastTrack = lastTrack != lastTrackOf.end() && lastTrack->second == track;
    // A session's last track is taken to end 150 frames before its lead-out starts (room for a data
    // track's post-gap), although the address is already counted from 00:02:00: an audio track's
    // length comes out two seconds short. Callers have always measured it so.
    if ((info.lastTrack || !next) && leadOut != leadOutOf.end())
        info.endLBA = leadOut->second - 150;
    else if (next)
        info.endLBA = next->lba;
    else
        info.endLBA = info.startLBA;
    info.length = info.endLBA - info.startLBA;
    return info;
}

bool GetTrackInfo(const QByteArray& DriveID, uint8_t track, TrackInfo& info)
{
    std::vector<uint8_t> reply(FullTocBytes, 0);
    if (!CmdReadTOC(DriveID, 2, true, 1, reply))
        return false;
    if (std::optional<TrackInfo> found = trackInfoOf(reply, track)) {
        found->sectorMode = GetSectorMode(DriveID, found->startLBA);
        info = *found;
    }
    return true;
}

} // namespace tolvane
