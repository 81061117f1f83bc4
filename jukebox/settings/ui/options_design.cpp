// The settings screen's design: its controls and menus as the screen starts out, before the
// opening fills them from the settings.
#include "jukebox/settings/ui/options.h"

#include "jukebox/settings/button_sets.h"
#include "platform/forms/design.h"
#include "platform/forms/twips.h"
#include "platform/screen/screen.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

using forms::child;
using forms::item;
using forms::setTwips;

namespace {

// Design size of the area below the menu bar, in twips.
constexpr int bodyWidth = 10800;
// With the body 6700 twips high, the "Okay" and "Cancel" buttons (top 6000, height 450) end at
// 6450 and stay inside it.
constexpr int bodyHeight = 6700;

// Makes a forms::Label child of parent with the given object name and text; callers place it
// afterwards with setTwips.
forms::Label* caption(QWidget* parent, const char* name, const QString& text)
{
    auto* label = child<forms::Label>(parent, name);
    label->setText(text);
    return label;
}

// Same as caption for a push button; the handler is connected later by wire or createLayoutItems,
// not here.
QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = child<QPushButton>(parent, name);
    b->setText(text);
    return b;
}

// Each call appends a top-level menu to the bar, so the bar shows the menus in the order
// createMenus creates them.
QMenu* menu(QMenuBar* bar, const char* name, const QString& title)
{
    QMenu* m = bar->addMenu(title);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

// Nests a menu inside parent, after parent's items added so far.
QMenu* submenu(QMenu* parent, const char* name, const QString& title)
{
    QMenu* m = parent->addMenu(title);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

} // namespace

// The order matters: createDesign builds every widget, wire connects the handlers, and only then
// does Form_Load fill the controls. A QAction's setChecked does not emit triggered, so the opening
// does not run the handlers that write settings. Text1's setText does emit textChanged, which
// createDesign has already connected, so the cover sample takes the stored size.
Options::Options()
    : forms::Form(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("Options"));
    setWindowTitle(QStringLiteral("Settings"));
    createDesign();
    wire();
    Form_Load();
    // After the opening, which enables the genre items by the stored "Show Genres".
}

// The menu bar is given to the layout as its menu bar, so it sits above the body. SetFixedSize
// fixes the window at the body's size plus the bar, so the twips layout cannot be stretched.
void Options::createDesign()
{
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    body = child<QWidget>(this, "body");
    // A twip is 1/1440 inch, so the body is designed as 7.5 by about 4.65 inches; screen::toPixels
    // turns that into pixels.
    body->setFixedSize(screen::toPixels(bodyWidth), screen::toPixels(bodyHeight));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    layout->addWidget(body);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // createLayoutItems must come after createMenus, as it inserts into the Display menu before
    // mnubounce and into the bar before mnuhelp. It also connects Text1, which createControls
    // makes.
    createControls();
    createGenreEditor();
    createMenus();
    createLayoutItems();
}

