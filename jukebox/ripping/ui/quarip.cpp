// The ripping screen's hosted controls, its loading and unloading, the drive and track lists, the
// encoder lists, the destination and the buttons around them.
#include "jukebox/ripping/ui/quarip.h"

#include "jukebox/core/module1.h"
#include "jukebox/core/ui/form1.h"
#include "jukebox/ripping/encoder_lists.h"
#include "jukebox/ripping/rip_names.h"
#include "jukebox/settings/genre_list.h"
#include "jukebox/settings/recent_folders.h"
#include "platform/activex/hosting.h"
#include "platform/dialogs/dialogs.h"
#include "platform/forms/resume_next.h"
#include "platform/shell/shell.h"
#include "platform/textfile/textfile.h"

#include <QCloseEvent>
#include <QSignalBlocker>

using forms::resumeNext;

namespace {

// These defaults go into the name boxes at load, and again whenever a box is left empty.
const QString unknownArtist = QStringLiteral("Unknown Artist");
const QString unknownAlbum = QStringLiteral("Unknown Album");

} // namespace

// The controls' events reach the screen's handlers through these.
class Quarip::FreeDBEvents : public tolvane::ICFreeDBEvents {
public:
    // Forwards each lookup event to the screen's handler of the same name. It holds the screen by
    // reference, so it must not outlive the screen.
    explicit FreeDBEvents(Quarip& screen) : screen(screen) {}
    void Done() override { screen.cFreeDB1_Done(); }
    void Error(int32_t number, const QString& description) override { screen.cFreeDB1_Error(number, description); }
    void State(const QString& text) override { screen.cFreeDB1_State(text); }
    void CDDBID(const QString& id) override { screen.cFreeDB1_CDDBID(id); }
    void Artist(const QString& name) override { screen.cFreeDB1_Artist(name); }
    void Album(const QString& name) override { screen.cFreeDB1_Album(name); }
    void Track(const QString& artist, int16_t number, const QString& title) override
    {
        screen.cFreeDB1_Track(artist, number, title);
    }
    void AllData(const QString& text) override { screen.cFreeDB1_AllData(text); }

private:
    Quarip& screen;
};

class Quarip::RipmateEvents : public ripmate::ICRipmateEvents {
public:
    // Does the same forwarding for the rip control's progress, track end, stop and error events.
    explicit RipmateEvents(Quarip& screen) : screen(screen) {}
    void RipProgress(int32_t percent) override { screen.cRipmate1_RipProgress(percent); }
    void TrackDone() override { screen.cRipmate1_TrackDone(); }
    void RipStopped() override { screen.cRipmate1_RipStopped(); }
    void RipError(int32_t number, const QString& description) override { screen.cRipmate1_RipError(number, description); }

private:
    Quarip& screen;
};

// Creates both controls in turn. On the first failure it writes that control's ProgId and reason
// and returns nothing, so error must point to a string.
std::optional<Quarip::HostedControls> Quarip::hostControls(QString* error)
{
    HostedControls controls;
    QString reason;
    controls.cFreeDB1 = activex::createControl<tolvane::ICFreeDB>(tolvane::CFreeDBProgId, &reason);
    if (!controls.cFreeDB1) {
        *error = QStringLiteral("%1 (%2)").arg(tolvane::CFreeDBProgId, reason);
        return std::nullopt;
    }
    controls.cRipmate1 = activex::createControl<ripmate::ICRipmate>(ripmate::RipmateProgId, &reason);
    // Returning nullopt here drops the local controls, including the one already created.
    if (!controls.cRipmate1) {
        *error = QStringLiteral("%1 (%2)").arg(ripmate::RipmateProgId, reason);
        return std::nullopt;
    }
    return controls;
}

// Order matters here. The design makes the widgets and the wiring connects them, then Advise gives
// each control its sink. Only after that does Form_Load call into the controls, so events raised
// while loading already reach the handlers.
Quarip::Quarip(Form1& owner, HostedControls controls)
    : forms::Form(&owner, Qt::Window)
    , main(owner)
    , hosted(std::move(controls))
    , freeDBEvents(std::make_unique<FreeDBEvents>(*this))
    , ripmateEvents(std::make_unique<RipmateEvents>(*this))
{
    setObjectName(QStringLiteral("Quarip"));
    createDesign();
    wireControls();
    hosted.cFreeDB1->Advise(freeDBEvents.get());
    hosted.cRipmate1->Advise(ripmateEvents.get());
    Form_Load();
}

Quarip::~Quarip()
{
    // Released before their sinks go: from here on neither control calls back.
    hosted.cFreeDB1.reset();
    hosted.cRipmate1.reset();
}

