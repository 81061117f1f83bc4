// The fake layer itself: the two entry points of the ASPI layer and the test controls.
#include "cdinfo/aspi_abi.h"
#include "tests/cdinfo/fake_aspi/fake_aspi.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

// All fields are guarded by the mutex, and every entry point takes it before reading or changing
// them.
struct Layer {
    std::mutex mutex;
    std::vector<FakeAspiTarget> targets;
    int adapters = 0;
    FakeAspiCompletion completion = FakeAspiCompletion::Immediate;
    int delayMs = 0;
    int aborts = 0;
    std::vector<FakeAspiRequest> log;
    // The serial lets a delayed completer tell its own submission apart from a later submission
    // that reuses the same request address after an abort.
    std::map<aspi::ExecuteRequest*, uint64_t> pending; // request -> serial of its submission
    uint64_t nextSerial = 1;
    // Threads started for delayed completion are joined only in fakeaspi_setup, never here.
    std::vector<std::thread> completers;
};

// Never destroyed: a completer thread may still be finishing when the process ends.
Layer& layer()
{
    static Layer* instance = new Layer;
    return *instance;
}

} // namespace

extern "C" uint32_t GetASPI32SupportInfo()
{
    const std::lock_guard lock(layer().mutex);
    // The status goes in bits 8 to 15 and the adapter count in the low byte; with 2 adapters the
    // answer is Done shifted left by 8, OR 2.
    return uint32_t(aspi::Done) << 8 | uint32_t(layer().adapters & 0xFF);
}

#ifndef FAKE_ASPI_WITHOUT_SEND
namespace {

void setStatus(aspi::Header& header, uint8_t status)
{
    // The store is atomic with release order because a caller may poll the status from another
    // thread without the layer's lock; the sense and status fields written earlier become visible
    // with it.
    std::atomic_ref<uint8_t>(header.status).store(status, std::memory_order_release);
}

const FakeAspiTarget* findTarget(uint8_t adapter, uint8_t target)
{
    // The first matching entry wins if a test plugs in duplicates; the pointer stays valid only
    // until the next setup reassigns the vector.
    for (const FakeAspiTarget& t : layer().targets) {
        if (t.adapter == adapter && t.target == target)
            return &t;
    }
    return nullptr;
}

// Every request is logged before it is acted on, so failing and unknown commands appear in the log
// too.
void record(const aspi::Header& header, uint8_t target, const aspi::ExecuteRequest* execute)
{
    FakeAspiRequest entry{header.command, header.hostAdapter, header.flags, target, 0, 0, {}};
    if (execute) {
        entry.bufferLength = execute->bufferLength;
        entry.senseLength = execute->senseLength;
        // At most 16 command bytes are copied, whatever length the request claims.
        entry.cdb.assign(execute->cdb, execute->cdb + std::min<int>(execute->cdbLength, 16));
    }
    layer().log.push_back(std::move(entry));
}

uint8_t execute(aspi::ExecuteRequest& request)
{
    // The caller already holds the mutex, and so does the completer that may later touch the
    // request.
    const FakeAspiTarget* target = findTarget(request.header.hostAdapter, request.target);
    if (!target || !target->device) {
        setStatus(request.header, aspi::NoDevice);
        return aspi::NoDevice;
    }
    // Direction comes from the DataOut flag alone, and every pass-through gets a timeout of 10.
    const cdrom::PassThrough command{
        std::span<const uint8_t>(request.cdb, std::min<std::size_t>(request.cdbLength, 16)),
        (request.header.flags & aspi::DataOut) ? cdrom::Direction::Out : cdrom::Direction::In,
        std::span<uint8_t>(request.buffer, request.bufferLength), 10};
    // The device runs the command right away in every mode; only the final status is held back, so
    // the buffer is already filled when Pending is returned.
    const cdrom::PassThroughResult result = target->device->execute(command);
    // Sense is copied up to the smaller of the requested length and the request's sense field.
    std::copy_n(result.sense.begin(), std::min<std::size_t>(request.senseLength, sizeof request.sense), request.sense);
    request.targetStatus = result.scsiStatus;
    request.adapterStatus = result.transportError ? 0x11 : 0;
    const uint8_t final = result.good() ? aspi::Done : aspi::Failed;

    if (layer().completion == FakeAspiCompletion::Immediate) {
        setStatus(request.header, final);
        return final;
    }
    // Never mode stops here: the request is entered as pending but no thread is started, so only
    // an abort removes it.
    const uint64_t serial = layer().nextSerial++;
    layer().pending[&request] = serial;
    if (layer().completion == FakeAspiCompletion::Delayed) {
        const int delay = layer().delayMs;
        // The request is captured by reference, so the caller's block must outlive the completer
        // unless it is aborted first.
        layer().completers.emplace_back([&request, serial, final, delay] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            const std::lock_guard lock(layer().mutex);
            // A missing entry or a different serial means the request was aborted, or resubmitted
            // and owned by a newer completer.
            const auto found = layer().pending.find(&request);
            if (found == layer().pending.end() || found->second != serial)
                return; // aborted: the request is gone
            layer().pending.erase(found);
            if (request.header.flags & aspi::EventNotify) {
                // The completion descriptor gets an 8-byte value of 1.
                const uint64_t one = 1;
                [[maybe_unused]] const ssize_t n = ::write(request.completionEvent, &one, sizeof one);
            }
            setStatus(request.header, final); // the last touch of the request
        });
    }
    return aspi::Pending;
}

} // namespace

