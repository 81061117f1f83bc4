/*
 * Opens a drive of the letter map as a Device. Image drives are handed to the simulated drive;
 * optical drives get a PassThroughDevice. That device owns a file descriptor and sends each
 * command through the Linux SG_IO ioctl, then turns the header's status fields into a
 * PassThroughResult.
 */
#include "platform/cdrom/devices.h"

#include "platform/cdrom/simulated_drive.h"

#include <QFile>
#include <algorithm>
#include <climits>
#include <fcntl.h>
#include <scsi/scsi.h>
#include <scsi/sg.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace cdrom {
namespace {

// It owns the descriptor and closes it on destruction. Copying is deleted so the descriptor is
// closed only once.
class PassThroughDevice final : public Device {
public:
    explicit PassThroughDevice(int fd) : fd(fd) {}
    ~PassThroughDevice() override { ::close(fd); }
    PassThroughDevice(const PassThroughDevice&) = delete;
    PassThroughDevice& operator=(const PassThroughDevice&) = delete;

    PassThroughResult execute(const PassThrough& command) override
    {
        PassThroughResult result;
        // A command block that is empty or longer than 16 bytes comes back undelivered, without an
        // ioctl.
        if (command.cdb.empty() || command.cdb.size() > 16)
            return result;
        sg_io_hdr_t io{};
        io.interface_id = 'S';
        io.cmd_len = static_cast<unsigned char>(command.cdb.size());
        io.cmdp = const_cast<unsigned char*>(command.cdb.data());
        // An empty buffer means no transfer, whatever direction the command names.
        io.dxfer_direction = command.data.empty() ? SG_DXFER_NONE
                             : command.direction == Direction::In ? SG_DXFER_FROM_DEV
                                                                   : SG_DXFER_TO_DEV;
        io.dxferp = command.data.data();
        io.dxfer_len = static_cast<unsigned>(command.data.size());
        // The driver writes sense straight into the result's 32-byte array.
        io.sbp = result.sense.data();
        io.mx_sb_len = static_cast<unsigned char>(result.sense.size());
        // The header wants milliseconds. The min keeps the product inside unsigned range, and 10
        // seconds becomes 10000.
        io.timeout = std::min(command.timeoutSeconds, UINT_MAX / 1000) * 1000;
        // When the ioctl fails, delivered stays false.
        if (::ioctl(fd, SG_IO, &io) != 0)
            return result;
        constexpr int DriverSense = 0x08; // the driver's "sense data is valid", not an error
        // The low four bits of driver_status carry the driver's error. "Sense valid" alone is not
        // a transport error.
        const int driverError = io.driver_status & 0x0F;
        result.delivered = true;
        result.transportError = io.host_status != 0 || (driverError != 0 && driverError != DriverSense);
        result.scsiStatus = io.status;
        return result;
    }

    std::optional<ScsiAddress> address() override
    {
        int idLun[2] = {0, 0};
        if (::ioctl(fd, SCSI_IOCTL_GET_IDLUN, idLun) != 0)
            return std::nullopt;
        // The first int of the answer packs four bytes. This code takes bits 24-31 as port, 16-23
        // as path, 0-7 as target and 8-15 as lun.
        const auto byte = [&](int shift) { return static_cast<uint8_t>(idLun[0] >> shift & 0xFF); };
        return ScsiAddress{byte(24), byte(16), byte(0), byte(8)};
    }

private:
    int fd;
};

} // namespace

bool simulatedWriter(char letter)
{
    // Case is ignored, so "ef" makes both E and F writers.
    return qEnvironmentVariable("BRISELA_CD_WRITERS").contains(QLatin1Char(letter), Qt::CaseInsensitive);
}

ScsiAddress imageDriveAddress(int position)
{
    // Eight targets per adapter from adapter 1: position 9 gives adapter 2, target 1.
    return {static_cast<uint8_t>(1 + position / 8), 0, static_cast<uint8_t>(position % 8), 0};
}

std::unique_ptr<Device> openPassThroughDevice(const QString& node)
{
    const QByteArray path = QFile::encodeName(node);
    // O_NONBLOCK lets the open succeed on an empty drive. If read-write is refused, read-only is
    // tried next.
    int fd = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    return std::make_unique<PassThroughDevice>(fd);
}

std::unique_ptr<Device> openDevice(const DriveEntry& drive)
{
    if (drive.image)
        return openSimulatedDrive(drive.source, imageDriveAddress(drive.position), simulatedWriter(drive.letter));
    return openPassThroughDevice(drive.source);
}

} // namespace cdrom
