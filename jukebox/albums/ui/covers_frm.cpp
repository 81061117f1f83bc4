/*
 * Lays out and runs the cover-art editor. The constructor builds a full-window background image, a
 * browser on the left, and a right-hand column holding the album name, the preview and the
 * buttons. It then wires the buttons and calls Form_Load. The preview Image1 is filled by pasting
 * or by picking a file. Okay hands it to saveAsCover, which finds the album by the ID in Label2 in
 * the main screen's recordset, writes the cover files, reloads the grid slot named by Label4 if
 * that slot still shows the album, and stores the picture in the record. Label2 and Label4 must be
 * written before Okay is pressed.
 */
#include "jukebox/albums/ui/covers_frm.h"

#include "jukebox/albums/cover_art.h"
#include "jukebox/core/module1.h"
#include "jukebox/core/ui/form1.h"
#include "platform/dialogs/dialogs.h"
#include "platform/forms/design.h"
#include "platform/forms/hourglass.h"
#include "platform/shell/shell.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QImageReader>

using forms::placed;

namespace {

// The form's size also sizes the background Image2, so the wallpaper covers the whole window.
constexpr int formWidth = 12000;
constexpr int formHeight = 9000;
// The browser spans x 120 to columnLeft - 120 (120 + 8160 = 8280), which leaves a 120 gap before
// this column.
constexpr int columnLeft = 8400;
constexpr int columnWidth = 3480;

const QString searchTip = QStringLiteral("Click here to search for cover on Google!");

// What the open-file dialog of Browse PC offers.
const QString pictureFilter = QStringLiteral("All image files (*.bmp,*.jpg,*.gif) (*.BMP *.JPG *.gif);;"
                                             "BMP files (*.bmp) (*.BMP);;JPG files (*.jpg) (*.JPG);;"
                                             "GIF files (*.gif) (*.GIF)");

} // namespace

