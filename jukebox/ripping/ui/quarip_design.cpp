// The ripping screen's design and its colours.
#include "jukebox/ripping/ui/quarip.h"

#include "jukebox/core/module1.h"
#include "jukebox/ripping/encoder_lists.h"
#include "platform/convert/convert.h"
#include "platform/forms/design.h"
#include "platform/forms/resume_next.h"
#include "platform/forms/twips.h"
#include "platform/screen/screen.h"

#include <QHeaderView>

using forms::placed;

namespace {

// Width and height of the screen in twips, the unit of every rectangle below; createDesign centres
// the screen at this size.
constexpr int formWidth = 10005;
constexpr int formHeight = 8415;

// Shorthands for placing a label or push button that carries text, alongside the name and
// rectangle that placed takes.
constexpr auto& label = forms::placedWithText<forms::Label>;
constexpr auto& button = forms::placedWithText<QPushButton>;

// Places a combo box and fills it with the given entries; boxes made with none, such as the drive
// list and the WMA codec and format lists, stay empty until other code fills them.
QComboBox* list(QWidget* parent, const char* name, const QRect& at, const QStringList& entries = {})
{
    auto* c = placed<QComboBox>(parent, name, at);
    c->addItems(entries);
    return c;
}

} // namespace

// Every control is a child of the screen or of one of its frames, and the four groups are built
// top to bottom in screen order.
void Quarip::createDesign()
{
    setWindowTitle(QStringLiteral("Brisela JukeBox Ripper"));
    forms::centreTwips(this, formWidth, formHeight);
    createTrackControls();
    createAlbumControls();
    createEncoderControls();
    createStatusControls();
}

void Quarip::createTrackControls()
{
    cboDevices = list(this, "cboDevices", {120, 120, 4800, 315});
    Command1 = button(this, "Command1", QStringLiteral("Refresh"), {5040, 90, 1200, 375});
    Command2 = button(this, "Command2", QStringLiteral("Uncheck All"), {6330, 90, 1320, 375});
    cmdOpenCD = button(this, "cmdOpenCD", QStringLiteral("Open Tray"), {7740, 90, 1080, 375});
    cmdCloseCD = button(this, "cmdCloseCD", QStringLiteral("Close Tray"), {8880, 90, 1005, 375});

    lvwTracks = placed<QTreeWidget>(this, "lvwTracks", {120, 600, 9765, 3600});
    lvwTracks->setHeaderLabels(
        {QStringLiteral("Track"), QStringLiteral("Title"), QStringLiteral("Length"), QStringLiteral("Type"), QStringLiteral("State")});
    lvwTracks->setRootIsDecorated(false);
    // Widths are given in twips and converted to pixels; the State column gets no width, so as the
    // last section it takes what the header leaves.
    lvwTracks->setColumnWidth(TrackColumn, screen::toPixels(900));
    lvwTracks->setColumnWidth(TitleColumn, screen::toPixels(4800));
    lvwTracks->setColumnWidth(LengthColumn, screen::toPixels(1200));
    lvwTracks->setColumnWidth(TypeColumn, screen::toPixels(1100));
}

void Quarip::createAlbumControls()
{
    lblArtist = label(this, "lblArtist", QStringLiteral("Artist:"), {120, 4350, 900, 285});
    Text2 = placed<QLineEdit>(this, "Text2", {1080, 4320, 3600, 315});
    lblAlbum = label(this, "lblAlbum", QStringLiteral("Album:"), {4800, 4350, 900, 285});
    Text1 = placed<QLineEdit>(this, "Text1", {5760, 4320, 4125, 315});
    Label6 = label(this, "Label6", QStringLiteral("Year:"), {120, 4790, 900, 285});
    txtyear = placed<QLineEdit>(this, "txtyear", {1080, 4760, 900, 315});
    Combo2 = list(this, "Combo2", {2100, 4760, 2580, 315});
    // Editable so a genre not in the list can be typed in.
    Combo2->setEditable(true);
    Combo1 = list(this, "Combo1", {4800, 4760, 3000, 315});
    Label2 = label(this, "Label2", QStringLiteral("Save in:"), {120, 5230, 900, 285});
    // Plain text so a folder path is shown literally rather than read as rich text.
    txtdest = label(this, "txtdest", QString(), {1080, 5230, 8160, 285});
    txtdest->setTextFormat(Qt::PlainText);
    Command4 = button(this, "Command4", QStringLiteral("..."), {9360, 5190, 525, 345});
}

