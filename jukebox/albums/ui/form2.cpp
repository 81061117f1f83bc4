// The album creation screen's design, its opening and closing, and the choice of mode.
#include "jukebox/albums/ui/form2.h"

#include "assets/artwork/artwork.h"
#include "jukebox/albums/album_names.h"
#include "jukebox/albums/ui/main_screen.h"
#include "jukebox/core/module1.h"
#include "jukebox/core/ui/form1.h"
#include "jukebox/settings/ui/options.h"
#include "platform/convert/convert.h"
#include "platform/forms/design.h"
#include "platform/forms/twips.h"
#include "platform/shell/shell.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

using forms::placed;

namespace {

// These also size the background Image1 and the choice panel Picture2, which both cover the whole
// window.
constexpr int formWidth = 9600;
constexpr int formHeight = 6600;

// Wrapped and anchored top-left, so text of several lines starts at the label's top edge.
forms::Label* label(QWidget* parent, const char* name, const QString& text, const QRect& at)
{
    auto* l = forms::placedWithText<forms::Label>(parent, name, text, at);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// Binds a reference to the function placedWithText<QPushButton>, so buttons are made with the same
// call shape as label().
constexpr auto& button = forms::placedWithText<QPushButton>;

} // namespace

Form2::Form2()
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Create a New Album"));
    forms::centreTwips(this, formWidth, formHeight);
    Image1 = placed<forms::Image>(this, "Image1", {0, 0, formWidth, formHeight});
    createTrackPanel();
    createChoicePanel();
    wireControls();
    // Runs after creation and wiring, since it recolours and fills controls made above.
    Form_Load();
}

void Form2::createTrackPanel()
{
    // Shown in locate mode, where the track list's panel is hidden.
    Label1 = label(this, "Label1", QString(), {240, 240, 4560, 1500});
    forms::setForeColor(Label1, Qt::white);
    Picture1 = placed<QFrame>(this, "Picture1", {240, 240, 4560, 5880});
    List1 = placed<TrackDropList>(Picture1, "List1", {60, 60, 4440, 5760});

    // Label7 shares its area with Label2, Label3, Label4 and the name boxes; each mode hides one
    // group or the other.
    Label7 = label(this, "Label7",
                   QStringLiteral("Advice: Now click on \"Locate New Album\" and browse to where the album resides on "
                                  "your hard disk.  Once you have located it, you will be given the chance to rename "
                                  "it should you wish to.  You cannot use a nane that is the same as one that Brisela "
                                  "is already using.  Finally you should click on \"Add to database\"."),
                   {5040, 240, 4320, 2700});
    Label2 = label(this, "Label2", QStringLiteral("Enter a name for the new album:"), {5040, 240, 4320, 300});
    // The 24 spaces push "Album Name" over Text2; wrapping is turned off below so the spacing
    // holds on one line.
    Label4 = label(this, "Label4", QStringLiteral(" Artist Name,") + QString(24, QLatin1Char(' ')) + QStringLiteral("Album Name"),
                   {5040, 600, 4320, 255});
    Label4->setWordWrap(false);
    Text3 = placed<QLineEdit>(this, "Text3", {5040, 900, 2100, 360});
    Text2 = placed<QLineEdit>(this, "Text2", {7260, 900, 2100, 360});
    Label3 = label(this, "Label3",
                   QStringLiteral("HINT: Drop mp3, ogg and wma tracks onto the window to the left to add them to the "
                                  "new album..."),
                   {5040, 1440, 4320, 780});

    Command4 = button(this, "Command4", QStringLiteral("Copy from Folder"), {5040, 3240, 2100, 500});
    Command3 = button(this, "Command3", QStringLiteral("Windows Explorer"), {7260, 3240, 2100, 500});
    Command5 = button(this, "Command5", QStringLiteral("Locate New Album"), {5040, 3900, 4320, 500});
    // Locate stays off until locate mode is chosen in Image3_Click.
    Command5->setEnabled(false);
    Command1 = button(this, "Command1", QStringLiteral("Create this Album"), {5040, 5620, 2100, 500});
    Command2 = button(this, "Command2", QStringLiteral("Cancel"), {7260, 5620, 2100, 500});

    men1 = new QMenu(QStringLiteral("menu1"), this);
    men1->setObjectName(QStringLiteral("men1"));
    mnudel1 = men1->addAction(QStringLiteral("Remove from List"));
    mnudel1->setObjectName(QStringLiteral("mnudel1"));
}

