#pragma once
// The settings screen: the stored display, playback and program settings shown for change,
// stored by "Okay" and dropped by "Cancel". It also hosts the genre list editor, the button
// sets, the library scan, the display layout settings and the appearance choices. One class
// over several files by concern: design, opening, "Okay" and "Cancel", the items that act at
// once, button sets, genre editor, appearance, layout, scan.

#include "jukebox/core/settings_keys.h"
#include "jukebox/settings/library_scan.h"
#include "platform/dialogs/common_dialog.h"
#include "platform/forms/controls.h"
#include "platform/forms/forms.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <vector>

class Form1;
namespace optionssettings {
struct Shown;
struct Write;
}

class Options : public forms::Form {
    Q_OBJECT
public:
    // Loading the screen fills every control from the settings; it is not shown yet.
    Options();

    // ---- design controls (twips geometry through forms::setTwips) ----
    QMenuBar* menuBar;
    QWidget* body;              // everything below the menu bar
    QLineEdit* Text1;           // cover size, twips
    QLineEdit* Text2;           // cover gap, twips
    forms::Label* lblsize;      // Text1's caption
    forms::Label* lblgap;       // Text2's caption
    QFrame* Picture1;           // preview area; its back colour shows where there is no wallpaper
    forms::Image* Image2;       // wallpaper preview, stretched over the preview area
    forms::Image* Image1;       // sample cover
    forms::Label* Label1;       // "Click here to change back image"
    forms::Label* Label4;       // "[Set No image]"
    QLineEdit* Text4;           // wallpaper path, or "No Picture"
    forms::Label* Picture4;     // panel colour sample
    forms::Label* Label2;       // "Click here to change colour"
    forms::Label* Label10;      // "[Reset to Defaults]"
    forms::Label* Label3;       // text sample: the text colour and the caption font
    QPushButton* Command1;      // "Okay"
    QPushButton* Command2;      // "Cancel"
    QPushButton* Command5;      // "Scan disk"
    QFrame* Picture2;           // scan panel, hidden until "Scan disk"
    QComboBox* Combo1;          // music folder, with the recent folders as its list
    QFrame* Picture5;           // genre editor, hidden until "Edit Genres"
    QPlainTextEdit* txtText6;
    QPushButton* cmdCommand4;   // genre editor "Save"
    QPushButton* Command4;      // genre editor "Cancel"

    // ---- menus ----
    QMenu* mnuoptions;          // "Options"
    QAction *mnunest, *mnuautoplay, *mnscroll, *mnuedge, *muplarnd, *mnulock, *mnuasj, *mnuap, *mnuKB, *mnunf;
    QMenu* mnudisplay;          // "Display"
    QAction *mnuwinmed, *mnutextsize, *mnubounce, *mnuframe;
    QMenu* mnugenres;           // "Display" > "Genres"
    QAction *mnusg, *mnglc, *mnugfc, *mnuwgl;
    QAction *mnuwallpaper, *mnunowall, *mnubackcol, *mnufc, *mnufs; // "Display": appearance items
    QMenu* mnutheme;            // "Theme"
    std::vector<QAction*> themeItems; // in the order of themes::all
    QAction* mnurm;             // "Read Me"
    QMenu* mnubuttons;          // "Theme" > "Buttons", in the order of buttonsets::menuSets
    std::vector<QAction*> buttonSetItems;
    QAction* mnubutuser;        // "User Installed"
    QMenu* mnuhelp;             // "Help"
    QAction *mnuopenhelp, *mnuabout;

    // The layout of the scan started in this opening ("True" nested, "False" flat); empty
    // when none was.
    QString scannested;

    // ---- opening, "Okay", "Cancel" ----
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    // False, after telling the user, when a value the screen holds cannot be stored: then
    // nothing is written.
    bool saver();

    // ---- items that act at once ----
    void mnulock_Click();
    void muplarnd_Click();
    void mnuKB_Click();
    void mnunf_Click();
    void mnuopenhelp_Click();
    void mnuabout_Click();

    // ---- button sets ----
    // Loads the set named in the main screen's Text4 onto its button bar.
    void buttons();
    // An item of "Buttons": its set goes into the main screen's Text4 and is loaded at once.
    void buttonSetItem_Click(size_t index);

    // ---- appearance (wallpaper, colours, font, themes) ----
    // Shows the pickers of this opening; a new opening starts afresh.
    dialogs::CommonDialog cd1;
    void backimage();
    void Label4_Click();
    void Label2_Click();
    // false when the colour dialog was cancelled.
    bool mnufc_Click();
    void mnufs_Click();
    void Label3_Click();
    void mnglc_Click();
    void mnugfc_Click();
    // A genre label colour: chosen, shown on the first genre label, stored, and the grid rebuilt.
    void chooseGenreColour(void (*apply)(QWidget*, const QColor&), const settingkeys::Key& key, const QString& what);
    void theme_Click(size_t index);
    void mnurm_Click();
    // "[Reset to Defaults]".
    void defaults();

    // ---- genre editor ----
    void mnuedge_Click();
    void cmdCommand4_Click();
    void Command4_Click();

    // ---- display layout (options_layout.cpp) ----
    QMenu* mnuresolution;             // "Resolution"
    QAction* mnurdme;                 // "Read Me"
    std::vector<QAction*> presetItems; // in the order of optionssettings::coverPresets
    void Text1_Change();
    void coverPreset_Click(size_t index);
    void mnurdme_Click();
    void mnuframe_Click();
    void mnusg_Click();
    void mnuwgl_Click();
    void mnutextsize_Click();
    void mnuwinmed_Click();

    // ---- library scan (options_scan.cpp): the panel Picture2 ----
    QPushButton* Command9;          // "Browse to Songs"
    forms::CommandButton* Command3; // "Scan", nested layout; left button rebuilds, right adds
    forms::CommandButton* Command8; // "Scan", flat layout
    QPushButton* Command10;         // "Close"
    forms::Label* lbltime;          // status line
    forms::Label* Label13;          // help link
    bool scanrebuild = false;
    void Command5_Click();
    void Command10_Click();
    void Command9_Click();
    void Command3_MouseDown(int Button);
    void Command8_MouseDown(int Button);
    void Label13_Click();
    void scanner(libraryscan::Layout layout);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createLayoutItems();
    void createScanPanel();
    libraryscan::Records scanRecords; // lstfiles and the remembered counts and genres of this opening
    // Asks whether a rebuild may drop the catalogued folders it did not find; true when there
    // are none.
    bool rebuildMayDrop(const QStringList& missing);
    bool scanning = false;

    void createDesign();
    void createControls();
    void createMenus();
    void createGenreEditor();
    void createAppearanceItems();
    void wireAppearance();
    void wire();
    void showSettings(const optionssettings::Shown& s);
    void fillRecentFolders(const QString& musicFolder);
    // The folder the box showed when the screen opened.
    QString openedFolder;
    void applyToMainScreen(Form1& main);
    // The main screen the settings apply to.
    static Form1& mainScreen();
    // Writes the settings, each whatever became of the others, and names those not saved.
    static void writeSettings(const std::vector<optionssettings::Write>& writes);
};
