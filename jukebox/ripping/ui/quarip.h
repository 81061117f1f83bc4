#pragma once
// The ripping screen: rips an audio CD into a new album of the catalogue. It hosts the
// CD-information control, which gives the disc id and looks the titles up on a CDDB server, and the
// ripping control, which reads the drive and writes the tracks; both are made by their ProgIDs.
// Without either the screen cannot be loaded.

#include "cdinfo/control/cfreedb_interface.h"
#include "controls/slider.h"
#include "jukebox/ripping/folder_lock.h"
#include "jukebox/ripping/lookup_poll.h"
#include "jukebox/ripping/rip_names.h"
#include "platform/forms/controls.h"
#include "platform/forms/forms.h"
#include "ripmate/cripmate_interface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <memory>
#include <optional>

class Form1;

class Quarip : public forms::Form {
    Q_OBJECT
public:
    // The two hosted controls, made before the screen: a screen is never built without them.
    struct HostedControls {
        activex::ControlPtr<tolvane::ICFreeDB> cFreeDB1;
        activex::ControlPtr<ripmate::ICRipmate> cRipmate1;
    };
    // Both controls, or nothing and the reason in *error.
    static std::optional<HostedControls> hostControls(QString* error);

    // Loads the screen owned by the main screen: everything up to the start of the lookup runs here.
    Quarip(Form1& owner, HostedControls controls);
    ~Quarip() override;

    // The track list's columns.
    enum Column { TrackColumn, TitleColumn, LengthColumn, TypeColumn, StateColumn };

    // ---- design controls ----
    QComboBox* cboDevices;
    QTreeWidget* lvwTracks;
    QPushButton* Command1; // Refresh
    QPushButton* Command2; // Uncheck All
    QPushButton* cmdOpenCD;
    QPushButton* cmdCloseCD;
    forms::Label* lblArtist;
    QLineEdit* Text2;      // artist
    forms::Label* lblAlbum;
    QLineEdit* Text1;      // album title
    forms::Label* Label6;  // "Year:"
    QLineEdit* txtyear;
    QComboBox* Combo2;     // genre
    QComboBox* Combo1;     // album kind
    forms::Label* Label2;  // "Save in:"
    forms::Label* txtdest;
    QPushButton* Command4; // "..."
    forms::Label* Label1;  // "Rip To:"
    QComboBox* cboConvertTo;
    QFrame* froToMP3;
    forms::Label* lblMP3Bit;
    QComboBox* cboMP3Bit;
    QCheckBox* chkMP3VBR;
    forms::Label* Label5;  // "VBR"
    forms::Label* lblMP3VBRMaxBit;
    QComboBox* cboMP3VBRBit;
    forms::Label* lblMP3VBRQ;
    QComboBox* cboQualityMP3;
    QFrame* froToWMA;
    forms::Label* lblWMACodec;
    QComboBox* cboWMACodecs;
    forms::Label* lblWMAFormat;
    QComboBox* cboWMAFormat;
    QFrame* PicStatus;
    forms::Label* Label7;  // "Progress:"
    Slider* progc;         // the current track
    Slider* prgtotal;      // the album
    QPushButton* cmdRip;
    QPushButton* cmdStop;
    QPushButton* cmdCancel;
    forms::Label* Label4;  // status line
    QTimer Timer1;         // the lookup poll

    // ---- values the design kept in hidden controls ----
    QString lblID;              // the selected drive's disc id as CDDBID last gave it
    QStringList List1;          // titles received, in track order
    int List1Index = -1;        // its selected entry
    QStringList List2;          // received track numbers, two digits
    QString txtAllReceivedData; // the raw entry

    // ---- state ----
    int32_t currenttrack = 0;
    QString riproot;
    bool discfound = true;
    QString albumfolder;
    ripping::LookupPoll poll;
    // From "Rip !" until the rip is catalogued, stopped or fails.
    bool ripping = false;
    // The names of the rip under way, as they were at "Rip !".
    ripping::RipNames ripNames;

    // ---- procedures ----
    void allinfo();
    void identify();

    // ---- handlers ----
    void cboDevices_Click();
    void Command1_Click();
    void Command2_Click();
    void cmdOpenCD_Click();
    void cmdCloseCD_Click();
    void Command4_Click();
    void cboConvertTo_Click();
    void cboWMACodecs_Click();
    // The artist and album boxes share it: an empty one gets "Unknown Artist" or "Unknown Album",
    // and the destination follows them.
    void Text12_Change();
    void cmdCancel_Click();
    void Timer1_Timer();
    void cmdRip_Click();
    void cmdStop_Click();
    void Form_Activate();

    // Events of the CD-information control.
    void cFreeDB1_Done();
    void cFreeDB1_CDDBID(const QString& sID);
    void cFreeDB1_State(const QString& State);
    void cFreeDB1_Album(const QString& AlbumName);
    void cFreeDB1_Artist(const QString& artistname);
    void cFreeDB1_Track(const QString& artistname, int16_t TrackNumber, const QString& TrackName);
    void cFreeDB1_AllData(const QString& sAllData);
    void cFreeDB1_Error(int32_t lErrNum, const QString& sErrDescription);
    // Events of the ripping control.
    void cRipmate1_RipProgress(int32_t percent);
    void cRipmate1_TrackDone();
    void cRipmate1_RipStopped();
    void cRipmate1_RipError(int32_t number, const QString& description);

protected:
    void Form_Unload() override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class FreeDBEvents;
    class RipmateEvents;

    void createDesign();
    void createTrackControls();
    void createAlbumControls();
    void createEncoderControls();
    void createStatusControls();
    void wireControls();
    void Form_Load();

    void filldevices();
    void fillcodecs();
    void fillformats();
    void hideframes();
    void applyEncoderDefaults();
    // The track rows, read from the selected drive.
    void listTracks();
    void placeholderTitles();
    void copyTitles();
    // A lookup that gave no titles: the poll stops, the defaults and placeholders go in, Rip is open.
    void endLookupWithout(const QString& status);
    void stopPoll();

    // Starts the next checked audio track from currenttrack on, or catalogues the album.
    void RipTracks();
    void ConvertTask(int32_t lCurrentTrack);
    // ".mp3" or ".wma" by the format chosen; none for any other text.
    QString outputExtension() const;
    // The names in the boxes and the checked audio rows now.
    ripping::RipNames takeNames() const;
    // True when none of the files would replace one in the album folder that the user has not
    // agreed to replace, or the user agrees now: another disc of the same names lands in the same
    // folder, and a file may appear there while the rip runs. The question's default keeps them.
    bool replaceAgreed(const QStringList& files);
    // The first track of the rip from the row on, if any.
    const ripping::RipTrack* nextTrackFrom(int row) const;
    // The names, the rows' checks and the encoder are closed to changes while a rip runs.
    void setNamesEditable(bool editable);
    void catalogue();
    // The rip ends without its album: the album folder is let go, and the names and Rip are open again.
    void endRip();
    void setRowState(int row, const QString& state);
    bool isChecked(int row) const;
    // A checked audio track.
    bool isToRip(int row) const;
    int rowsToRip() const;

    Form1& main;
    HostedControls hosted;
    // Held on the album folder for as long as the rip writes into it.
    std::optional<ripping::FolderLock> albumLock;
    // Names of files in the album folder the user agreed to replace.
    QStringList agreedToReplace;
    std::unique_ptr<FreeDBEvents> freeDBEvents;
    std::unique_ptr<RipmateEvents> ripmateEvents;
};
