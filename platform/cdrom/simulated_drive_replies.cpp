/*
 * Builds the replies for INQUIRY, MODE SENSE, GET CONFIGURATION, GET EVENT STATUS NOTIFICATION and
 * READ BUFFER CAPACITY from a drive profile and the drive's state. Most start with a zeroed
 * header, append their body and then fill the length field through setReplyLength. feature and
 * profileList build the GET CONFIGURATION descriptors.
 */
#include "platform/cdrom/simulated_drive_replies.h"

#include "platform/cdrom/big_endian.h"

namespace cdrom::replies {
namespace {

// The descriptor is a two-byte code, a flags byte, an additional length byte equal to the data
// size, then the data.
QByteArray feature(uint16_t code, uint8_t flags, const QByteArray& data)
{
    QByteArray descriptor;
    appendBigEndian(descriptor, code, 2);
    descriptor.append(char(flags));
    descriptor.append(char(data.size()));
    return descriptor + data;
}

// Each profile takes four bytes: its code, a current flag set only for the medium's profile, and a
// zero byte. With a current profile of 0, none is flagged.
QByteArray profileList(const DriveProfile& drive, uint16_t currentProfile)
{
    QByteArray data;
    for (uint16_t profile : drive.profiles) {
        appendBigEndian(data, profile, 2);
        data.append(char(profile == currentProfile ? 0x01 : 0x00));
        data.append('\0');
    }
    return data;
}

} // namespace

QByteArray inquiry(const DriveProfile& drive)
{
    QByteArray reply;
    reply.append(char(0x05)); // CD/DVD device
    reply.append(char(0x80)); // removable medium
    reply.append(char(drive.inquiryVersion));
    reply.append(char(0x02)); // response data format 2
    reply.append(char(31));   // additional length
    reply.append(QByteArray(3, '\0'));
    // The text fields are padded with spaces or cut to 8, 16 and 4 bytes, which keeps the reply at
    // 36 bytes.
    reply.append(drive.vendor.leftJustified(8, ' ', true));
    reply.append(drive.product.leftJustified(16, ' ', true));
    reply.append(drive.revision.leftJustified(4, ' ', true));
    return reply;
}

QByteArray modeSense(const std::vector<QByteArray>& pages)
{
    QByteArray reply(8, '\0'); // header without block descriptors
    for (const QByteArray& page : pages)
        reply.append(page);
    setReplyLength(reply, 2);
    return reply;
}

QByteArray configuration(const DriveProfile& drive, uint16_t currentProfile, uint16_t startingFeature, uint8_t requestType)
{
    constexpr uint8_t Current = 0x01, Persistent = 0x02;
    // Feature 0, the profile list, always comes first and is persistent and current. Feature 1
    // also gets the 0x08 bit; all others are flagged current only.
    std::vector<std::pair<uint16_t, QByteArray>> features{
        {0x0000, feature(0x0000, Persistent | Current, profileList(drive, currentProfile))}};
    for (const ConfigurationFeature& f : drive.features)
        features.emplace_back(f.code, feature(f.code, f.code == 0x0001 ? 0x08 | Persistent | Current : Current, f.data));

    QByteArray reply(4, '\0');
    appendBigEndian(reply, 0, 2);
    appendBigEndian(reply, currentProfile, 2);
    for (const auto& [code, descriptor] : features) {
        // Request type 2 selects only the starting feature; the other types select every feature
        // from it upward. For the writer, starting at 0x001E yields 0x001E, 0x0028, 0x002A, 0x002B
        // and 0x002F.
        const bool wanted = (requestType & 0x03) == 2 ? code == startingFeature : code >= startingFeature;
        if (wanted)
            reply.append(descriptor);
    }
    setReplyLength(reply, 4);
    return reply;
}

QByteArray eventStatus(uint8_t classRequest, bool trayOpen, bool mediumPresent)
{
    constexpr uint8_t MediaClass = 0x10;
    constexpr uint8_t NoEventAvailable = 0x80;
    QByteArray reply(2, '\0');
    // Without the media class in the request, only a no-event header is returned.
    if (!(classRequest & MediaClass)) {
        reply.append(char(NoEventAvailable));
        reply.append(char(MediaClass));
        setReplyLength(reply, 2);
        return reply;
    }
    reply.append(char(0x04)); // media class
    reply.append(char(MediaClass));
    reply.append('\0');       // no change
    // Bit 0 marks an open tray and bit 1 a medium present.
    reply.append(char((trayOpen ? 0x01 : 0) | (mediumPresent ? 0x02 : 0)));
    reply.append(QByteArray(2, '\0'));
    setReplyLength(reply, 2);
    return reply;
}

QByteArray bufferCapacity(uint32_t length, uint32_t blank)
{
    QByteArray reply(4, '\0');
    appendBigEndian(reply, length, 4);
    appendBigEndian(reply, blank, 4);
    setReplyLength(reply, 2);
    return reply;
}

} // namespace cdrom::replies
