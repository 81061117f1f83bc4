#pragma once
// The request blocks of the ASPI layer as this control and a library offering the layer on this
// system agree on them. Command codes, status values, flags and the place of every field follow the
// layer's classic blocks; addresses are full pointers and the completion event is an eventfd, so
// the fields after the buffer address of an execute request sit four bytes further on.
//
// The request's status byte is written by the layer, possibly from another thread, after everything
// else it writes (buffer, sense, event): read it with acquire ordering.

#include <cstddef>
#include <cstdint>

namespace aspi {

constexpr const char* SupportInfoEntry = "GetASPI32SupportInfo"; // uint32_t (void)
constexpr const char* SendCommandEntry = "SendASPI32Command";    // uint32_t (void* request)
using SupportInfoFunction = uint32_t (*)();
using SendCommandFunction = uint32_t (*)(void*);

enum Command : uint8_t {
    HostAdapterInquiry = 0,
    GetDeviceType = 1,
    ExecuteScsi = 2,
    AbortRequest = 3,
    GetDiskInfo = 6,
};

enum Status : uint8_t {
    Pending = 0,
    Done = 1,      // completed without error
    Aborted = 2,
    Failed = 4,    // any value other than 0 and 1 is an error
    InvalidHostAdapter = 0x81,
    NoDevice = 0x82,
};

enum Flags : uint8_t {
    DataIn = 0x08,
    DataOut = 0x10,
    EventNotify = 0x40, // signal the request's event on completion
};

constexpr uint8_t CdRomDeviceType = 5;
constexpr uint8_t ExecuteSenseLength = 14;

struct Header {
    uint8_t command;
    uint8_t status;
    uint8_t hostAdapter;
    uint8_t flags;
    uint32_t reserved;
};

struct HostAdapterInquiryRequest { // 60 bytes
    Header header;
    uint8_t adapterCount;
    uint8_t adapterTargetId;
    char managerId[16];
    char adapterId[16];
    uint8_t parameters[16];
    uint8_t reserved[2];
};

struct DeviceTypeRequest {
    Header header;
    uint8_t target;
    uint8_t lun;
    uint8_t deviceType; // out
    uint8_t reserved;
};

struct DiskInfoRequest { // flags 8
    Header header;
    uint8_t target;
    uint8_t lun;
    uint8_t driveFlags;
    uint8_t biosDrive; // out: 0 is drive A
    uint8_t reserved[4];
};

struct AbortRequestBlock {
    Header header;
    void* request; // the request to abort
};

struct ExecuteRequest {
    Header header;
    uint8_t target;
    uint8_t lun;
    uint16_t reserved1;
    uint32_t bufferLength;
    uint8_t* buffer;
    uint8_t senseLength;
    uint8_t cdbLength;
    uint8_t adapterStatus;
    uint8_t targetStatus;
    int32_t completionEvent; // eventfd
    uint8_t reserved2[16];
    uint8_t cdb[16];
    uint8_t sense[16]; // key at sense[2], code at sense[12], qualifier at sense[13]
};

static_assert(sizeof(HostAdapterInquiryRequest) == 60);
static_assert(offsetof(DeviceTypeRequest, deviceType) == 10);
static_assert(offsetof(DiskInfoRequest, biosDrive) == 11);
static_assert(offsetof(AbortRequestBlock, request) == 8);
static_assert(offsetof(ExecuteRequest, target) == 8 && offsetof(ExecuteRequest, bufferLength) == 12);
static_assert(offsetof(ExecuteRequest, buffer) == 16 && offsetof(ExecuteRequest, cdb) == 48);
static_assert(offsetof(ExecuteRequest, sense) == 64 && sizeof(ExecuteRequest) == 80);

} // namespace aspi
