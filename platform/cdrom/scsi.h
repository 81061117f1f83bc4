#pragma once
// One SCSI command as the system's pass-through call carries it to a CD drive, and what comes back.
// Both kinds of drive answer through this: real drives (/dev/srN) and image drives.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace cdrom {

enum class Direction { In, Out }; // data from the drive, data to the drive

struct PassThrough {
    std::span<const uint8_t> cdb;    // the command block, 1 to 16 bytes
    Direction direction = Direction::In;
    std::span<uint8_t> data;         // the caller's whole buffer; empty for a command without data
    unsigned timeoutSeconds = 10;
};

struct PassThroughResult {
    bool delivered = false;          // the system carried the command to the drive and back
    bool transportError = false;     // the adapter or driver failed it (time-out, lost device)
    uint8_t scsiStatus = 0;          // 0 good, 2 check condition
    std::array<uint8_t, 32> sense{}; // as the drive returned it; zeros when it returned none

    bool good() const { return delivered && !transportError && scsiStatus == 0; }
};

// Where a drive sits on its host: the answer of the system's SCSI address request.
struct ScsiAddress {
    uint8_t port = 0; // host adapter number
    uint8_t path = 0;
    uint8_t target = 0;
    uint8_t lun = 0;
};

// An open handle on one drive.
class Device {
public:
    virtual ~Device() = default;
    virtual PassThroughResult execute(const PassThrough& command) = 0;
    virtual std::optional<ScsiAddress> address() = 0;
};

} // namespace cdrom