CoversFrm::CoversFrm()
{
    setObjectName(QStringLiteral("CoversFrm"));
    setWindowTitle(QStringLiteral("Cover Art"));
    forms::centreTwips(this, formWidth, formHeight);
    Image2 = placed<forms::Image>(this, "Image2", {0, 0, formWidth, formHeight});
    WebBrowser1 = browser::create(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    forms::setTwips(WebBrowser1, 120, 120, columnLeft - 240, formHeight - 240);

    Label1 = placed<forms::Label>(this, "Label1", {columnLeft, 120, columnWidth, 600});
    Label1->setWordWrap(true);
    Label3 = placed<forms::Label>(this, "Label3", {columnLeft, 780, columnWidth, 300});
    Label3->setText(QStringLiteral("Preview"));
    Image1 = placed<forms::Image>(this, "Image1", {columnLeft + 240, 1140, 3000, 3000});
    Image1->setFrameShape(QFrame::Box);

    // The member is a reference to the form's pointer, so assigning b.button through a const
    // Button& still sets Command1 to Command6.
    struct Button {
        QPushButton*& button;
        const char* name;
        QString caption;
        QString tip;
        QRect at;
    };
    for (const Button& b : {
             Button{Command4, "Command4", QStringLiteral("Paste from Clipboard"),
                    QStringLiteral("Use this button to paste a picture you have just copied"),
                    {columnLeft, 4320, columnWidth, 450}},
             Button{Command5, "Command5", QStringLiteral("Browse PC"), searchTip, {columnLeft, 4890, columnWidth, 450}},
             Button{Command3, "Command3", QStringLiteral("Google"), searchTip, {columnLeft, 5640, columnWidth, 450}},
             Button{Command6, "Command6", QStringLiteral("<< Back"), searchTip, {columnLeft, 6210, columnWidth, 450}},
             Button{Command1, "Command1", QStringLiteral("Okay"), QString(), {columnLeft, 8160, 1680, 600}},
             Button{Command2, "Command2", QStringLiteral("Cancel"), QString(), {columnLeft + 1800, 8160, 1680, 600}},
         }) {
        b.button = placed<QPushButton>(this, b.name, b.at);
        b.button->setText(b.caption);
        b.button->setToolTip(b.tip);
    }
    // Back stays off until the first search turns it on.
    Command6->setEnabled(false);
    connect(Command1, &QPushButton::clicked, this, &CoversFrm::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &CoversFrm::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &CoversFrm::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &CoversFrm::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &CoversFrm::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &CoversFrm::Command6_Click);
    // Runs last, once every control it touches exists.
    Form_Load();
}

void CoversFrm::Form_Load()
{
    WebBrowser1->navigate(QUrl::fromLocalFile(shell::programFolder() + QStringLiteral("/files/copy.htm")));
    // The main screen lends its look; without it the editor keeps its own.
    if (!forms::isLoaded<Form1>())
        return;
    // The editor's colours and wallpaper are copied once, when it loads.
    const Form1& main = forms::instance<Form1>();
    forms::setBackColor(this, forms::backColor(main.albumframe));
    Image2->setPicture(main.Image13->picture());
    forms::setForeColor(Label1, forms::foreColor(main.Label9));
    forms::setForeColor(Label3, forms::foreColor(main.Label9));
}

void CoversFrm::Command1_Click()
{
    // Okay with an empty preview does nothing and leaves the editor open.
    if (Image1->picture().isNull())
        return;
    forms::Hourglass hourglass(this);
    const QString problem = saveAsCover();
    // The busy cursor ends before any message box, so the user is not shown a busy cursor while
    // reading it.
    hourglass.restore();
    if (!problem.isEmpty()) {
        dialogs::msgbox(problem);
        return;
    }
    unload();
}

QString CoversFrm::saveAsCover()
{
    // Folder and name come from the album the editor was opened for: the main screen's current
    // record and the grid's page may have moved on meanwhile.
    Form1& main = forms::instance<Form1>();
    jet::BoundRecordset& records = main.Data1.Recordset();
    // A false return means the lookup itself failed; NoMatch below means it ran but the ID is
    // gone, and each case gets its own message.
    if (!records.FindFirst(QStringLiteral("ID"), Label2))
        return QStringLiteral("The album's record could not be read, so the cover was not saved: ")
            + main.Data1.error().description;
    if (records.NoMatch())
        return QStringLiteral("The album is no longer in the catalogue, so it cannot get this cover.");
    // When central covers are off, the empty text is passed as the folder.
    const QString centralFolder =
        Module1::centralcovers ? shell::programFolder() + QStringLiteral("/files/covers") : QString();
    // BText1 and BText6 are the found record's folder and album name.
    const auto files = albums::coverFilesFor(main.BText1.Text(), main.BText6.Text(), centralFolder);
    if (!files)
        return QStringLiteral("The cover cannot be saved: the album's name \"%1\" cannot be part of a file name. "
                              "Rename the album first.")
            .arg(main.BText6.Text());
    // The files are written before the record changes, so a failed write leaves the record as it
    // was.
    if (const QString failure = albums::saveCover(Image1->picture().toImage(), *files); !failure.isEmpty())
        return QStringLiteral("The cover could not be saved, so the album keeps the cover it had: ") + failure;

    // The grid is reloaded only if Label4 is a number in range and that slot still holds this ID.
    // For example, Label4 "3" after paging, with slot 3 now showing another ID, reloads nothing;
    // an empty Label4 makes numbered false.
    bool numbered = false;
    const int slot = Label4.toInt(&numbered);
    if (numbered && slot >= 0 && slot < main.gridSlotCount() && main.Label5[size_t(slot)]->text() == Label2)
        main.Image1[size_t(slot)]->loadPicture(files->albumFile);

    // The old value is restored on failure, so a later move of the record does not store the new
    // path after all.
    const QString before = main.bText9.Text();
    main.bText9.setText(files->picture);
    if (!main.Data1.UpdateRecord()) {
        main.bText9.setText(before);
        return QStringLiteral("The cover was saved in the album's folder, but the album's record could not be "
                              "changed to show it: ")
            + main.Data1.error().description;
    }
    records.MoveLast();
    return {};
}

void CoversFrm::Command2_Click()
{
    unload();
}

void CoversFrm::Command3_Click()
{
    // After a search the browser has a page to go back to.
    Command6->setEnabled(true);
    // The search uses the host from the settings and the album name shown in Label1.
    WebBrowser1->navigate(albums::imageSearchAddress(Module1::readsetting(settingkeys::ImageSearchHost), Label1->text()));
}

void CoversFrm::Command4_Click()
{
    // Without a picture on the clipboard the preview ends empty.
    Image1->setPicture(QPixmap::fromImage(QGuiApplication::clipboard()->image()));
}

void CoversFrm::Command5_Click()
{
    // Cancelling the dialog empties the preview rather than keeping the earlier picture.
    const QString file = dialogs::openFile(QString(), QString(), pictureFilter);
    if (file.isEmpty()) {
        Image1->clearPicture();
        return;
    }
    // A file that is no picture leaves the preview as it was.
    Image1->loadPicture(file);
}

void CoversFrm::Command6_Click()
{
    // When goBack reports false, Back is turned off; the next search turns it on again.
    if (!WebBrowser1->goBack())
        Command6->setEnabled(false);
}

void CoversFrm::closeEvent(QCloseEvent* event)
{
    // Closing the window takes the same unload path as Cancel.
    event->accept();
    unload();
}

void CoversFrm::showEvent(QShowEvent* event)
{
    forms::Form::showEvent(event);
    // Without the web engine the image search leaves for the desktop's browser: the user hears
    // why once, in a box over the editor, queued so that the editor is up first.
    QMetaObject::invokeMethod(
        this,
        [] {
            if (const QString refusal = browser::untoldEngineRefusal(); !refusal.isEmpty())
                dialogs::msgbox(refusal);
        },
        Qt::QueuedConnection);
}
