#pragma once
// The CDDB client: looks one audio CD up on a CDDB server. It reads the disc's table of contents,
// connects, goes through greeting, "cddb hello", "cddb query" and "cddb read", collects the entry and
// parses the disc title and track titles out of it. Query waits in a loop that keeps the event loop
// turning, so socket events, the inactivity timer and the host's own events run inside it.
//
// Status steps: 0 waiting for the greeting, 1 for the hello reply, 2 for the query reply,
// 3 receiving the entry, 4 closing.

#include "cdinfo/socket/csocket.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tolvane {

class clsTimer;

class clsFreeDB : public QObject, public std::enable_shared_from_this<clsFreeDB> {
    Q_OBJECT
public:
    static std::shared_ptr<clsFreeDB> create();
    ~clsFreeDB() override;

    // The connection settings, read and written directly.
    QString CDDB_SERVER;
    // A 16-bit port taken as unsigned, so that every port can be named.
    uint16_t CDDB_PORT = 0;
    QString CDDB_USER;
    QString CDDB_HOST;
    QString CDDB_CLIENT;
    QString CDDB_VERSION;

    bool IsConnectedToInternet() const;
    // The disc id of the selected drive's disc; "00000000" without a readable disc.
    QString CDDBID() const;
    QByteArray DriveID() const { return driveId; }
    void setDriveID(const QByteArray& id) { driveId = id; }
    // The inactivity time-out in seconds (8 until set).
    int32_t TimeOut() const;
    void setTimeOut(int32_t seconds);

    // Looks the disc up; true when its entry arrived whole and was parsed.
    bool Query();
    // Closes the lookup's connection. A running lookup whose entry is not whole yet ends at once and
    // fails: nothing more is taken from the server, and a connection that was open reports the step
    // it was in as the close's Status, the last event of the lookup.
    void CloseSocet();
    // Ends a running lookup at once and for good: no more Status events, the connection dropped.
    void Abandon();

    // The results of the last successful lookup.
    QString AllData() const { return allData; }
    QString Artist() const { return artist; }
    QString Album() const { return album; }
    int16_t Tracks() const;
    // The title of track n, counted from 1.
    QString Track(int n) const;

signals:
    void Status(int32_t step);

private:
    clsFreeDB();
    void sck_OnConnect();
    void sck_OnClose();
    void sck_OnDataArrival(int32_t bytesTotal);
    void tmr_Timer();
    void restartTimer();
    void replyArrived(const QByteArray& reply);
    void entryArrived(const QByteArray& chunk);
    void send(const QByteArray& command);
    void endConversation();
    QByteArray BuildQueryCommand() const;
    void ParseEntry(const QByteArray& entry);

    void stop();

    bool done = false;
    bool querying = false;
    bool stopped = false;   // the lookup was ended from outside: nothing more is taken
    bool abandoned = false; // ... and nothing more is said
    bool entryWhole = false;
    std::optional<int32_t> closeStatus; // the Status the close of a stopped connection reports
    int32_t step = 0;
    QByteArray pendingReply; // steps 0 to 2: what has arrived of the reply being waited for
    QByteArray received;     // step 3: the entry as it arrives
    QString allData;
    QString artist;
    QString album;
    std::vector<QString> titles{QString()};
    int32_t inactivityPeriod = 8000;
    QByteArray driveId;
    CSocket sck;
    std::shared_ptr<clsTimer> tmr;
};

} // namespace tolvane
