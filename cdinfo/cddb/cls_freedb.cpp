#include "cdinfo/cddb/cls_freedb.h"

#include "cdinfo/cddb/cddb_protocol.h"
#include "cdinfo/cddb/online.h"
#include "cdinfo/cls_timer.h"
#include "cdinfo/mod_mmc.h"
#include "cdinfo/toc.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopeGuard>
#include <array>
#include <cmath>
#include <limits>

namespace tolvane {
namespace {

int framesOf(const TocDescriptor& descriptor)
{
    return descriptor.minute * 4500 + descriptor.second * 75 + descriptor.frame;
}

} // namespace

std::shared_ptr<clsFreeDB> clsFreeDB::create()
{
    return std::shared_ptr<clsFreeDB>(new clsFreeDB);
}

clsFreeDB::clsFreeDB()
    : tmr(clsTimer::create())
{
    connect(&sck, &CSocket::OnConnect, this, [this] { sck_OnConnect(); });
    connect(&sck, &CSocket::OnClose, this, [this] { sck_OnClose(); });
    connect(&sck, &CSocket::OnDataArrival, this, [this](int32_t total) { sck_OnDataArrival(total); });
    connect(tmr.get(), &clsTimer::Timer, this, [this] { tmr_Timer(); });
}

clsFreeDB::~clsFreeDB()
{
    // A running timer is kept alive by the timer module: stop it, or it would tick on for nobody.
    tmr->setEnabled(false);
}

bool clsFreeDB::IsConnectedToInternet() const
{
    return machineIsOnline();
}

QString clsFreeDB::CDDBID() const
{
    return GetCDDBDiscID(driveId);
}

int32_t clsFreeDB::TimeOut() const
{
    return static_cast<int32_t>(std::lround(inactivityPeriod / 1000.0));
}

void clsFreeDB::setTimeOut(int32_t seconds)
{
    const int64_t period = int64_t(seconds) * 1000;
    inactivityPeriod = static_cast<int32_t>(
        std::clamp<int64_t>(period, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int16_t clsFreeDB::Tracks() const
{
    return static_cast<int16_t>(titles.size() - 1);
}

QString clsFreeDB::Track(int n) const
{
    return n >= 1 && std::size_t(n) <= titles.size() ? titles[std::size_t(n) - 1] : QString();
}

bool clsFreeDB::Query()
{
    // The host's handlers run inside this wait and may let go of this client meanwhile.
    const std::shared_ptr<clsFreeDB> keepAlive = shared_from_this();
    done = false;
    stopped = false;
    abandoned = false;
    entryWhole = false;
    closeStatus.reset();
    received.clear();
    pendingReply.clear();
    if (GetTOCTable(driveId).trackCount == 0)
        return false;
    querying = true;
    const auto endOfQuery = qScopeGuard([this] { querying = false; });
    tmr->setInterval(inactivityPeriod);
    tmr->setEnabled(true);
    try {
        sck.Connect(CDDB_SERVER, CDDB_PORT);
    } catch (const TolvaneError&) {
        // The socket's state tells the wait below how the attempt ended.
    }
    while (!done) {
        const int32_t state = sck.State();
        if (state == sckClosed || state == sckError) {
            done = true;
            break;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (stopped) {
        if (closeStatus && !abandoned)
            emit Status(*closeStatus);
        return false;
    }
    const std::optional<QByteArray> entry = cddb::completeEntry(received);
    if (!entry)
        return false;
    ParseEntry(*entry);
    return true;
}

void clsFreeDB::CloseSocet()
{
    if (!querying || entryWhole) {
        sck.CloseSocket();
        return;
    }
    // A half-closed connection would go on delivering the entry; this lookup takes no more of it.
    const int32_t state = sck.State();
    if (state == sckConnected || state == sckClosing)
        closeStatus = step;
    stop();
}

void clsFreeDB::Abandon()
{
    abandoned = true;
    stop();
}

void clsFreeDB::stop()
{
    stopped = true;
    done = true;
    tmr->setEnabled(false);
    // Closing a socket that is already closing drops it at once.
    while (sck.SocketHandle() != -1)
        sck.CloseSocket();
}

void clsFreeDB::sck_OnConnect()
{
    step = 0;
}

void clsFreeDB::sck_OnClose()
{
    if (stopped)
        return;
    done = true;
    tmr->setEnabled(false);
    emit Status(step);
}

void clsFreeDB::tmr_Timer()
{
    sck.CloseSocket();
}

void clsFreeDB::restartTimer()
{
    tmr->setEnabled(false);
    tmr->setInterval(inactivityPeriod);
    tmr->setEnabled(true);
}

void clsFreeDB::sck_OnDataArrival(int32_t)
{
    QVariant data;
    sck.GetData(data, vbByteArray);
    // Once the conversation is over only the server's close is awaited. Whatever else it sends does
    // not hold the lookup open: the timer runs on and ends it.
    if (stopped || step == 4)
        return;
    restartTimer();
    if (step == 3) {
        entryArrived(data.toByteArray());
        return;
    }
    pendingReply += data.toByteArray();
    const std::optional<qsizetype> length = cddb::replyLength(pendingReply);
    if (!length) {
        if (pendingReply.size() > cddb::MaxReceivedBytes)
            endConversation();
        return;
    }
    // Anything after the reply came before the server heard the next command: it is no answer to it.
    const QByteArray reply = pendingReply.left(*length);
    pendingReply.clear();
    replyArrived(reply);
}

void clsFreeDB::replyArrived(const QByteArray& reply)
{
    const int32_t before = step;
    emit Status(before);
    if (stopped)
        return;
    const int code = cddb::replyCode(reply);
    std::optional<QByteArray> command;
    switch (before) {
    case 0:
        if (cddb::IsPositiveReply(code))
            command = cddb::BuildHelloCommand(CDDB_USER, CDDB_HOST, CDDB_CLIENT, CDDB_VERSION);
        break;
    case 1:
        if (cddb::IsPositiveReply(code))
            command = BuildQueryCommand();
        break;
    case 2:
        command = cddb::BuildReadCommand(reply);
        break;
    default:
        break;
    }
    if (!command) {
        endConversation();
        return;
    }
    step = before + 1;
    send(*command);
}

void clsFreeDB::entryArrived(const QByteArray& chunk)
{
    emit Status(step);
    if (stopped)
        return;
    received += chunk;
    if (cddb::entryRefused(received) || received.size() > cddb::MaxReceivedBytes) {
        endConversation();
        return;
    }
    // The entry ends at a line holding only ".", wherever the pieces happened to break.
    if (const std::optional<QByteArray> entry = cddb::completeEntry(received)) {
        received = *entry;
        entryWhole = true;
        endConversation();
    }
}

void clsFreeDB::send(const QByteArray& command)
{
    try {
        sck.SendData(command);
    } catch (const TolvaneError&) {
        endConversation();
    }
}

void clsFreeDB::endConversation()
{
    sck.CloseSocket();
    step = 4;
}

QByteArray clsFreeDB::BuildQueryCommand() const
{
    std::array<uint8_t, TocReplySize> reply{};
    CmdReadTOC(driveId, 0, true, 0, reply);
    const TocReply toc = parseToc(reply);
    const int trackCount = GetTOCTable(driveId).trackCount;
    std::vector<int> trackFrames;
    for (std::size_t i = 0; i < toc.tracks.size() && int(i) < trackCount; ++i)
        trackFrames.push_back(framesOf(toc.tracks[i]));
    return cddb::BuildQueryCommand(GetCDDBDiscID(driveId), trackCount, trackFrames,
                                   toc.leadOut ? framesOf(*toc.leadOut) : 0);
}

void clsFreeDB::ParseEntry(const QByteArray& entry)
{
    const int trackCount = GetTOCTable(driveId).trackCount;
    allData = cddb::decodeText(entry);
    cddb::Entry parsed = cddb::ParseEntry(allData, trackCount);
    artist = parsed.artist;
    album = parsed.album;
    titles = std::move(parsed.titles);
}

} // namespace tolvane
