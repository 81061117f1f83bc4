#include "cdinfo/control/cfreedb.h"

#include "cdinfo/cddb/cls_freedb.h"
#include "cdinfo/control/connection_defaults.h"
#include "cdinfo/control/control_face.h"
#include "platform/dialogs/ui/about_box.h"

namespace tolvane {
namespace {

// What a trapped error that is not one of the control's own is reported as.
constexpr int32_t InternalError = 51;
constexpr int32_t NoObject = 91;

QString stateText(int32_t step)
{
    switch (step) {
    case 0: return QStringLiteral("Handshake");
    case 1: return QStringLiteral("Querying...");
    case 2: return QStringLiteral("Parsing");
    case 3: return QStringLiteral("Recieving...");
    case 4: return QStringLiteral("Closing");
    default: return {};
    }
}

} // namespace

cFreeDB::cFreeDB()
{
    Timer1.setSingleShot(true);
    Timer1.setInterval(10);
    connect(&Timer1, &QTimer::timeout, this, [this] { RunQuery(); });
}

cFreeDB::~cFreeDB() = default;

void cFreeDB::Release()
{
    markReleased();
    sink = nullptr;
    queryAgain = false;
    Timer1.stop();
    if (running)
        running->Abandon();
    deleteWhenIdle();
}

QWidget* cFreeDB::Face(QWidget* parent)
{
    return new ControlFace(parent);
}

void cFreeDB::Advise(ICFreeDBEvents* events)
{
    sink = released() ? nullptr : events;
}

template <typename Raise>
void cFreeDB::raise(Raise event)
{
    if (sink && !released())
        event(*sink);
}

void cFreeDB::raiseTrapped(int32_t number, const QString& prefix, const QString& description)
{
    raise([&](ICFreeDBEvents& host) { host.Error(number, prefix + description); });
}

clsManager& cFreeDB::manager()
{
    if (!driveManager)
        driveManager = std::make_unique<clsManager>();
    return *driveManager;
}

int32_t cFreeDB::Init()
{
    Call busyHere(*this);
    int32_t result = 0;
    // Each step is trapped on its own, so a failing one does not keep the next from running.
    try {
        cCDDB = clsFreeDB::create();
        connect(cCDDB.get(), &clsFreeDB::Status, this, [this](int32_t step) { cCDDB_Status(step); });
    } catch (const std::exception&) {
        result = InternalError;
        raiseTrapped(result, QStringLiteral("FunInit:"), QStringLiteral("Internal error"));
    }
    try {
        // Without a working way to the drives the host would be asked to unload this instance; no
        // host relies on that, so the Error event is all it gets.
        if (!manager().Init(false))
            raise([](ICFreeDBEvents& host) { host.Error(1, QStringLiteral("No interfaces found.")); });
    } catch (const TolvaneError& error) {
        result = error.number;
        raiseTrapped(result, QStringLiteral("FunInit:"), error.description);
    } catch (const std::exception&) {
        result = InternalError;
        raiseTrapped(result, QStringLiteral("FunInit:"), QStringLiteral("Internal error"));
    }
    return result;
}

std::optional<int32_t> cFreeDB::DeInit()
{
    Call busyHere(*this);
    try {
        manager().Goodbye();
    } catch (const TolvaneError& error) {
        raiseTrapped(error.number, QStringLiteral("FunDeInit:"), error.description);
        return error.number;
    } catch (const std::exception&) {
        raiseTrapped(InternalError, QStringLiteral("FunDeInit:"), QStringLiteral("Internal error"));
        return InternalError;
    }
    return std::nullopt;
}

bool cFreeDB::IsConnected()
{
    try {
        return cCDDB && cCDDB->IsConnectedToInternet();
    } catch (const std::exception&) {
        return false;
    }
}

bool cFreeDB::SetDrive(QString& sDrive)
{
    Call busyHere(*this);
    try {
        // A letter that is no CD drive leaves the client on the drive it had.
        if (!manager().IsCDVDDrive(sDrive))
            return false;
        const QByteArray drive = manager().DrvChr2DrvID(sDrive);
        // Before Init there is no client to take the drive, and so no disc id to report.
        if (cCDDB) {
            cCDDB->setDriveID(drive);
            const QString id = cCDDB->CDDBID();
            raise([&](ICFreeDBEvents& host) { host.CDDBID(id); });
        }
    } catch (const std::exception&) {
        // Swallowed: the drive is selected as far as it got.
    }
    return true;
}

bool cFreeDB::Query()
{
    // One lookup at a time: a Query during a lookup ends it at once (it fails, without results) and
    // starts afresh once it has.
    if (running) {
        queryAgain = true;
        running->Abandon();
    } else {
        Timer1.start();
    }
    return true;
}

int32_t cFreeDB::Cancel()
{
    Call busyHere(*this);
    const std::shared_ptr<clsFreeDB> lookup = running ? running : cCDDB;
    if (!lookup) {
        raiseTrapped(NoObject, QStringLiteral("FunCloseSocet:"),
                     QStringLiteral("Object variable or With block variable not set"));
        return NoObject;
    }
    lookup->CloseSocet();
    return 0;
}

void cFreeDB::ShowAboutBox()
{
    Call busyHere(*this);
    dialogs::aboutbox({QStringLiteral("About Tolvane"),
                       {QStringLiteral("Tolvane CD-information control, version 1.1"),
                        QStringLiteral("Disc ids and CDDB lookups for audio CDs")},
                       QStringLiteral("www.tolvane.example")});
}

void cFreeDB::TimeOut(int32_t seconds)
{
    if (client())
        client()->setTimeOut(seconds);
}

void cFreeDB::DataBaseServer(const QString& server)
{
    if (client())
        client()->CDDB_SERVER = server;
}

void cFreeDB::DataBasePort(uint16_t port)
{
    if (client())
        client()->CDDB_PORT = port;
}

void cFreeDB::DataBaseUser(const QString& user)
{
    if (client())
        client()->CDDB_USER = user;
}

void cFreeDB::DataBaseHost(const QString& host)
{
    if (client())
        client()->CDDB_HOST = host;
}

void cFreeDB::DataBaseClient(const QString& clientName)
{
    if (client())
        client()->CDDB_CLIENT = clientName;
}

void cFreeDB::DataBaseVersion(const QString& version)
{
    if (client())
        client()->CDDB_VERSION = version;
}

void cFreeDB::cCDDB_Status(int32_t step)
{
    const QString text = stateText(step);
    if (!text.isEmpty())
        raise([&](ICFreeDBEvents& host) { host.State(text); });
}

void cFreeDB::RunQuery()
{
    Call busyHere(*this);
    Timer1.stop();
    // The lookup keeps its own client: an Init meanwhile gives the next lookup a new one.
    const std::shared_ptr<clsFreeDB> lookup = cCDDB;
    bool found = false;
    if (lookup) {
        // The host's settings count only when it named a server.
        if (lookup->CDDB_SERVER.isEmpty()) {
            const ConnectionSettings defaults = defaultConnection();
            lookup->CDDB_SERVER = defaults.server;
            lookup->CDDB_PORT = defaults.port;
            lookup->CDDB_USER = defaults.user;
            lookup->CDDB_HOST = defaults.host;
            lookup->CDDB_CLIENT = defaults.client;
            lookup->CDDB_VERSION = defaults.version;
        }
        running = lookup;
        found = lookup->Query();
        running.reset();
    }
    if (found) {
        raise([](ICFreeDBEvents& host) { host.Done(); });
        RaiseResultEvents(*lookup);
    } else {
        raise([](ICFreeDBEvents& host) { host.Error(2, QStringLiteral("Query failed")); });
    }
    if (queryAgain && !released()) {
        queryAgain = false;
        Timer1.start();
    }
}

void cFreeDB::RaiseResultEvents(const clsFreeDB& lookup)
{
    const QString artist = lookup.Artist();
    raise([&](ICFreeDBEvents& host) { host.Album(lookup.Album()); });
    raise([&](ICFreeDBEvents& host) { host.Artist(artist); });
    raise([&](ICFreeDBEvents& host) { host.AllData(lookup.AllData()); });
    const int16_t tracks = lookup.Tracks();
    for (int16_t i = 1; i <= tracks && !released(); ++i)
        raise([&](ICFreeDBEvents& host) { host.Track(artist, i, lookup.Track(i)); });
}

} // namespace tolvane
