/*
 * Sends SCSI commands and drive queries through the ASPI library by filling the layer's request
 * blocks. An execute request carries its own eventfd. If the layer answers Pending, execute waits
 * on that eventfd under a deadline, or runs the Qt event loop under a long fixed limit, and aborts
 * the request if it is still pending. Drives are named by a two-byte adapter/target id: driveId
 * finds the id by walking adapters and targets for CD-ROMs, and driveLetter maps it back through
 * the layer's disk information.
 */
#include "cdinfo/aspi_transport.h"

#include "cdinfo/aspi_abi.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace tolvane {
namespace {

constexpr int LongWaitLimitSeconds = 9999;

// Every status read in this file goes through here, so each one pairs with the layer's final store
// to the status.
uint8_t statusOf(aspi::Header& header)
{
    return std::atomic_ref<uint8_t>(header.status).load(std::memory_order_acquire);
}

class EventFd {
public:
    EventFd() : fd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    ~EventFd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    EventFd(const EventFd&) = delete;
    EventFd& operator=(const EventFd&) = delete;
    void reset() const
    {
        uint64_t count;
        // One read empties the eventfd counter. Because the fd is non-blocking, an unsignalled
        // counter makes the read fail at once instead of hanging, and the result is ignored.
        [[maybe_unused]] const ssize_t n = ::read(fd, &count, sizeof count);
    }
    const int fd;
};

// The layer signals the event before it sets the status, so a signalled event with the status still
// pending only means the status is about to arrive: keep waiting.
void waitBlocking(aspi::ExecuteRequest& request, const EventFd& event, int timeoutSeconds)
{
    using Clock = std::chrono::steady_clock;
    // A negative timeout counts as zero, so a pending request breaks out at the first check
    // without ever polling.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(std::max(timeoutSeconds, 0));
    while (statusOf(request.header) == aspi::Pending) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        // The event is not drained inside the loop, so once it is signalled, each later poll
        // returns at once until the status leaves Pending.
        pollfd p{event.fd, POLLIN, 0};
        ::poll(&p, 1, static_cast<int>(left));
    }
    // The wait ended with the request still pending, so the counter is emptied before execute
    // aborts the request.
    if (statusOf(request.header) == aspi::Pending)
        event.reset();
}

void waitDispatching(aspi::ExecuteRequest& request, const EventFd& event)
{
    // The notifier lets the eventfd's signal wake processEvents, so the status is checked again,
    // while other events are handled meanwhile.
    QSocketNotifier completion(event.fd, QSocketNotifier::Read);
    QTimer limit;
    limit.setSingleShot(true);
    bool expired = false;
    QObject::connect(&limit, &QTimer::timeout, [&expired] { expired = true; });
    // 9999 s, about 2.8 hours; timeoutSeconds plays no part on this path.
    limit.start(LongWaitLimitSeconds * 1000);
    while (statusOf(request.header) == aspi::Pending && !expired)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

QByteArray adapterTargetId(uint8_t adapter, uint8_t target)
{
    QByteArray id(2, '\0');
    id[0] = char(adapter);
    id[1] = char(target);
    return id;
}

AspiTransport::Outcome AspiTransport::execute(const QByteArray& driveId, std::span<const uint8_t> cdb, bool longWait,
                                              cdrom::Direction direction, std::span<uint8_t> buffer, int timeoutSeconds)
{
    // An id that is not two bytes, or a CDB that is empty or longer than the block's 16-byte
    // field, gives the default Outcome without calling the layer.
    if (driveId.size() != 2 || cdb.empty() || cdb.size() > 16)
        return {};
    const EventFd event;
    if (event.fd < 0)
        return {};
    aspi::ExecuteRequest request{};
    request.header.command = aspi::ExecuteScsi;
    request.header.hostAdapter = static_cast<uint8_t>(driveId[0]);
    // Any direction other than In is sent as DataOut, and EventNotify makes the layer signal the
    // eventfd.
    request.header.flags = (direction == cdrom::Direction::In ? aspi::DataIn : aspi::DataOut) | aspi::EventNotify;
    request.target = static_cast<uint8_t>(driveId[1]);
    request.bufferLength = static_cast<uint32_t>(buffer.size());
    request.buffer = buffer.data();
    request.senseLength = aspi::ExecuteSenseLength;
    request.cdbLength = static_cast<uint8_t>(cdb.size());
    request.completionEvent = event.fd;
    std::copy(cdb.begin(), cdb.end(), request.cdb);

    if (library.SendASPI32Command(&request) == aspi::Pending) {
        if (longWait)
            waitDispatching(request, event);
        else
            waitBlocking(request, event, timeoutSeconds);
        if (statusOf(request.header) == aspi::Pending) {
            // The abort block points at the request, which still lives in this frame; after
            // sending it, execute returns the default Outcome.
            aspi::AbortRequestBlock abort{};
            abort.header.command = aspi::AbortRequest;
            abort.header.hostAdapter = request.header.hostAdapter;
            abort.request = &request;
            library.SendASPI32Command(&abort);
            return {};
        }
    }
    // Only Done counts as success; the sense bytes are decoded either way.
    return {statusOf(request.header) == aspi::Done, cdrom::decodeSense(request.sense)};
}

QByteArray AspiTransport::driveId(char letter, const std::function<std::optional<char>(uint8_t, uint8_t)>& letterAt)
{
    // The low byte of the support info is the adapter count: for example, 0x0102 gives 2, so
    // adapters 0 and 1 are probed.
    const uint32_t adapters = library.GetASPI32SupportInfo() & 0xFF;
    for (uint32_t adapter = 0; adapter < adapters; ++adapter) {
        aspi::HostAdapterInquiryRequest inquiry{};
        inquiry.header = {aspi::HostAdapterInquiry, 0, static_cast<uint8_t>(adapter), 0, 0};
        library.SendASPI32Command(&inquiry);
        if (statusOf(inquiry.header) != aspi::Done)
            continue;
        // Only targets 0 to 7 are probed, each at LUN 0, which the value-initialised block leaves
        // as zero.
        for (uint8_t target = 0; target < 8; ++target) {
            aspi::DeviceTypeRequest type{};
            type.header = {aspi::GetDeviceType, 0, static_cast<uint8_t>(adapter), 0, 0};
            type.target = target;
            library.SendASPI32Command(&type);
            if (statusOf(type.header) != aspi::Done || type.deviceType != aspi::CdRomDeviceType)
                continue;
            // The first CD-ROM that letterAt maps to the wanted letter wins; if none matches, an
            // empty id is returned.
            if (letterAt(static_cast<uint8_t>(adapter), target) == letter)
                return adapterTargetId(uint8_t(adapter), target);
        }
    }
    return {};
}

std::optional<char> AspiTransport::driveLetter(const QByteArray& driveId)
{
    if (driveId.isEmpty())
        return std::nullopt;
    aspi::DiskInfoRequest info{};
    info.header = {aspi::GetDiskInfo, 0, static_cast<uint8_t>(driveId.front()), aspi::DataIn, 0};
    info.target = static_cast<uint8_t>(driveId.back());
    library.SendASPI32Command(&info);
    // biosDrive values 0 to 25 map to A to Z, so 3 gives D; any larger value, or a status other
    // than Done, gives no letter.
    if (statusOf(info.header) != aspi::Done || info.biosDrive > 25)
        return std::nullopt;
    return static_cast<char>('A' + info.biosDrive);
}

} // namespace tolvane