void Options::createControls()
{
    // Picture1 previews the main screen: Image2 fills it (6000 by 4800, the same as the panel) for
    // the wallpaper, and Image1 is the cover sample that Text1_Change resizes. Image1 is created
    // after Image2, so it is drawn on top of it.
    Picture1 = child<QFrame>(body, "Picture1");
    setTwips(Picture1, 240, 240, 6000, 4800);
    forms::setBackColor(Picture1, Qt::black);
    Image2 = child<forms::Image>(Picture1, "Image2");
    setTwips(Image2, 0, 0, 6000, 4800);
    Image1 = child<forms::Image>(Picture1, "Image1");
    setTwips(Image1, 240, 240, 2385, 2250);
    forms::setBackColor(Image1, Qt::darkGray);
    // Label3's font and colour are what saver stores as the list text settings.
    Label3 = caption(Picture1, "Label3", QStringLiteral("Click to change text..."));
    setTwips(Label3, 240, 2600, 5400, 600);
    // The sample shows the text colour as the track list will, even one that clashes.
    Label3->showGivenColour();
    Label1 = caption(Picture1, "Label1", QStringLiteral("Click here to change back image"));
    setTwips(Label1, 240, 4200, 3300, 360);
    Label4 = caption(Picture1, "Label4", QStringLiteral("[Set No image]"));
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTwips(Label4, 3600, 4200, 2160, 360);

    // Text4 holds the wallpaper path. saver stores it and applyToMainScreen loads it, unless it
    // reads "No Picture".
    Text4 = child<QLineEdit>(body, "Text4");
    Text4->setToolTip(QStringLiteral("Wallpaper behind the covers"));
    setTwips(Text4, 240, 5220, 6000, 390);

    lblsize = caption(body, "lblsize", QStringLiteral("Cover size (twips)"));
    setTwips(lblsize, 6600, 300, 2100, 330);
    // Text1 is the cover size and Text2 the gap. saver checks both against their captions before
    // any key is written.
    Text1 = child<QLineEdit>(body, "Text1");
    setTwips(Text1, 8760, 240, 1800, 390);
    lblgap = caption(body, "lblgap", QStringLiteral("Gap between covers"));
    setTwips(lblgap, 6600, 780, 2100, 330);
    Text2 = child<QLineEdit>(body, "Text2");
    setTwips(Text2, 8760, 720, 1800, 390);

    // Picture4's back colour is the panel colour that saver stores and applyToMainScreen spreads
    // over the main screen's frames.
    Picture4 = child<forms::Label>(body, "Picture4");
    setTwips(Picture4, 6600, 1440, 3960, 1500);
    Label2 = caption(Picture4, "Label2", QStringLiteral("Click here to change colour"));
    setTwips(Label2, 120, 240, 3720, 360);
    Label10 = caption(Picture4, "Label10", QStringLiteral("[Reset to Defaults]"));
    setTwips(Label10, 120, 900, 3720, 360);

    Command5 = button(body, "Command5", QStringLiteral("Scan disk"));
    setTwips(Command5, 6600, 5160, 1500, 450);
    Command1 = button(body, "Command1", QStringLiteral("Okay"));
    setTwips(Command1, 7920, 6000, 1260, 450);
    Command2 = button(body, "Command2", QStringLiteral("Cancel"));
    setTwips(Command2, 9300, 6000, 1260, 450);

    // The scan panel holds the music folder box; it leaves "Okay" and "Cancel" in sight.
    Picture2 = child<QFrame>(body, "Picture2");
    // Picture2 starts at 120 and is 10800 - 240 = 10560 twips wide, so it leaves a 120 margin on
    // each side. Its height of 5760 ends at 5880, above the buttons at 6000.
    setTwips(Picture2, 120, 120, bodyWidth - 240, 5760);
    Picture2->setFrameShape(QFrame::StyledPanel);
    Picture2->setAutoFillBackground(true);
    Combo1 = child<QComboBox>(Picture2, "Combo1");
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert); // the list is the history, changed only by "Okay"
    setTwips(Combo1, 240, 480, 6000, 390);
    createScanPanel();
    // It stays hidden until the scan opens it; Form_Load moves it back to 120,120 each time the
    // screen opens.
    Picture2->hide();
}

void Options::createGenreEditor()
{
    // The genre editor covers the same spot as Picture1 (240,240). It stays hidden until
    // mnuedge_Click shows and raises it; Save or Cancel hides it again.
    Picture5 = child<QFrame>(body, "Picture5");
    setTwips(Picture5, 240, 240, 6000, 5400);
    Picture5->setAutoFillBackground(true);
    txtText6 = child<QPlainTextEdit>(Picture5, "txtText6");
    setTwips(txtText6, 120, 120, 5760, 4500);
    cmdCommand4 = button(Picture5, "cmdCommand4", QStringLiteral("Save"));
    setTwips(cmdCommand4, 3240, 4800, 1260, 450);
    Command4 = button(Picture5, "Command4", QStringLiteral("Cancel"));
    setTwips(Command4, 4620, 4800, 1260, 450);
    Picture5->hide();
}