extern "C" uint32_t SendASPI32Command(void* request)
{
    // The whole dispatch runs under the lock, so requests and control calls never interleave.
    const std::lock_guard lock(layer().mutex);
    auto& header = *static_cast<aspi::Header*>(request);
    switch (header.command) {
    case aspi::HostAdapterInquiry: {
        auto& inquiry = *static_cast<aspi::HostAdapterInquiryRequest*>(request);
        record(header, 0, nullptr);
        // Adapter numbers run from 0 to the count minus one; any higher number is refused.
        if (header.hostAdapter >= layer().adapters) {
            setStatus(header, aspi::InvalidHostAdapter);
            return aspi::InvalidHostAdapter;
        }
        inquiry.adapterCount = uint8_t(layer().adapters);
        // strncpy pads the rest of managerId with NULs.
        std::strncpy(inquiry.managerId, "FAKE ASPI", sizeof inquiry.managerId);
        setStatus(header, aspi::Done);
        return aspi::Done;
    }
    case aspi::GetDeviceType: {
        auto& type = *static_cast<aspi::DeviceTypeRequest*>(request);
        record(header, type.target, nullptr);
        const FakeAspiTarget* target = findTarget(header.hostAdapter, type.target);
        if (!target) {
            setStatus(header, aspi::NoDevice);
            return aspi::NoDevice;
        }
        type.deviceType = target->deviceType;
        setStatus(header, aspi::Done);
        return aspi::Done;
    }
    case aspi::GetDiskInfo: {
        auto& info = *static_cast<aspi::DiskInfoRequest*>(request);
        record(header, info.target, nullptr);
        const FakeAspiTarget* target = findTarget(header.hostAdapter, info.target);
        // Targets with no letter (the default 0) or a letter outside A to Z report no device.
        if (!target || target->letter < 'A' || target->letter > 'Z') {
            setStatus(header, aspi::NoDevice);
            return aspi::NoDevice;
        }
        // The letter becomes a zero-based drive number, so 'D' gives 3.
        info.biosDrive = uint8_t(target->letter - 'A');
        setStatus(header, aspi::Done);
        return aspi::Done;
    }
    case aspi::AbortRequest: {
        auto& abort = *static_cast<aspi::AbortRequestBlock*>(request);
        record(header, 0, nullptr);
        auto* victim = static_cast<aspi::ExecuteRequest*>(abort.request);
        // Only a request still pending counts as aborted and gets the Aborted status; aborting one
        // that finished still answers Done but leaves the count alone.
        if (layer().pending.erase(victim) > 0) {
            ++layer().aborts;
            setStatus(victim->header, aspi::Aborted);
        }
        setStatus(header, aspi::Done);
        return aspi::Done;
    }
    case aspi::ExecuteScsi: {
        auto& command = *static_cast<aspi::ExecuteRequest*>(request);
        record(header, command.target, &command);
        return execute(command);
    }
    default:
        // Unknown commands are logged and then failed.
        record(header, 0, nullptr);
        setStatus(header, aspi::Failed);
        return aspi::Failed;
    }
}
#endif

extern "C" {

void fakeaspi_setup(const FakeAspiTarget* targets, int count, int adapters)
{
    // Completer threads take the mutex themselves, so they are moved out under the lock and joined
    // after it is released; joining while holding it would deadlock.
    std::vector<std::thread> finishing;
    {
        const std::lock_guard lock(layer().mutex);
        finishing.swap(layer().completers);
    }
    for (std::thread& t : finishing)
        t.join();
    const std::lock_guard lock(layer().mutex);
    // A null target pointer with a count of 0 gives an empty table. The devices are pointed to,
    // not owned.
    layer().targets.assign(targets, targets + count);
    layer().adapters = adapters;
    // Setup also restores immediate completion, so each test starts in that mode.
    layer().completion = FakeAspiCompletion::Immediate;
    layer().delayMs = 0;
    layer().aborts = 0;
    layer().log.clear();
    layer().pending.clear();
}

void fakeaspi_complete(FakeAspiCompletion completion, int delayMs)
{
    const std::lock_guard lock(layer().mutex);
    // This only affects requests submitted afterwards; a delayed completer already holds its
    // delay.
    layer().completion = completion;
    layer().delayMs = delayMs;
}

int fakeaspi_aborts()
{
    const std::lock_guard lock(layer().mutex);
    return layer().aborts;
}

int fakeaspi_request_count()
{
    const std::lock_guard lock(layer().mutex);
    return int(layer().log.size());
}

const FakeAspiRequest* fakeaspi_request(int index)
{
    const std::lock_guard lock(layer().mutex);
    // The pointer is into the log and is invalidated by the next logged request or setup; at()
    // throws on an index out of range.
    return &layer().log.at(std::size_t(index));
}

} // extern "C"
