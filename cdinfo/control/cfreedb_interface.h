#pragma once
// The interface of the CD-information control "Tolvane.cFreeDB" and of the sink its host gives it for
// the control's events. Header-only: a host includes this and creates the control by its ProgID
// (platform/activex), never linking the control's library. Every call and every event happens on the
// UI thread; events of a lookup arrive while the control's lookup waits inside the event loop, so a
// host's handler may release the control there: the control goes away once its own call has ended.

#include "platform/activex/control.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace tolvane {

inline constexpr const char* CFreeDBProgId = "Tolvane.cFreeDB";

class ICFreeDBEvents {
public:
    virtual void Done() = 0;
    virtual void Error(int32_t lErrNum, const QString& sErrDescription) = 0;
    // "Handshake", "Querying...", "Parsing", "Recieving..." or "Closing".
    virtual void State(const QString& State) = 0;
    virtual void CDDBID(const QString& sID) = 0;
    virtual void Artist(const QString& artistname) = 0;
    virtual void Album(const QString& AlbumName) = 0;
    virtual void Track(const QString& artistname, int16_t TrackNumber, const QString& TrackName) = 0;
    virtual void AllData(const QString& sAllData) = 0;

protected:
    ~ICFreeDBEvents() = default;
};

class ICFreeDB : public activex::IControl {
public:
    static constexpr const char* interfaceId = "Tolvane._cFreeDB.1.1";

    // Whether the machine has a network connection.
    virtual bool IsConnected() = 0;
    // Chooses the way of reaching the drives: 0, or the number of a trapped error.
    virtual int32_t Init() = 0;
    // Lets go of the drives: nothing, or the number of a trapped error.
    virtual std::optional<int32_t> DeInit() = 0;
    // Ends the running lookup: 0, or the number of a trapped error.
    virtual int32_t Cancel() = 0;
    // Starts a lookup of the selected drive's disc and returns at once.
    virtual bool Query() = 0;
    // Selects the drive whose letter is the text's first character and raises CDDBID with its disc's id.
    virtual bool SetDrive(QString& sDrive) = 0;
    virtual void ShowAboutBox() = 0;

    // Write-only settings of the next lookup.
    virtual void TimeOut(int32_t seconds) = 0;
    virtual void DataBaseServer(const QString& server) = 0;
    virtual void DataBasePort(uint16_t port) = 0;
    virtual void DataBaseUser(const QString& user) = 0;
    virtual void DataBaseHost(const QString& host) = 0;
    virtual void DataBaseClient(const QString& client) = 0;
    virtual void DataBaseVersion(const QString& version) = 0;

    // The sink that receives the events from now on; nullptr stops them.
    virtual void Advise(ICFreeDBEvents* sink) = 0;

protected:
    ~ICFreeDB() = default;
};

} // namespace tolvane
