#pragma once
// A stand-in ASPI layer for tests, built as libwnaspi32.so. Tests plug drives (any cdrom::Device)
// in at host adapters and targets, choose how execute requests complete, and read back every
// request the layer received. The controls are reached through the loaded library, so the test and
// the control under test share one instance of it.

#include "platform/cdrom/scsi.h"

#include <cstdint>
#include <vector>

struct FakeAspiTarget {
    uint8_t adapter = 0;
    uint8_t target = 0;
    uint8_t deviceType = 5; // 5 CD-ROM, 0 disk
    char letter = 0;        // what the layer's disk information reports
    cdrom::Device* device = nullptr;
};

struct FakeAspiRequest {
    uint8_t command = 0;
    uint8_t hostAdapter = 0;
    uint8_t flags = 0;
    uint8_t target = 0;
    uint32_t bufferLength = 0;
    uint8_t senseLength = 0;
    std::vector<uint8_t> cdb;
};

enum class FakeAspiCompletion {
    Immediate, // SendASPI32Command answers the final status
    Delayed,   // answers pending; another thread completes the request after the delay
    Never,     // answers pending and leaves it so until it is aborted
};

extern "C" {
void fakeaspi_setup(const FakeAspiTarget* targets, int count, int adapters);
void fakeaspi_complete(FakeAspiCompletion completion, int delayMs);
int fakeaspi_aborts();
int fakeaspi_request_count();
const FakeAspiRequest* fakeaspi_request(int index);
}

// The controls of a fake library loaded from `path`; resets the layer when it goes.
class FakeAspi {
public:
    explicit FakeAspi(const char* path);
    ~FakeAspi();
    FakeAspi(const FakeAspi&) = delete;
    FakeAspi& operator=(const FakeAspi&) = delete;

    void setup(const std::vector<FakeAspiTarget>& targets, int adapters);
    void complete(FakeAspiCompletion completion, int delayMs = 0);
    int aborts() const;
    std::vector<FakeAspiRequest> requests() const;

private:
    decltype(&fakeaspi_setup) setupFn;
    decltype(&fakeaspi_complete) completeFn;
    decltype(&fakeaspi_aborts) abortsFn;
    decltype(&fakeaspi_request_count) countFn;
    decltype(&fakeaspi_request) requestFn;
};