void Quarip::wireControls()
{
    // activated fires only on the user's choice and not on setCurrentIndex, which is why
    // filldevices calls cboDevices_Click itself.
    connect(cboDevices, &QComboBox::activated, this, &Quarip::cboDevices_Click);
    connect(Command1, &QPushButton::clicked, this, &Quarip::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Quarip::Command2_Click);
    connect(cmdOpenCD, &QPushButton::clicked, this, &Quarip::cmdOpenCD_Click);
    connect(cmdCloseCD, &QPushButton::clicked, this, &Quarip::cmdCloseCD_Click);
    connect(Command4, &QPushButton::clicked, this, &Quarip::Command4_Click);
    connect(cboConvertTo, &QComboBox::activated, this, &Quarip::cboConvertTo_Click);
    connect(cboWMACodecs, &QComboBox::activated, this, &Quarip::cboWMACodecs_Click);
    // Both name boxes share one handler, which refills blanks and redraws the destination.
    connect(Text1, &QLineEdit::textChanged, this, &Quarip::Text12_Change);
    connect(Text2, &QLineEdit::textChanged, this, &Quarip::Text12_Change);
    connect(cmdCancel, &QPushButton::clicked, this, &Quarip::cmdCancel_Click);
    connect(&Timer1, &QTimer::timeout, this, &Quarip::Timer1_Timer);
    connect(cmdRip, &QPushButton::clicked, this, &Quarip::cmdRip_Click);
    connect(cmdStop, &QPushButton::clicked, this, &Quarip::cmdStop_Click);
}

void Quarip::Form_Load()
{
    // Init comes before allinfo, whose device fill calls SetDrive on this control.
    hosted.cFreeDB1->Init();
    // discfound starts true, and allinfo clears it only when the rip control reports no disc.
    discfound = true;
    resumeNext("album kinds", [&] {
        Combo1->addItems({QStringLiteral("Standard Album"), QStringLiteral("Multi-artist compilation")});
        Combo1->setCurrentText(QStringLiteral("Standard Album"));
    });
    // The built-in genre comes first and stays selected. A genre file that cannot be read leaves
    // only that genre, and blank lines are skipped.
    resumeNext("genres", [&] {
        Combo2->addItem(genrelist::builtInGenre);
        for (const QString& genre : textfile::readLines(genrelist::filePath()).value_or(QStringList()))
            if (!genre.isEmpty())
                Combo2->addItem(genre);
        Combo2->setCurrentText(genrelist::builtInGenre);
    });
    resumeNext("names", [&] {
        Text2->setText(unknownArtist);
        Text1->setText(unknownAlbum);
    });
    resumeNext("wallpaper", [&] {
        QPalette p = lvwTracks->viewport()->palette();
        p.setBrush(QPalette::Base, QBrush(main.Image13->picture()));
        lvwTracks->viewport()->setPalette(p);
    });
    resumeNext("music folder", [&] {
        // The default handed to readsetting is ripRoot of an empty path, which is Brisela/Music in
        // the shared documents. The stored value then passes through ripRoot again, so a
        // placeholder such as "(Brisela default)" lands there too.
        const QString documents = Module1::specialfolder(shell::SharedDocuments);
        Module1::musicpath = Module1::readsetting(QStringLiteral("Program"), QStringLiteral("Path to Music"),
                                                  ripping::ripRoot(QString(), documents));
        riproot = ripping::ripRoot(Module1::musicpath, documents);
        txtdest->setText(riproot);
    });
    allinfo();
}

void Quarip::allinfo()
{
    // filldevices and listTracks share one try, so a failure while filling the devices skips the
    // track list.
    try {
        filldevices();
        listTracks();
    } catch (const ripmate::RipControlError& error) {
        // Only the no-disc error is reported. Any other control error or standard exception
        // returns quietly, and identify is not run.
        if (error.number != ripmate::NoDisc)
            return;
        dialogs::msgbox(QStringLiteral("There is no CD in the drive."), dialogs::Information);
        discfound = false;
        Label4->setText(QStringLiteral("Ready..."));
        // With no disc, identify still runs, after discfound is cleared and the label reads
        // "Ready...".
        identify();
        return;
    } catch (const std::exception&) {
        return;
    }
    identify();
}

