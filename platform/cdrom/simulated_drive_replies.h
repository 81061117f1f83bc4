#pragma once
// What a simulated drive answers about itself, as bytes in the MMC layouts: its identity, its mode
// pages, its features, its media events and its write buffer.

#include "platform/cdrom/simulated_profile.h"

#include <QByteArray>
#include <vector>

namespace cdrom::replies {

// The 36 bytes of standard INQUIRY data of a CD/DVD drive.
QByteArray inquiry(const DriveProfile& drive);

// MODE SENSE(10) parameter data: the 8-byte header, no block descriptors, then the pages.
QByteArray modeSense(const std::vector<QByteArray>& pages);

// GET CONFIGURATION from the starting feature on: request type 0 or 1 every feature from there, 2 the
// starting feature alone (the header alone when the drive lacks it).
QByteArray configuration(const DriveProfile& drive, uint16_t currentProfile, uint16_t startingFeature, uint8_t requestType);

// GET EVENT STATUS NOTIFICATION, polled: the media class when it is asked for, else no event class.
QByteArray eventStatus(uint8_t classRequest, bool trayOpen, bool mediumPresent);

// READ BUFFER CAPACITY: the buffer's length and how much of it is free, in bytes.
QByteArray bufferCapacity(uint32_t length, uint32_t blank);

} // namespace cdrom::replies
