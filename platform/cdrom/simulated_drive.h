#pragma once
// A CD drive whose disc is a BIN/CUE image. It answers the MMC commands the CD-information control
// sends (TEST UNIT READY, INQUIRY, READ TOC in formats 0 and 2, MODE SENSE(10)) from the image's
// table of contents and keeps every command block it receives. A missing or unreadable image is an
// empty drive; an image that changes on disk is a changed disc, reported once as a unit attention.

#include "platform/cdrom/image_toc.h"
#include "platform/cdrom/scsi.h"
#include "platform/cdrom/sense.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <deque>
#include <memory>
#include <vector>

namespace cdrom {

struct ReceivedCommand {
    QByteArray cdb;
    Direction direction = Direction::In;
    qsizetype bufferLength = 0;
    unsigned timeoutSeconds = 0;
};

class SimulatedDrive {
public:
    explicit SimulatedDrive(QString cuePath);

    PassThroughResult execute(const PassThrough& command);

    const std::vector<ReceivedCommand>& received() const { return commands; }
    void clearReceived() { commands.clear(); }
    // How many handles have been opened on this drive.
    int handlesOpened() const { return opened; }
    void noteOpened() { ++opened; }

    // The next commands (INQUIRY excepted) fail with these sense values, one each, in order.
    void failNext(const std::vector<Sense>& senses);
    // Answers sense data in the descriptor format from now on, as a drive asked for it would.
    void setSenseFormat(SenseFormat format) { senseFormat = format; }

private:
    struct ImageStamp {
        bool cueExists = false;
        qint64 cueSize = -1, binSize = -1;
        QDateTime cueTime, binTime;
        bool operator==(const ImageStamp&) const = default;
    };

    ImageStamp stampNow() const;
    void refreshMedium();
    PassThroughResult answer(const PassThrough& command);
    PassThroughResult fail(const Sense& sense) const;
    static PassThroughResult reply(const PassThrough& command, const QByteArray& data, qsizetype allocation);

    QString cue;
    std::vector<ReceivedCommand> commands;
    std::deque<Sense> injected;
    SenseFormat senseFormat = SenseFormat::Fixed;
    std::optional<ImageStamp> stamp;
    std::optional<ImageToc> medium;
    bool unitAttention = false;
    int opened = 0;
};

// The one simulated drive of an image, shared by everything that holds it (as one physical drive is
// shared by all handles opened on it); a fresh drive once nobody holds it any more.
std::shared_ptr<SimulatedDrive> simulatedDrive(const QString& cuePath);

// A handle on the image's simulated drive, answering the address request with the given address.
std::unique_ptr<Device> openSimulatedDrive(const QString& cuePath, const ScsiAddress& address);

} // namespace cdrom
