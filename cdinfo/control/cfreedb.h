#pragma once
// The CD-information control: it chooses the way of reaching the drives, selects a drive and reports
// its disc's id, and looks the disc up on a CDDB server after Query has returned, reporting progress
// and results as events. No error ever reaches its host: trapped errors become Error events.

#include "cdinfo/cls_manager.h"
#include "cdinfo/control/cfreedb_interface.h"
#include "platform/activex/control_lifetime.h"

#include <QObject>
#include <QTimer>
#include <memory>

namespace tolvane {

class clsFreeDB;

class cFreeDB final : public QObject, public ICFreeDB, private activex::ControlLifetime {
    Q_OBJECT
public:
    cFreeDB();
    ~cFreeDB() override;

    void Release() override;
    QWidget* Face(QWidget* parent) override;

    bool IsConnected() override;
    int32_t Init() override;
    std::optional<int32_t> DeInit() override;
    int32_t Cancel() override;
    bool Query() override;
    bool SetDrive(QString& sDrive) override;
    void ShowAboutBox() override;

    void TimeOut(int32_t seconds) override;
    void DataBaseServer(const QString& server) override;
    void DataBasePort(uint16_t port) override;
    void DataBaseUser(const QString& user) override;
    void DataBaseHost(const QString& host) override;
    void DataBaseClient(const QString& client) override;
    void DataBaseVersion(const QString& version) override;

    void Advise(ICFreeDBEvents* sink) override;

private:
    void RunQuery();
    void RaiseResultEvents(const clsFreeDB& client);
    void cCDDB_Status(int32_t step);
    template <typename Raise>
    void raise(Raise event);
    void raiseTrapped(int32_t number, const QString& prefix, const QString& description);
    clsManager& manager();
    // The client a setting goes to: the one of the next lookup.
    clsFreeDB* client() const { return cCDDB.get(); }

    std::shared_ptr<clsFreeDB> cCDDB;
    std::unique_ptr<clsManager> driveManager;
    QTimer Timer1;
    ICFreeDBEvents* sink = nullptr;
    std::shared_ptr<clsFreeDB> running; // the client of the lookup under way
    bool queryAgain = false;
};

} // namespace tolvane