void Quarip::filldevices()
{
    QStringList devices;
    hosted.cRipmate1->GetDevices(devices);
    {
        // Signals are blocked while the box is refilled, so nothing connected to it sees the
        // half-filled list.
        const QSignalBlocker quiet(cboDevices);
        cboDevices->clear();
        cboDevices->addItems(devices);
    }
    // With no drives the box stays empty, cboDevices_Click is not called, and the lookup control
    // is given no drive.
    if (!devices.isEmpty()) {
        cboDevices->setCurrentIndex(0);
        cboDevices_Click();
    }
}

void Quarip::cboDevices_Click()
{
    QString drive = cboDevices->currentText();
    hosted.cFreeDB1->SetDrive(drive);
}

void Quarip::listTracks()
{
    // The box's index is the device number. With an empty box, currentIndex is -1 and is passed as
    // it is.
    if (!hosted.cRipmate1->SelectDevice(int16_t(cboDevices->currentIndex())))
        return;
    if (!hosted.cRipmate1->DiscReady()) {
        // A disc that cannot be read (a cue sheet the image check refuses) says why beside it.
        const QString noAudio = QStringLiteral("No audio tracks found.");
        const QString problem = hosted.cRipmate1->DiscProblem();
        dialogs::msgbox(problem.isEmpty() ? noAudio : noAudio + QStringLiteral("\n\n") + problem);
        return;
    }
    const int32_t tracks = hosted.cRipmate1->TrackCount();
    // Tracks count from 1. Each row shows two digits (track 7 as "07"), is ticked, and reads
    // Ready.
    for (int32_t i = 1; i <= tracks; ++i) {
        auto* row = new QTreeWidgetItem(lvwTracks);
        row->setText(TrackColumn, QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
        row->setText(LengthColumn, hosted.cRipmate1->TrackLength(i));
        row->setText(TypeColumn, hosted.cRipmate1->IsAudioTrack(i) ? QStringLiteral("Audio") : QStringLiteral("Daten"));
        row->setText(StateColumn, QStringLiteral("Ready"));
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(TrackColumn, Qt::Checked);
    }
}

// Fills the encoder boxes and sets the defaults: MP3 at 160 kbit/s, VBR on, quality index 4
// ("middle" in Mp3Qualities), and the preferred WMA codec and format walked to.
void Quarip::applyEncoderDefaults()
{
    resumeNext("formats", [&] {
        const QSignalBlocker quiet(cboConvertTo);
        cboConvertTo->addItems({QStringLiteral("MP3"), QStringLiteral("WMA")});
    });
    resumeNext("codecs", [&] { fillcodecs(); });
    resumeNext("codec", [&] {
        QStringList codecs;
        for (int i = 0; i < cboWMACodecs->count(); ++i)
            codecs << cboWMACodecs->itemText(i);
        // fillcodecs has already selected index 0 and filled its formats. So the formats are
        // refilled only when the walk ends on another codec, which is the last one when the
        // preferred one is absent.
        const int chosen = ripping::walkTo(codecs, ripping::PreferredCodec);
        if (chosen >= 0 && chosen != cboWMACodecs->currentIndex()) {
            const QSignalBlocker quiet(cboWMACodecs);
            cboWMACodecs->setCurrentIndex(chosen);
            fillformats();
        }
    });
    resumeNext("format", [&] {
        QStringList formats;
        for (int i = 0; i < cboWMAFormat->count(); ++i)
            formats << cboWMAFormat->itemText(i);
        const int chosen = ripping::walkTo(formats, ripping::PreferredFormat);
        // -1 means the format box is empty, so it is left alone.
        if (chosen >= 0)
            cboWMAFormat->setCurrentIndex(chosen);
    });
    cboMP3Bit->setCurrentText(QStringLiteral("160"));
    cboQualityMP3->setCurrentIndex(4);
    cboMP3VBRBit->setCurrentText(QStringLiteral("160"));
    chkMP3VBR->setChecked(true);
    // setCurrentText does not emit activated, so the handler is called directly to show the MP3
    // frame.
    cboConvertTo->setCurrentText(QStringLiteral("MP3"));
    cboConvertTo_Click();
}

void Quarip::fillcodecs()
{
    // The box is appended to and not cleared here. Command1_Click clears it before a reload.
    const QStringList codecs = hosted.cRipmate1->WMACodecs();
    {
        const QSignalBlocker quiet(cboWMACodecs);
        cboWMACodecs->addItems(codecs);
        if (cboWMACodecs->count() > 0)
            cboWMACodecs->setCurrentIndex(0);
    }
    // The formats are read for the codec just put at index 0. With no codecs, the format box keeps
    // what it had.
    if (cboWMACodecs->count() > 0)
        fillformats();
}

void Quarip::fillformats()
{
    // The codec's position in the box is the index the control lists formats for, so the box must
    // keep the order WMACodecs gave.
    const QStringList formats = hosted.cRipmate1->WMAFormats(int16_t(cboWMACodecs->currentIndex()));
    const QSignalBlocker quiet(cboWMAFormat);
    cboWMAFormat->clear();
    cboWMAFormat->addItems(formats);
    if (!formats.isEmpty())
        cboWMAFormat->setCurrentIndex(0);
}

void Quarip::cboWMACodecs_Click()
{
    fillformats();
}

void Quarip::hideframes()
{
    froToMP3->hide();
    froToWMA->hide();
}

// Both frames are hidden first. Text other than MP3 or WMA, such as the empty box after
// Command1_Click, leaves both hidden.
void Quarip::cboConvertTo_Click()
{
    hideframes();
    if (cboConvertTo->currentText() == QLatin1String("MP3"))
        froToMP3->show();
    else if (cboConvertTo->currentText() == QLatin1String("WMA"))
        froToWMA->show();
}

void Quarip::Text12_Change()
{
    // Setting a default runs this handler again, which then finds both boxes filled.
    if (Text2->text().isEmpty())
        Text2->setText(unknownArtist);
    if (Text1->text().isEmpty())
        Text1->setText(unknownAlbum);
    // For example, root "/music" with artist "Abba" and album "Gold" shows "/music/Abba - Gold/".
    txtdest->setText(ripping::destinationText(riproot, Text2->text(), Text1->text()));
}

void Quarip::Command4_Click()
{
    // The root from before the dialog is kept so that save can tell whether a different folder was
    // chosen.
    const QString before = riproot;
    const QString folder = dialogs::folder(QStringLiteral("Locate the area to save your music files"), riproot);
    // A cancelled dialog gives empty text and keeps the old root and destination.
    if (!folder.isEmpty()) {
        riproot = ripping::pickedRoot(folder);
        txtdest->setText(ripping::destinationText(riproot, Text2->text(), Text1->text()));
    }
    // A list this account may not write costs a box only when another folder was chosen.
    recentfolders::save(riproot, {}, before);
}

// Reloads the screen. It closes the drive, empties the tracks, the lists, the drive box, the names
// and the encoder boxes, then runs allinfo as at load.
void Quarip::Command1_Click()
{
    resumeNext("close the drive", [&] { hosted.cRipmate1->CloseRipper(); });
    lvwTracks->clear();
    List1.clear();
    List1Index = -1;
    List2.clear();
    {
        const QSignalBlocker quiet(cboDevices);
        cboDevices->clear();
    }
    discfound = true;
    // Clearing each box fires textChanged, so Text12_Change puts the Unknown defaults back into
    // both before allinfo runs.
    Text1->clear();
    Text2->clear();
    // These are blocked so that no handler sees the encoder boxes half emptied. allinfo does not
    // refill them.
    for (QComboBox* box : {cboConvertTo, cboWMACodecs, cboWMAFormat}) {
        const QSignalBlocker quiet(box);
        box->clear();
    }
    allinfo();
}

void Quarip::Command2_Click()
{
    // Unticks every row. listTracks ticks all of them again on a reload.
    for (int i = 0; i < lvwTracks->topLevelItemCount(); ++i)
        lvwTracks->topLevelItem(i)->setCheckState(TrackColumn, Qt::Unchecked);
}

void Quarip::cmdOpenCD_Click()
{
    resumeNext("open the tray", [&] { hosted.cRipmate1->OpenTray(); });
}

void Quarip::cmdCloseCD_Click()
{
    resumeNext("close the tray", [&] { hosted.cRipmate1->CloseTray(); });
}

// Order matters here. The timer stops so no poll runs on a closing screen, and the sinks are
// detached before the drive is closed. The album lock is dropped next, and the lookup control lets
// go of the drives last.
void Quarip::Form_Unload()
{
    Timer1.stop();
    unsetCursor();
    // Whatever is still under way inside either control reports to no one from here on.
    hosted.cFreeDB1->Advise(nullptr);
    hosted.cRipmate1->Advise(nullptr);
    resumeNext("close the drive", [&] { hosted.cRipmate1->CloseRipper(); });
    albumLock.reset();
    resumeNext("let go of the drives", [&] { hosted.cFreeDB1->DeInit(); });
}

void Quarip::closeEvent(QCloseEvent* event)
{
    // Closing is never refused, and unload() is called for the rest.
    event->accept();
    unload();
}

void Quarip::changeEvent(QEvent* event)
{
    // The base handling runs first. Form_Activate runs only when the change made this window
    // active, not when it lost activation.
    forms::Form::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}
