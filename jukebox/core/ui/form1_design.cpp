// The main screen's design: every control and menu as the screen starts out, before
// the start-up lays it out from the screen size.
#include "jukebox/core/ui/form1.h"

#include "assets/artwork/artwork.h"
#include "platform/forms/design.h"
#include "platform/forms/twips.h"
#include "platform/media/ui/player_widget.h"

#include <QPixmap>

using forms::child;
using forms::item;
using forms::setTwips;

namespace {

// Design geometry of the right-hand panel and the button bar, in twips.
constexpr int panelWidth = 4215;
constexpr int playerWidth = 4095;
constexpr int playerHeight = 915;
constexpr int buttonBarHeight = 1100;
constexpr int skinButtonWidth = 1200;
constexpr int skinButtonHeight = 900;

// Creates a menu parented to the given widget, so Qt deletes it with that widget. The object name
// matches the design's other controls. Creating it does not add it to a parent menu; the sub-menus
// below still need addMenu.
QMenu* menu(QWidget* parent, const char* name, const QString& caption)
{
    auto* m = new QMenu(caption, parent);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

} // namespace

// The window has no frame. Every control and menu is made in createDesign before the later set-up
// steps run.
Form1::Form1()
    : forms::Form(nullptr, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Brisela"));
    forms::setMainScreen(this);
    // Lets the window receive mouse-move events with no button held, as the frame and the button
    // bar also do.
    setMouseTracking(true);
    createDesign();
    setUpPlayer();
    wireLists(); // genres, playlists, track listing
    wireSettings();
    setUpModes(); // the track list, the queue and the mode switches
    wireCollections();
    wireSearch();
}

void Form1::createDesign()
{
    forms::setBackColor(this, Qt::black);
    // Must come first: it creates albumframe and RtFrame, which are the parents of the player area
    // and of grid slot zero made next.
    createPanels();
    createButtonBar();
    createPlayerArea();
    createGridSlotZero();
    createMenus();
    wireNavigation();
    wireReports();
    wireAlbumCreation();
    wireRipping();
    wireAlbumPopup();
    // Ticks every 500 ms once started. showPlayerInterface starts it only when the drawn player
    // box is shown and stops it when the player widget is shown instead.
    Timer2.setInterval(500);
}

void Form1::createPanels()
{
    albumframe = child<QFrame>(this, "albumframe");
    // Measured in twips. The frame starts 120 in from the top left, and Image13 fills all 9120 by
    // 8000 of it to carry the first wallpaper.
    setTwips(albumframe, 120, 120, 9120, 8000);
    albumframe->setMouseTracking(true);
    Image13 = child<forms::Image>(albumframe, "Image13");
    setTwips(Image13, 0, 0, 9120, 8000);

    Label6 = child<forms::Label>(albumframe, "Label6");
    setTwips(Label6, 0, 0, 9120, 300);
    letterbar = child<QFrame>(albumframe, "letterbar");
    setTwips(letterbar, 0, 0, 10530, 400);
    // Starts hidden. Moving the mouse over any cover hides it again (wireSlot).
    letterbar->hide();
    auto* a = child<forms::Label>(letterbar, "Charlabel");
    a->setText(QStringLiteral("A"));
    a->setAlignment(Qt::AlignCenter);
    // Charlabel begins with only the "A" cell, 390 twips wide. Label7's "#" cell sits at 10140 =
    // 10530 - 390, flush with the bar's right end.
    setTwips(a, 0, 0, 390, 400);
    Charlabel.push_back(a);
    Label7 = child<forms::Label>(letterbar, "Label7");
    Label7->setText(QStringLiteral("#"));
    Label7->setAlignment(Qt::AlignCenter);
    setTwips(Label7, 10140, 0, 390, 400);

    RtFrame = child<QFrame>(this, "RtFrame");
    // Left 9640 = 120 + 9120 + 400, so the panel starts 400 twips to the right of the cover area.
    setTwips(RtFrame, 9640, 120, panelWidth, 9000);
    Image16 = child<forms::Image>(RtFrame, "Image16");
    setTwips(Image16, 0, 910, playerWidth, 3500);
    Image2 = child<forms::Image>(RtFrame, "Image2");
    setTwips(Image2, 560, 1160, 3000, 3000);
    Label9 = child<forms::Label>(RtFrame, "Label9");
    Label9->setWordWrap(true);
    // Width is the track list's width less 150. applyDisplaySettings sets this again from List1's
    // actual width, and sets List1's top back to 5045.
    setTwips(Label9, 50, 4500, playerWidth - 150, 450);
    List1 = child<forms::ListBox>(RtFrame, "List1");
    setTwips(List1, 0, 5045, playerWidth, 3900);

    List2 = child<forms::ListBox>(this, "List2");
    List2->setToolTip(QStringLiteral("Jukebox playlist area"));
    // The queue keeps a list box's own colours, not the screen's black.
    forms::setBackColor(List2, Qt::white);
    forms::setForeColor(List2, Qt::black);
    List2->hide();
    Image15 = child<forms::Image>(this, "Image15");
    Image15->setToolTip(QStringLiteral("Click here to skip the current track"));
    Image15->hide();

    createCollectionsPanel(); // over the open album's cover and the track list

    Picture1 = child<forms::Image>(this, "Picture1"); // its picture is drawn by the first start, which shows it
    setTwips(Picture1, 0, 600, 10575, 8205);
    Picture1->hide();
    connect(Picture1, &forms::Label::clicked, this, &Form1::Picture1_Click);

    // Image20 is the cover showCurrentAlbum shows until an album's own cover loads. Imagebank1
    // goes into Image16 when the player widget is chosen.
    Image20 = QPixmap::fromImage(artwork::noCover(300));
    Imagebank1 = QPixmap::fromImage(artwork::idle(300));
}

void Form1::createButtonBar()
{
    Picture2 = child<QFrame>(this, "Picture2");
    setTwips(Picture2, 120, 8260, 9120, buttonBarHeight);
    Picture2->setMouseTracking(true);
    Image19 = child<forms::Image>(Picture2, "Image19");
    Image19->setToolTip(QStringLiteral("Click here to Search..."));
    setTwips(Image19, 0, 0, 9120, buttonBarHeight);

    // Holds references to the Form1 members, so assigning p.up and p.down in the loop fills those
    // members.
    struct Pair {
        forms::Image*& up;
        forms::Image*& down;
        const char* upName;
        const char* downName;
        int left;
    };
    // Centres the buttons vertically: (1100 - 900) / 2 = 100 twips from the top.
    const int top = (buttonBarHeight - skinButtonHeight) / 2;
    // Left edges 100, 1400 and 2700 step by 1300, which is a 1200-wide button plus a 100 gap. 9120
    // - 2600 = 6520 and 9120 - 1300 = 7820 leave the same 100 gap at the bar's right end (7820 +
    // 1200 = 9020).
    for (const Pair& p : {Pair{Image7, Image8, "Image7", "Image8", 100},
                          Pair{Image9, Image10, "Image9", "Image10", 1400},
                          Pair{Image11, Image12, "Image11", "Image12", 2700},
                          Pair{Image5, Image6, "Image5", "Image6", 9120 - 2600},
                          Pair{Image3, Image4, "Image3", "Image4", 9120 - 1300}}) {
        p.up = child<forms::Image>(Picture2, p.upName);
        p.down = child<forms::Image>(Picture2, p.downName);
        setTwips(p.up, p.left, top, skinButtonWidth, skinButtonHeight);
        setTwips(p.down, p.left, top, skinButtonWidth, skinButtonHeight);
        // Each pair shares one rectangle; only the up picture shows at the start. loadButtonSet
        // may replace both pictures from the chosen skin.
        p.down->hide();
    }
    const QString letterHint = QStringLiteral("Hover mouse at top of screen to jump to a letter..");
    // Only Image4 and Image6 carry this hint.
    Image4->setToolTip(letterHint);
    Image6->setToolTip(letterHint);
}

void Form1::createPlayerArea()
{
    // Shares the rectangle 0, 0, 4095 by 915 with PlayerBox. showPlayerInterface shows exactly one
    // of the two and hides the other.
    media1Interface = new media::PlayerWidget(media1, RtFrame);
    media1Interface->setObjectName(QStringLiteral("media1"));
    setTwips(media1Interface, 0, 0, playerWidth, playerHeight);
    PlayerBox = child<QFrame>(RtFrame, "PlayerBox");
    setTwips(PlayerBox, 0, 0, playerWidth, playerHeight);
    Image18 = child<forms::Image>(PlayerBox, "Image18");
    Image18->setPicture(QPixmap::fromImage(artwork::playerPanel()));
    setTwips(Image18, -15, 0, 4110, 930);
    Shape3 = child<forms::Shape>(PlayerBox, "Shape3");
    setTwips(Shape3, 180, 300, 3705, 495);
    Slider1 = child<Slider>(PlayerBox, "Slider1");
    Slider1->readProperties(PropertyBag(QVariantMap{{"Min", 0}, {"Max", 100}, {"Value", 0}}));
    setTwips(Slider1, 0, 0, playerWidth, 300);
    Fader1 = child<Fader>(PlayerBox, "Fader1");
    Fader1->readProperties(PropertyBag(QVariantMap{{"Style", 1}, {"HalfMark", true}, {"BackColor", 0}, {"TickMarkCnt", 10}}));
    setTwips(Fader1, 1950, 390, 1830, 330);

    struct Button {
        QToolButton*& button;
        const char* name;
        const char* tip;
        artwork::Transport symbol;
        int left;
    };
    // Left edges 270, 660, 1050 and 1440 step by 390, which is a 375-wide button plus 15 twips.
    for (const Button& b : {Button{command7, "command7", "Play", artwork::Transport::Play, 270},
                            Button{Command6, "Command6", "Pause", artwork::Transport::Pause, 660},
                            Button{Command4, "Command4", "Stop", artwork::Transport::Stop, 1050},
                            Button{Command5, "Command5", "Skip", artwork::Transport::Skip, 1440}}) {
        b.button = child<QToolButton>(PlayerBox, b.name);
        b.button->setToolTip(QString::fromLatin1(b.tip));
        b.button->setIcon(QPixmap::fromImage(artwork::transportGlyph(b.symbol)));
        b.button->setAutoRaise(true);
        setTwips(b.button, b.left, 390, 375, 315);
    }
}

void Form1::createGridSlotZero()
{
    // createSlot gives each new shadow this shape's palette, so the black set here spreads to
    // every slot.
    Shape2.push_back(child<forms::Shape>(albumframe, "Shape2"));
    forms::setBackColor(Shape2[0], Qt::black);
    Shape2[0]->hide(); // the first build shows it with its cover
    // Slot 0 is the pattern for the grid. createSlot skips any index below Image1's size and
    // copies this slot's label font, palette, alignment, wrapping and enabled state.
    Image1.push_back(child<forms::Image>(albumframe, "Image1"));
    Label1.push_back(child<forms::Label>(albumframe, "Label1"));
    Label1[0]->setWordWrap(true);
    Label1[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Holds the album's ID. Image1_MouseDown and albumselect look up the album's record by this
    // text, and it is never shown: placeSlot hides it too.
    Label5.push_back(child<forms::Label>(albumframe, "Label5"));
    Label5[0]->hide();
    lblgenre.push_back(child<forms::Label>(albumframe, "lblgenre"));
    lblgenre[0]->setAlignment(Qt::AlignCenter);
    lblgenre[0]->setAutoFillBackground(true);
    lblgenre[0]->setText(QStringLiteral("---"));
    lblgenre[0]->hide(); // each build shows it as [Genres] Show Genres says
    // Connects slot 0's hover, click and drop handlers the same way createSlot does for each later
    // slot.
    wireSlot(0);
}

void Form1::createMenus()
{
    // Has no caption because it is only ever a popup: Image1_MouseDown opens it at the cursor on a
    // right-click on a cover.
    mnurt = menu(this, "mnurt", QString());
    mnuplsh = item(mnurt, "mnuplsh", QStringLiteral("Play this album shuffled"));
    mnulist = item(mnurt, "mnulist", QStringLiteral("List Songs"));
    mnufg = menu(mnurt, "mnufg", QStringLiteral("Filter by Genre"));
    mnurt->addMenu(mnufg);
    mnufg1.push_back(item(mnufg, "mnufg1", QStringLiteral("All Albums")));
    mnuart = item(mnurt, "mnuart", QStringLiteral("Get Cover Art"));
    mnugenre = menu(mnurt, "mnugenre", QStringLiteral("Set Genre for Album"));
    mnurt->addMenu(mnugenre);
    mnugenre1.push_back(item(mnugenre, "mnugenre1", QStringLiteral("Rock/Pop")));
    // Image1_MouseDown ticks the item whose data equals the album's genre text. genres() removes
    // the run-time items and adds one per line of genres.txt, keeping this first one.
    mnugenre1[0]->setData(QStringLiteral("Rock/Pop"));
    mnugenre1[0]->setCheckable(true);
    mnuexplore = item(mnurt, "mnuexplore", QStringLiteral("Explore"));
    mnushuff = item(mnurt, "mnushuff", QStringLiteral("Skip this album when in shuffle mode"));
    // Checked on each popup when the album's bText16 field reads "True". A "No" is first rewritten
    // to "True", and any other value becomes "false".
    mnushuff->setCheckable(true);
    mnuaddsongs = item(mnurt, "mnuaddsongs", QStringLiteral("Add songs to this album"));
    mnurename = item(mnurt, "mnurename", QStringLiteral("Rename Album"));
    mnumaindel = item(mnurt, "mnumaindel", QStringLiteral("Delete Album"));

    mnuMode = menu(this, "mnuMode", QStringLiteral("Mode"));
    mnunormal = item(mnuMode, "mnunormal", QStringLiteral("Normal Play"));
    mnurandom = item(mnuMode, "mnurandom", QStringLiteral("Shuffle All"));
    mnujuke = item(mnuMode, "mnujuke", QStringLiteral("Jukebox"));
    mnufaves = item(mnuMode, "mnufaves", QStringLiteral("Favourite Albums"));
    mnugen = menu(mnuMode, "mnugen", QStringLiteral("Genres"));
    mnuMode->addMenu(mnugen);
    mnugensel.push_back(item(mnugen, "mnugensel", QStringLiteral("All Albums")));
    mnupl = menu(mnuMode, "mnupl", QStringLiteral("Playlists"));
    mnuMode->addMenu(mnupl);
    mnuplay2.push_back(item(mnupl, "mnuplay2", QStringLiteral("[Add New]")));
    mnupldel = menu(mnupl, "mnupldel", QStringLiteral("[Delete a Playlist]"));
    mnupl->addMenu(mnupldel);
    mnupldel2.push_back(item(mnupldel, "mnupldel2", QStringLiteral("[Cancel]")));
    mnucoll = item(mnuMode, "mnucoll", QStringLiteral("Collections"));

    mnuoptions = menu(this, "mnuoptions", QStringLiteral("Options"));
    mnufind = item(mnuoptions, "mnufind", QStringLiteral("Search"));
    mnuorg = item(mnuoptions, "mnuorg", QStringLiteral("Add New Album"));
    mnurip = item(mnuoptions, "mnurip", QStringLiteral("Rip CD to Brisela"));
    mnuopt = item(mnuoptions, "mnuopt", QStringLiteral("Settings"));
    mnustats = menu(mnuoptions, "mnustats", QStringLiteral("Statistics"));
    mnuoptions->addMenu(mnustats);
    mnulab = item(mnustats, "mnulab", QStringLiteral("List Albums in Browser"));
    mnutop30 = item(mnustats, "mnutop30", QStringLiteral("Top 30 Albums"));

    mnufaves1 = menu(this, "mnufaves1", QStringLiteral("Favourites"));
    mnuap = menu(mnufaves1, "mnuap", QStringLiteral("Add to Playlist"));
    mnufaves1->addMenu(mnuap);
    mnuplyright.push_back(item(mnuap, "mnuplyright", QStringLiteral("Select a List:")));
    mnulyrics = item(mnufaves1, "mnulyrics", QStringLiteral("Check web for Lyrics"));
    // Starts hidden; no code here shows it.
    mnulyrics->setVisible(false);
    mnucancel = item(mnufaves1, "mnucancel", QStringLiteral("Cancel"));

    men1 = menu(this, "men1", QStringLiteral("menu1"));
    mnutop = item(men1, "mnutop", QStringLiteral("Move to top of list"));
    playdel = item(men1, "playdel", QStringLiteral("Delete from Playlist"));
    mnuqlyrics = item(men1, "mnuqlyrics", QStringLiteral("Check web for Lyrics"));

    mnufd = menu(this, "mnufd", QStringLiteral("FaveDelete"));
    mnufd2 = item(mnufd, "mnufd2", QStringLiteral("Delete this Track"));
    // Caption-less like mnurt, since it is used only as a popup.
    mnucolledit = menu(this, "mnucolledit", QString());
    mnurtr = item(mnucolledit, "mnurtr", QStringLiteral("Remove This Album"));
}
