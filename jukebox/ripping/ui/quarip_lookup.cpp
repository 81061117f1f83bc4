// The disc lookup on the ripping screen: the disc id and connection checks, the server settings,
// the CD-information control's events, the two-second poll, the placeholder titles and Cancel.
#include "jukebox/ripping/ui/quarip.h"

#include "jukebox/core/module1.h"
#include "platform/convert/convert.h"
#include "platform/dialogs/dialogs.h"
#include "platform/forms/resume_next.h"

using forms::resumeNext;

namespace {

// The host name this client reports to the CDDB server.
const QString clientHost = QStringLiteral("brisela.jukebox");
constexpr uint16_t standardCddbPort = 8880;
// The control's Error at the end of a lookup that gave no entry.
constexpr int32_t lookupFailedNumber = 2;

} // namespace

void Quarip::identify()
{
    applyEncoderDefaults();
    if (lblID.isEmpty() || lblID == QLatin1String("0")) {
        dialogs::msgbox(QStringLiteral("Please select a legal audio CD drive."), dialogs::Information);
        return;
    }
    bool connected = false;
    resumeNext("connection", [&] { connected = hosted.cFreeDB1->IsConnected(); });
    if (connected) {
        resumeNext("lookup", [&] {
            tolvane::ICFreeDB& control = *hosted.cFreeDB1;
            control.DataBaseServer(Module1::readsetting(settingkeys::CddbServer));
            const std::optional<int32_t> port = convert::toInt32(Module1::readsetting(settingkeys::CddbPort));
            control.DataBasePort(port && *port > 0 && *port <= 0xFFFF ? uint16_t(*port) : standardCddbPort);
            control.DataBaseUser(QStringLiteral("clsCDDB"));
            control.DataBaseHost(clientHost);
            control.DataBaseClient(QStringLiteral("clsCDDB"));
            control.DataBaseVersion(QStringLiteral("v0.5"));
            poll.lookupStarted();
            control.Query();
        });
        if (discfound) {
            Timer1.start();
            // One lookup at a time: a Refresh now would start the next before this one has ended.
            Command1->setEnabled(false);
            // A rip now would write the rows' titles before the answer fills them.
            cmdRip->setEnabled(false);
        }
        return;
    }
    dialogs::msgbox(QStringLiteral("There is no internet connection to find track data..."), dialogs::Information);
    Text12_Change();
    if (discfound)
        cmdRip->setEnabled(true);
    Label4->setText(QStringLiteral("Did Not Connect to FreeDB!"));
    poll.resetTicks();
    placeholderTitles();
}

void Quarip::cFreeDB1_CDDBID(const QString& sID)
{
    lblID = sID;
}

void Quarip::cFreeDB1_State(const QString& State)
{
    Label4->setText(State);
}

// An answer that comes once a rip has started, after the poll gave up on it, leaves the names the
// rip writes in the boxes.
void Quarip::cFreeDB1_Album(const QString& AlbumName)
{
    if (!ripping)
        Text1->setText(AlbumName);
}

void Quarip::cFreeDB1_Artist(const QString& artistname)
{
    if (!ripping)
        Text2->setText(artistname);
}

void Quarip::cFreeDB1_Track(const QString&, int16_t TrackNumber, const QString& TrackName)
{
    List1 << TrackName;
    List2 << QStringLiteral("%1").arg(TrackNumber, 2, 10, QLatin1Char('0'));
    List1Index = 0;
}

void Quarip::cFreeDB1_AllData(const QString& sAllData)
{
    txtAllReceivedData = sAllData;
}

void Quarip::cFreeDB1_Done()
{
    poll.lookupDone();
}

void Quarip::cFreeDB1_Error(int32_t lErrNum, const QString&)
{
    // Every lookup that fails ends with this, whatever step it had reached; other numbers are
    // errors of the control's other calls.
    if (lErrNum == lookupFailedNumber)
        poll.lookupFailed();
}

void Quarip::Timer1_Timer()
{
    setCursor(Qt::WaitCursor);
    switch (poll.tick(!List1.isEmpty(), Label4->text())) {
    case ripping::LookupPoll::Outcome::TitlesArrived:
        stopPoll();
        copyTitles();
        Text12_Change();
        Label4->setText(QStringLiteral("Ready"));
        cmdRip->setEnabled(true);
        break;
    case ripping::LookupPoll::Outcome::NotFound:
        endLookupWithout(QStringLiteral("CD Data not found"));
        break;
    case ripping::LookupPoll::Outcome::NotConnected:
        endLookupWithout(QStringLiteral("Did Not Connect to FreeDB!"));
        break;
    case ripping::LookupPoll::Outcome::Waiting:
        break;
    }
}

void Quarip::stopPoll()
{
    Timer1.stop();
    unsetCursor();
    Command1->setEnabled(!ripping);
}

void Quarip::endLookupWithout(const QString& status)
{
    stopPoll();
    Text12_Change();
    cmdRip->setEnabled(true);
    Label4->setText(status);
    placeholderTitles();
}

void Quarip::placeholderTitles()
{
    for (int i = 1; i <= lvwTracks->topLevelItemCount(); ++i)
        List1 << QStringLiteral("Track %1").arg(i);
    List1Index = 0;
    copyTitles();
}

void Quarip::copyTitles()
{
    if (List1Index < 0)
        return;
    for (; List1Index < List1.size(); ++List1Index) {
        if (QTreeWidgetItem* row = lvwTracks->topLevelItem(List1Index))
            row->setText(TitleColumn, List1.at(List1Index));
        if (List1Index == List1.size() - 1)
            break;
    }
}

void Quarip::cmdCancel_Click()
{
    resumeNext("cancel", [&] { hosted.cFreeDB1->Cancel(); });
}