void Form2::createChoicePanel()
{
    // Created after the track panel, so it stacks on top and covers everything until a choice
    // hides it.
    Picture2 = placed<QFrame>(this, "Picture2", {0, 0, formWidth, formHeight});
    Image5 = placed<forms::Image>(Picture2, "Image5", {0, 0, formWidth, formHeight});
    Label5 = label(Picture2, "Label5", QStringLiteral("Please select an option:"), {480, 240, 8640, 400});
    QFont heading = Label5->font();
    heading.setPointSize(14);
    heading.setBold(true);
    Label5->setFont(heading);

    Image4 = placed<forms::Image>(Picture2, "Image4", {480, 840, 4080, 3060});
    Image4->setPicture(QPixmap::fromImage(artwork::albumChoice(artwork::AlbumChoice::Create)));
    Image3 = placed<forms::Image>(Picture2, "Image3", {5040, 840, 4080, 3060});
    Image3->setPicture(QPixmap::fromImage(artwork::albumChoice(artwork::AlbumChoice::Locate)));
    // The hand cursor marks the two pictures as the clickable choices.
    for (forms::Image* choice : {Image4, Image3})
        choice->setCursor(Qt::PointingHandCursor);

    Label9 = label(Picture2, "Label9",
                   QStringLiteral("You can Rip tracks directly from CD via the \"Rip Tracks to Brisela\" button "
                                  "(Settings button)."),
                   {480, 4200, 8640, 600});
    Label6 = label(Picture2, "Label6",
                   QStringLiteral("IMPORTANT:  Don't forget that if you haven't done before,  you can always go to the "
                                  "Settings screen and ask Brisela to scan for music files for you."),
                   {480, 4860, 8640, 900});
    Label8 = label(Picture2, "Label8", QStringLiteral("[Click here]"), {480, 5820, 2000, 300});
}

void Form2::wireControls()
{
    connect(Image4, &forms::Label::clicked, this, &Form2::Image4_Click);
    connect(Image3, &forms::Label::clicked, this, &Form2::Image3_Click);
    connect(List1, &TrackDropList::filesDropped, this, &Form2::List1_OLEDragDrop);
    connect(mnudel1, &QAction::triggered, this, &Form2::mnudel1_Click);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form2::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form2::Command5_Click);
    connect(Label8, &forms::Label::clicked, this, &Form2::Label8_Click);
    // Mouse presses on a list arrive at its viewport, not at the list widget, so the filter goes
    // there.
    List1->viewport()->installEventFilter(this);
    Text2->installEventFilter(this);
}

void Form2::Form_Load()
{
    // The pattern is set even when the main screen is absent, because picking a folder needs it
    // either way.
    File1.setPattern(albums::audioFilePattern);
    // The main screen lends its look; without it the screen keeps its own.
    if (!forms::isLoaded<Form1>())
        return;
    Form1& main = forms::instance<Form1>();
    const QColor back = forms::backColor(main.albumframe);
    // The three backgrounds share the colour of the main screen's album frame.
    for (QWidget* w : std::initializer_list<QWidget*>{Picture1, Picture2, this})
        forms::setBackColor(w, back);
    Image5->setPicture(main.Image13->picture());
    Image1->setPicture(main.Image13->picture());
    // Only a colour text that parses recolours the labels. Label1 keeps the white set at creation,
    // and Label8 is left as it is.
    if (const auto colour = convert::colourFromText(Module1::textcolour))
        for (forms::Label* l : {Label3, Label7, Label2, Label4, Label5, Label6, Label9})
            forms::setForeColor(l, *colour);
}

void Form2::Image4_Click()
{
    // Create mode keeps the track panel and name boxes and hides the choice panel and the locate
    // advice.
    Picture2->hide();
    Label7->hide();
    locatemode = false;
}

void Form2::Image3_Click()
{
    // Hiding Picture1 uncovers Label1 underneath it, which shows the located folder.
    for (QWidget* w : std::initializer_list<QWidget*>{Picture1, Label2, Label3, Label4, Text2, Text3, Picture2})
        w->hide();
    List1->setEnabled(false);
    Command3->setEnabled(false);
    Command4->setEnabled(false);
    Command5->setEnabled(true);
    // The same button serves both modes; only its caption changes here.
    Command1->setText(QStringLiteral("Add to Database"));
    locatemode = true;
    Label7->show();
}

void Form2::Command2_Click()
{
    unload();
}

void Form2::Label8_Click()
{
    // The screen unloads before the settings screen opens, so the two are never open together.
    unload();
    forms::showModeless<Options>();
}

void Form2::Command3_Click()
{
    // The user drags tracks from the file manager onto the list.
    shell::openWithDesktopOrSay(shell::programFolder(), QStringLiteral("The program folder could not be opened: %1"));
}

void Form2::Form_Unload()
{
    // Every way out of the screen, Cancel, close or [Click here], goes through unload and ends
    // with the main screen maximised.
    maximiseMainScreen();
}

void Form2::closeEvent(QCloseEvent* event)
{
    event->accept();
    unload();
}

bool Form2::eventFilter(QObject* watched, QEvent* event)
{
    // Left presses go on to the list, so they still select. Right presses are consumed after the
    // handler runs, leaving the selection unchanged.
    if (watched == List1->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        List1_MouseDown(press->button() == Qt::RightButton ? forms::RightButton : forms::LeftButton);
        // A right press opens the popup for the entry already selected and selects nothing.
        return press->button() == Qt::RightButton;
    }
    if (watched == Text2 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The character is inserted by hand, then the handler gets key code 220 or 191. Returning
        // true keeps the line edit from inserting it a second time; for example, typing "\"
        // inserts one backslash and calls Text2_KeyDown(220).
        if (key->key() == Qt::Key_Backslash || key->key() == Qt::Key_Slash) {
            const bool backslash = key->key() == Qt::Key_Backslash;
            Text2->insert(backslash ? QStringLiteral("\\") : QStringLiteral("/"));
            Text2_KeyDown(backslash ? backslashKey : slashKey);
            return true;
        }
    }
    // Every other event, including other keys in Text2, goes to the base filter.
    return forms::Form::eventFilter(watched, event);
}
