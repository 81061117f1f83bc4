#pragma once
// The control's transport to CD drives. It chooses one of two ways of sending SCSI/MMC commands,
// SCSI pass-through (preferred) or the ASPI layer loaded at run time, names every drive by an id
// that way understands, executes one command at a time and keeps the sense of the last command.
//
// Pass-through ids are the drive letter alone, in the case the caller gave it; ASPI ids are two
// bytes, host adapter and target. Drive handles are opened for every CD drive of the letter map on
// the first command, and stay open until Goodbye.

#include "cdinfo/aspi_library.h"
#include "platform/cdrom/scsi.h"
#include "platform/cdrom/sense.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <span>

namespace tolvane {

enum InterfaceCode : int { ASPI = 1, SPTI = 2 };

// The name under which the ASPI layer's library is looked for.
inline const QByteArray AspiLibraryName = QByteArrayLiteral("libwnaspi32.so");

class clsCDROM {
public:
    explicit clsCDROM(QByteArray aspiLibrary = AspiLibraryName);
    ~clsCDROM();
    clsCDROM(const clsCDROM&) = delete;
    clsCDROM& operator=(const clsCDROM&) = delete;

    // Tries ASPI, then pass-through; pass-through wins unless ASPI is forced. Answers whether the
    // chosen way works.
    bool ChooseInterface(bool ForceASPI);
    // Whether a way (1 ASPI, 2 pass-through) works; asking never changes the chosen way.
    bool InterfaceAvailable(int interfaceCode);
    int CurrentInterface() const { return useAspi ? ASPI : SPTI; }

    // The first character of the text is the letter of a CD drive.
    bool IsCDROM(const QString& strDrv) const;

    // The id of the drive whose letter is the first character of the text; empty when it has none.
    QByteArray DrvIDFromDrvChr(const QString& strDrv);
    // The letter of a drive id (the id itself the pass-through way).
    QString DrvChrFromDrvID(const QByteArray& strDrvID);
    // Host adapter and target as two bytes; empty when the drive's address cannot be had.
    QByteArray HAIDFromDrvChr(const QString& strDrv);

    // Executes one command on a drive: the command bytes, whether to wait without a time limit, the
    // direction of the data, the caller's whole buffer (its size is what the drive may transfer)
    // and the time-out in seconds. True when the drive completed it with good status.
    bool ExecCMD(const QByteArray& strDrvID, std::span<const uint8_t> cdb, bool longWait, cdrom::Direction eDir,
                 std::span<uint8_t> buffer, int TimeOut);

    // The vendor (flags bit 0), product (bit 1) and revision (bit 2) of the drive's INQUIRY data, in
    // that order and as the drive spells them, blanks included; empty when the drive does not answer.
    QString CDROMGetName(const QByteArray& strDrvID, int flags);

    int LastSK() const { return lastSense.key; }
    int LastASC() const { return lastSense.asc; }
    int LastASCQ() const { return lastSense.ascq; }

    // Closes every drive handle; the next command opens them again.
    void Goodbye();

private:
    bool aspiCheck();
    bool sptiCheck();
    cdrom::Device* handle(char letter);
    std::optional<char> letterAtAddress(uint8_t adapter, uint8_t target);

    QByteArray aspiLibraryName;
    AspiLibrary aspiLibrary;
    bool useAspi = false;
    std::array<std::unique_ptr<cdrom::Device>, 26> handles;
    bool handlesOpened = false;
    cdrom::Sense lastSense;
};

// The module-wide transport, created on first use.
clsCDROM& CDROM();
// Puts another transport in its place (nothing: a fresh default one on next use).
void replaceCDROM(std::unique_ptr<clsCDROM> replacement);

} // namespace tolvane
