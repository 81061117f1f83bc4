#pragma once
// Commands and drive ids the ASPI way. A drive id is two bytes: host adapter and target.

#include "cdinfo/aspi_library.h"
#include "platform/cdrom/scsi.h"
#include "platform/cdrom/sense.h"

#include <QByteArray>
#include <functional>
#include <optional>
#include <span>

namespace tolvane {

// Host adapter and target as the two bytes of an id.
QByteArray adapterTargetId(uint8_t adapter, uint8_t target);

class AspiTransport {
public:
    explicit AspiTransport(AspiLibrary& library) : library(library) {}

    struct Outcome {
        bool succeeded = false;
        std::optional<cdrom::Sense> sense; // nothing: the request was aborted, the earlier sense stands
    };

    // Sends one command and waits for it: with `longWait` dispatching the thread's events until it
    // completes (bounded like the pass-through way's long wait), otherwise blocking up to the
    // time-out. A request still pending at the end is aborted.
    Outcome execute(const QByteArray& driveId, std::span<const uint8_t> cdb, bool longWait,
                    cdrom::Direction direction, std::span<uint8_t> buffer, int timeoutSeconds);

    // The id of the CD drive whose letter is `letter`, asking `letterAt` which letter an adapter and
    // target carry; empty when no device matches.
    QByteArray driveId(char letter, const std::function<std::optional<char>(uint8_t, uint8_t)>& letterAt);

    // The letter of a drive id, from the layer's disk information.
    std::optional<char> driveLetter(const QByteArray& driveId);

private:
    AspiLibrary& library;
};

} // namespace tolvane
