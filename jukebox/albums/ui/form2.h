#pragma once
// The album creation screen: makes a new album folder under the music folder from tracks the
// user drops or picks from a folder (create mode), or catalogues an album folder where it is
// (locate mode). Either way the album gets one record and the main screen's grid is rebuilt.

#include "jukebox/albums/ui/track_drop_list.h"
#include "platform/forms/controls.h"
#include "platform/forms/file_list.h"
#include "platform/forms/forms.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

class Form1;

class Form2 : public forms::Form {
    Q_OBJECT
public:
    Form2();

    // ---- design controls ----
    forms::Image* Image1;   // background: the main screen's wallpaper
    QFrame* Picture1;       // panel of the track list
    TrackDropList* List1;   // full paths of the tracks
    forms::Label* Label1;   // locate mode: the located folder
    forms::Label* Label2;
    forms::Label* Label4;   // heading of the two name boxes
    QLineEdit* Text3;       // artist name
    QLineEdit* Text2;       // album name
    forms::Label* Label3;   // drop hint
    forms::Label* Label7;   // locate mode advice
    QPushButton* Command1;  // Create this Album / Add to Database
    QPushButton* Command2;  // Cancel
    QPushButton* Command3;  // opens the program folder with the desktop
    QPushButton* Command4;  // Copy from Folder
    QPushButton* Command5;  // Locate New Album
    QFrame* Picture2;       // the choice panel shown first
    forms::Image* Image5;   // its backdrop: the main screen's wallpaper
    forms::Label* Label5;
    forms::Image* Image4;   // chooses create mode
    forms::Image* Image3;   // chooses locate mode
    forms::Label* Label9;
    forms::Label* Label6;
    forms::Label* Label8;   // [Click here]
    QMenu* men1;            // the list's popup
    QAction* mnudel1;
    forms::FileList File1;  // audio files of a picked folder

    // Key codes of the keys that type "\" and "/", as Text2_KeyDown takes them.
    static constexpr int backslashKey = 220;
    static constexpr int slashKey = 191;

    bool locatemode = false;
    int selectedtrack = -1;

    // ---- handlers ----
    void Form_Load();
    void Image4_Click();
    void Image3_Click();
    void List1_OLEDragDrop(const QStringList& files);
    void List1_MouseDown(int Button);
    void mnudel1_Click();
    void Command4_Click();
    void Command5_Click();
    void Label8_Click(); // [Click here]: on to the settings screen
    void Text2_KeyDown(int KeyCode);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void Form_Unload() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createChoicePanel();
    void createTrackPanel();
    void wireControls();
    // The folder's audio files, appended to the list as full paths.
    void addFolderTracks(const QString& folder);
    // Create mode's folder, copies and record: the empty text when made, else what to tell the user.
    QString createInMusicFolder(Form1& main, const QString& artist, const QString& album);
    static void refreshMainScreen(Form1& main);
};
