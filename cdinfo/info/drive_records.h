#pragma once
// The records of drive and disc information, as plain values. Header-only: a host that asks the
// control's library for drive information receives them without linking anything of the library.

#include <QString>
#include <cstdint>

namespace tolvane {

// Speeds in KB/s.
struct DriveSpeeds {
    uint16_t maxRead = 0;
    uint16_t maxWrite = 0;
    uint16_t currentRead = 0;
    uint16_t currentWrite = 0;
};

// Loading mechanisms.
enum LoadingMechanism : int32_t { LoadingCaddy = 0, LoadingTray = 1, LoadingPopUp = 2, LoadingChanger = 3, LoadingOther = 4 };
// Physical interfaces.
enum PhysicalInterface : int32_t { InterfaceScsi = 0, InterfaceAtapi = 1, InterfaceIeee1394 = 2, InterfaceUsb = 3,
                                   InterfaceUnknown = 4 };

struct DriveCapabilities {
    bool readsCDR = false, readsCDRW = false;
    bool readsDVDR = false, readsDVDROM = false, readsDVDRAM = false;
    bool rwSubChannel = false, rwDeinterleaved = false;
    bool cdTextInLeadIn = false;
    bool c2Pointers = false, isrc = false, upc = false, barCode = false;
    bool mode2Form1 = false, mode2Form2 = false, multiSession = false;
    bool cdDaCommands = false;
    bool writesCDR = false, writesCDRW = false, writesDVDR = false, writesDVDRAM = false;
    bool testWrite = false;
    bool bufferUnderrunProtection = false;
    bool raw96 = false, raw16 = false, sessionAtOnce = false, trackAtOnce = false;
    bool raw96TestWrite = false, raw16TestWrite = false, sessionAtOnceTestWrite = false, trackAtOnceTestWrite = false;
    uint16_t maxReadSpeed = 0, maxWriteSpeed = 0, currentReadSpeed = 0, currentWriteSpeed = 0;
    bool audioPlay = false;
    bool cdDaAccurate = false;
    int32_t bufferSizeKB = 0;
    bool lockable = false;
    int32_t loadingMechanism = LoadingCaddy;
    int32_t physicalInterface = InterfaceUnknown;
};

// Disc types.
enum DiscType : int32_t { DiscCdRom = 0, DiscCdR = 1, DiscCdRw = 2, DiscOther = 3, DiscDvdRom = 4, DiscDvdR = 5,
                          DiscDvdRw = 6, DiscDvdRam = 7, DiscDvdPlusR = 8, DiscDvdPlusRw = 9 };

struct DiscInfo {
    uint32_t capacity = 0; // bytes up to the last possible lead-out; 0 when there is none
    uint8_t leadInMinute = 0, leadInSecond = 0, leadInFrame = 0;
    int32_t leadInLBA = 0;
    uint8_t lastLeadOutMinute = 0, lastLeadOutSecond = 0, lastLeadOutFrame = 0;
    int32_t lastLeadOutLBA = 0;
    int32_t discStatus = 0;       // 0 empty, 1 incomplete, 2 complete, 3 other
    int32_t lastSessionState = 0; // 0 empty, 1 incomplete, 2 reserved, 3 complete
    int32_t discType = DiscCdRom;
    int32_t discFormat = 0;       // 0 CD-DA or CD-ROM, 1 CD-I, 2 CD-ROM XA, 3 other
    bool erasable = false;
    uint16_t lastTrack = 0;       // of the last session
    uint16_t sessions = 0;
    double usedCapacity = 0;      // bytes; -1 when it cannot be read
    QString manufacturer;
};

// What clsDriveInfo.GetInfo gathers about one drive.
struct DriveInfoProperties {
    int32_t SpinDownTimerMS = 0;
    int32_t StandbyTimer100MS = 0;
    int32_t IdleTimer100MS = 0;
    int32_t PhysicalInterface = 0;
    bool DriveClosed = false;
    bool DriveLocked = false;
    bool DiscPresent = false;
    QString Vendor;
    QString Product;
    QString Revision;
    bool AnalogAudioPlayback = false;
    bool JitterEffectCorrection = false;
    bool Lockable = false;
    int32_t BufferSizeKB = 0;
    int32_t ReadSpeedMax = 0;
    int32_t WriteSpeedMax = 0;
    int32_t ReadSpeedCur = 0;
    int32_t WriteSpeedCur = 0;
    int32_t ReadCapabilities = 0;
    int32_t WriteCapabilities = 0;
    int16_t HostAdapter = 0;
    int16_t Target = 0;
    int32_t LoadingMechanism = 0;
};

} // namespace tolvane
