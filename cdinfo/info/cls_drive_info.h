#pragma once
// One drive's identity, capabilities, speeds and timers, gathered by GetInfo into read-only
// properties, and the lists of speeds to offer for reading and writing.

#include "cdinfo/info/drive_records.h"

#include <QByteArray>
#include <optional>
#include <vector>

namespace tolvane {

class clsDriveInfo {
public:
    // Fills the properties. False at the first step that fails, the properties keeping what was set
    // so far: a drive whose address cannot be had fails at once.
    bool GetInfo(const QByteArray& DriveID);
    const DriveInfoProperties& Properties() const { return properties; }

    // Multiples of 4x up to the maximum read speed, then the maximum; empty when it cannot be read.
    std::vector<uint16_t> GetReadSpeeds(const QByteArray& DriveID) const;
    // The drive's write-speed list without its constant-angular-velocity marks; empty when it cannot be read.
    std::vector<uint16_t> GetWriteSpeeds(const QByteArray& DriveID) const;

private:
    DriveInfoProperties properties;
};

// The spin-down time in ms of an inactivity-timer multiplier, -1 for 0 (never); nothing for values
// above 15.
std::optional<int32_t> spinDownMilliseconds(uint8_t multiplier);

// The read and write capability masks of a drive's capabilities and its feature probes.
struct FeatureProbe {
    bool present = false;
    uint8_t firstDataByte = 0;
};
struct FeatureProbes {
    FeatureProbe cdRead, dvdPlusRw, dvdPlusR, dvdMinusRWrite, dvdPlusRDualLayer, mrw;
};
int32_t readCapabilityMask(const DriveCapabilities& capabilities, const FeatureProbes& features);
int32_t writeCapabilityMask(const DriveCapabilities& capabilities, const FeatureProbes& features);

} // namespace tolvane