void Options::createMenus()
{
    mnuoptions = menu(menuBar, "mnuoptions", QStringLiteral("Options"));
    mnunest = item(mnuoptions, "mnunest", QStringLiteral("Albums are nested under Artists on Disk"), true);
    mnunest->setEnabled(false); // shows the stored layout; a scan changes it
    mnuautoplay = item(mnuoptions, "mnuautoplay", QStringLiteral("Autoplay albums on click"), true);
    mnscroll = item(mnuoptions, "mnscroll", QStringLiteral("Do not scroll covers after Z back to A"), true);
    mnuedge = item(mnuoptions, "mnuedge", QStringLiteral("Edit Genres"));
    muplarnd = item(mnuoptions, "muplarnd", QStringLiteral("Play a random song if Jukebox list runs out"), true);
    mnulock = item(mnuoptions, "mnulock", QStringLiteral("Don't allow skipping etc in Jukebox Mode"), true);
    mnuasj = item(mnuoptions, "mnuasj", QStringLiteral("Auto-Shuffle songs in Jukebox Mode List"), true);
    mnuap = item(mnuoptions, "mnuap", QStringLiteral("Auto-Shuffle at Startup"), true);
    mnuKB = item(mnuoptions, "mnuKB", QStringLiteral("Use Virtual Keyboard for Searching"), true);
    // Not checkable: it opens an input box instead of carrying a mark.
    mnunf = item(mnuoptions, "mnunf", QStringLiteral("Number of Favourite albums to show"));

    mnudisplay = menu(menuBar, "mnudisplay", QStringLiteral("Display"));
    mnuwinmed = item(mnudisplay, "mnuwinmed", QStringLiteral("Use Windows Media Interface"), true);
    mnubounce = item(mnudisplay, "mnubounce", QStringLiteral("Covers bounce on Mouseover"), true);
    mnuframe = item(mnudisplay, "mnuframe", QStringLiteral("Heavy Frame Borders"), true);
    mnugenres = submenu(mnudisplay, "mnugenres", QStringLiteral("Genres"));
    mnusg = item(mnugenres, "mnusg", QStringLiteral("Show Genres"), true);
    mnglc = item(mnugenres, "mnglc", QStringLiteral("Genre Label Colour"));
    mnugfc = item(mnugenres, "mnugfc", QStringLiteral("Genre Font Colour"));
    mnuwgl = item(mnugenres, "mnuwgl", QStringLiteral("Wide Genre Label"), true);

    mnutheme = menu(menuBar, "mnutheme", QStringLiteral("Theme"));
    mnubuttons = submenu(mnutheme, "mnubuttons", QStringLiteral("Buttons"));
    // One item per entry of buttonsets::menuSets, in the same order, so item i passes index i to
    // buttonSetItem_Click. menuSets must not be empty, as back() is taken next.
    for (const auto& set : buttonsets::menuSets)
        buttonSetItems.push_back(item(mnubuttons, set.item, QString::fromLatin1(set.caption)));
    // The last set is the user's own; Form_Load shows the item only when that set's folder is
    // found.
    mnubutuser = buttonSetItems.back();
    mnubutuser->setVisible(false); // shown by the opening when the user's set is installed

    mnuhelp = menu(menuBar, "mnuhelp", QStringLiteral("Help"));
    mnuopenhelp = item(mnuhelp, "mnuopenhelp", QStringLiteral("Open Helpfiles"));
    mnuabout = item(mnuhelp, "mnuabout", QStringLiteral("About"));
    createAppearanceItems();
}

void Options::wire()
{
    connect(Command1, &QPushButton::clicked, this, &Options::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Options::Command2_Click);
    connect(mnulock, &QAction::triggered, this, &Options::mnulock_Click);
    connect(muplarnd, &QAction::triggered, this, &Options::muplarnd_Click);
    connect(mnuKB, &QAction::triggered, this, &Options::mnuKB_Click);
    connect(mnunf, &QAction::triggered, this, &Options::mnunf_Click);
    connect(mnuopenhelp, &QAction::triggered, this, &Options::mnuopenhelp_Click);
    connect(mnuabout, &QAction::triggered, this, &Options::mnuabout_Click);
    connect(mnuedge, &QAction::triggered, this, &Options::mnuedge_Click);
    connect(cmdCommand4, &QPushButton::clicked, this, &Options::cmdCommand4_Click);
    connect(Command4, &QPushButton::clicked, this, &Options::Command4_Click);
    for (size_t i = 0; i < buttonSetItems.size(); ++i)
        connect(buttonSetItems[i], &QAction::triggered, this, [this, i] { buttonSetItem_Click(i); });
    wireAppearance();
    // Items that only reverse their own mark (bounce, autoplay, scroll, the two shuffles) need
    // no handler: a checkable item does that by itself.
}

void Options::closeEvent(QCloseEvent* event)
{
    // The title bar's close leaves as "Cancel" does.
    event->accept();
    // Cancel only unloads, so closing from the title bar stores nothing.
    Command2_Click();
}