void Quarip::createEncoderControls()
{
    Label1 = label(this, "Label1", QStringLiteral("Rip To:"), {120, 5700, 900, 285});
    cboConvertTo = list(this, "cboConvertTo", {1080, 5670, 1200, 315});

    froToMP3 = placed<QFrame>(this, "froToMP3", {2400, 5610, 7485, 960});
    lblMP3Bit = label(froToMP3, "lblMP3Bit", QStringLiteral("Bitrate:"), {120, 90, 900, 285});
    cboMP3Bit = list(froToMP3, "cboMP3Bit", {1020, 60, 1000, 315}, ripping::Mp3Bitrates);
    // The check box has no text of its own; Label5 beside it carries the caption.
    chkMP3VBR = placed<QCheckBox>(froToMP3, "chkMP3VBR", {2160, 60, 300, 315});
    Label5 = label(froToMP3, "Label5", QStringLiteral("VBR"), {2460, 90, 600, 285});
    lblMP3VBRMaxBit = label(froToMP3, "lblMP3VBRMaxBit", QStringLiteral("Max VBR:"), {3120, 90, 1000, 285});
    // The maximum VBR bitrate is picked from the same list as the fixed bitrate.
    cboMP3VBRBit = list(froToMP3, "cboMP3VBRBit", {4140, 60, 1000, 315}, ripping::Mp3Bitrates);
    lblMP3VBRQ = label(froToMP3, "lblMP3VBRQ", QStringLiteral("VBR:"), {120, 540, 900, 285});
    cboQualityMP3 = list(froToMP3, "cboQualityMP3", {1020, 510, 2200, 315}, ripping::Mp3Qualities);

    // Placed at exactly the MP3 frame's rectangle, so the two frames overlap and, being made
    // later, this one stacks above it.
    froToWMA = placed<QFrame>(this, "froToWMA", {2400, 5610, 7485, 960});
    lblWMACodec = label(froToWMA, "lblWMACodec", QStringLiteral("Codec:"), {120, 90, 900, 285});
    cboWMACodecs = list(froToWMA, "cboWMACodecs", {1020, 60, 6300, 315});
    lblWMAFormat = label(froToWMA, "lblWMAFormat", QStringLiteral("Format:"), {120, 540, 900, 285});
    cboWMAFormat = list(froToWMA, "cboWMAFormat", {1020, 510, 6300, 315});
}

void Quarip::createStatusControls()
{
    PicStatus = placed<QFrame>(this, "PicStatus", {120, 6690, 9765, 780});
    Label7 = label(PicStatus, "Label7", QStringLiteral("Progress:"), {60, 60, 960, 285});
    // Coordinates here are relative to PicStatus, not to the screen.
    progc = placed<Slider>(PicStatus, "progc", {1080, 60, 8580, 300});
    prgtotal = placed<Slider>(PicStatus, "prgtotal", {1080, 420, 8580, 300});
    // Both bars start at 0 of 100; prgtotal's maximum is later set to the number of tracks to rip
    // when Rip is pressed.
    for (Slider* bar : {progc, prgtotal}) {
        bar->setMin(0);
        bar->setMax(100);
        bar->setValue(0);
    }
    // Plain text because the status line also shows whatever state text the CD-information control
    // reports.
    Label4 = label(this, "Label4", ripping::CheckingStatus, {120, 7650, 5400, 315});
    Label4->setTextFormat(Qt::PlainText);
    cmdRip = button(this, "cmdRip", QStringLiteral("Rip !"), {5640, 7560, 1300, 495});
    // Rip stays closed until the lookup ends, succeeds or fails to connect, so no rip starts
    // before the rows have their titles.
    cmdRip->setEnabled(false);
    cmdStop = button(this, "cmdStop", QStringLiteral("Stop"), {7050, 7560, 1300, 495});
    cmdCancel = button(this, "cmdCancel", QStringLiteral("Cancel"), {8460, 7560, 1425, 495});

    // Two seconds between lookup polls; the timer runs only once identify starts it.
    Timer1.setInterval(2000);
}

void Quarip::Form_Activate()
{
    // Each colour is parsed from its setting text and is empty when the text cannot be read;
    // value() on an empty one throws std::bad_optional_access.
    const std::optional<QColor> back = convert::colourFromText(Module1::backcolour);
    const std::optional<QColor> text = convert::colourFromText(Module1::textcolour);
    const std::optional<QColor> table = convert::colourFromText(Module1::tablecolour);
    // The screen's own background takes the table colour, while the boxes and labels below take
    // the back colour.
    forms::resumeNext("screen", [&] { forms::setBackColor(this, table.value()); });
    forms::resumeNext("progress", [&] {
        for (Slider* bar : {progc, prgtotal}) {
            // The slider takes colours as numbers, so each one is converted; the table colour is
            // its background and the back and text colours its two fore colours.
            bar->setBackColor(convert::numberFromColour(table.value()));
            bar->setForeColor(convert::numberFromColour(back.value()));
            bar->setForeColor2(convert::numberFromColour(text.value()));
        }
    });
    forms::resumeNext("boxes", [&] {
        for (QWidget* w : std::initializer_list<QWidget*>{cboDevices, Combo1, Combo2, cboWMACodecs, cboWMAFormat,
                                                          cboMP3Bit, cboMP3VBRBit, cboQualityMP3, cboConvertTo, Text1,
                                                          Text2, txtyear, lvwTracks, Label2, txtdest, Label4, Label6,
                                                          Label7, lblArtist, lblAlbum}) {
            forms::setBackColor(w, back.value());
            forms::setForeColor(w, text.value());
        }
    });
    forms::resumeNext("labels", [&] {
        for (QWidget* w : std::initializer_list<QWidget*>{lblWMACodec, lblWMAFormat, Label5, lblMP3Bit, lblMP3VBRMaxBit,
                                                          lblMP3VBRQ, Label1})
            forms::setForeColor(w, text.value());
    });
    // These get only a background; their text colour is left unchanged.
    forms::resumeNext("panels and buttons", [&] {
        for (QWidget* w : std::initializer_list<QWidget*>{chkMP3VBR, froToMP3, froToWMA, PicStatus, Command2, cmdCancel,
                                                          cmdCloseCD, cmdOpenCD, cmdRip, cmdStop, Command1, Command4})
            forms::setBackColor(w, back.value());
    });
}
