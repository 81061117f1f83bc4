#pragma once
// A CD drive whose disc is a BIN/CUE image. It answers the MMC commands of the CD-information
// control from the image's table of contents and sectors and from a drive profile made in code (a
// reader or a writer, see simulated_profile.h), and keeps every command block it receives. A missing
// or unreadable image is an empty drive; an image that changes on disk is a changed disc, reported
// once as a unit attention. The tray opens and closes and can be locked; the writer takes write
// parameters, speeds and writes without changing the image.

#include "platform/cdrom/image_toc.h"
#include "platform/cdrom/scsi.h"
#include "platform/cdrom/sense.h"
#include "platform/cdrom/simulated_profile.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace cdrom {

struct ReceivedCommand {
    QByteArray cdb;
    Direction direction = Direction::In;
    qsizetype bufferLength = 0;
    unsigned timeoutSeconds = 0;
    QByteArray dataOut; // what the command carried to the drive
};

class SimulatedDrive {
public:
    explicit SimulatedDrive(QString cuePath, const DriveProfile& profile = readerProfile(), Medium disc = pressedCd());

    PassThroughResult execute(const PassThrough& command);

    const std::vector<ReceivedCommand>& received() const { return commands; }
    void clearReceived() { commands.clear(); }
    // How many handles have been opened on this drive.
    int handlesOpened() const { return opened; }
    void noteOpened() { ++opened; }

    // The next commands (INQUIRY excepted) fail with these sense values, one each, in order.
    void failNext(const std::vector<Sense>& senses);
    // The next commands with this operation code fail with these sense values, one each, in order.
    void failNextOf(uint8_t operationCode, const std::vector<Sense>& senses);
    // Answers sense data in the descriptor format from now on, as a drive asked for it would.
    void setSenseFormat(SenseFormat format) { senseFormat = format; }
    // Answers every command for which the function gives bytes with those bytes instead, whatever
    // lengths they announce: a drive that misreports its replies.
    using ReplyScript = std::function<std::optional<QByteArray>(const QByteArray& cdb)>;
    void scriptReplies(ReplyScript script) { scripted = std::move(script); }

    // A new profile also takes back the write parameters accepted so far and empties the write buffer.
    void setProfile(const DriveProfile& profile);
    void setMedium(const Medium& disc) { medium = disc; }
    // How many bytes of the write buffer are free.
    void setBufferBlank(uint32_t bytes) { bufferBlank = bytes; }

    bool trayOpen() const { return open; }
    bool locked() const { return lockedTray; }
    const DriveProfile& profile() const { return drive; }
    // The write parameters (mode page 0x05) last accepted; empty before any.
    const QByteArray& writeParameters() const { return writeParametersPage; }

private:
    struct ImageStamp {
        bool cueExists = false;
        qint64 cueSize = -1, binSize = -1;
        QDateTime cueTime, binTime;
        bool operator==(const ImageStamp&) const = default;
    };

    ImageStamp stampNow() const;
    void refreshDisc();
    std::optional<Sense> injectedFailure(uint8_t operationCode);
    std::optional<Sense> noDiscSense() const;
    bool writer() const { return !drive.writeModes.empty(); }

    PassThroughResult answer(const PassThrough& command);
    PassThroughResult answerReadToc(const PassThrough& command);
    PassThroughResult answerModeSense(const PassThrough& command);
    PassThroughResult answerModeSelect(const PassThrough& command);
    PassThroughResult answerStartStop(const PassThrough& command);
    PassThroughResult answerSetSpeed(const PassThrough& command);
    PassThroughResult answerEventStatus(const PassThrough& command);
    PassThroughResult answerReadCd(const PassThrough& command, int32_t lba, int blocks, uint8_t flags, uint8_t subChannel);
    PassThroughResult answerRead10(const PassThrough& command);
    PassThroughResult answerWriting(const PassThrough& command);
    PassThroughResult fail(const Sense& sense) const;
    static PassThroughResult done();
    static PassThroughResult reply(const PassThrough& command, const QByteArray& data, qsizetype allocation);

    QString cue;
    DriveProfile drive;
    Medium medium;
    std::vector<ReceivedCommand> commands;
    std::deque<Sense> injected;
    std::map<uint8_t, std::deque<Sense>> injectedFor;
    ReplyScript scripted;
    SenseFormat senseFormat = SenseFormat::Fixed;
    std::optional<ImageStamp> stamp;
    std::optional<ImageToc> image;
    bool unitAttention = false;
    bool open = false;
    bool lockedTray = false;
    QByteArray writeParametersPage;
    QByteArray errorRecoveryPage;
    uint32_t bufferBlank = 0;
    int opened = 0;
};

// The one simulated drive of an image, shared by everything that holds it (as one physical drive is
// shared by all handles opened on it); a fresh drive once nobody holds it any more. Asked for a
// writer, it is one holding a CD-R (Taiyo Yuden's ATIP) with the CD-TEXT "Brisela Image" by "Brisela".
std::shared_ptr<SimulatedDrive> simulatedDrive(const QString& cuePath, bool writer = false);

// A handle on the image's simulated drive, answering the address request with the given address.
std::unique_ptr<Device> openSimulatedDrive(const QString& cuePath, const ScsiAddress& address, bool writer = false);

} // namespace cdrom
