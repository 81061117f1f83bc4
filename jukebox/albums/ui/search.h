#pragma once
// The search screen: finds albums and tracks by what the user types and opens the chosen result on
// the main screen: the album in the grid's first slot and its track list, without playing; in
// jukebox mode (the screen's caption says "mode") a chosen track joins the queue instead. A
// track can also be kept as a favourite song. With [Program] Virtual KB on, the on-screen
// keyboard types into the search box and a single tap opens a result.

#include "jukebox/albums/search_finder.h"
#include "platform/forms/controls.h"
#include "platform/forms/forms.h"
#include "platform/forms/list_box.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

class Form1;

class Search : public forms::Form {
    Q_OBJECT
public:
    Search();

    QLineEdit* Text3;      // the search text
    QPushButton* Command1; // "Find"
    forms::Label* Label1;  // hint and status
    forms::ListBox* List3; // result rows
    QStringList List4;     // the album name of each result row
    forms::Image* Image1;  // background picture
    QMenu* mnufd2;         // the result rows' popup
    QAction *mnuap, *mnucancel;
    bool virtualkb = false; // touch mode: [Program] Virtual KB

    // Loads the screen for the main screen whose grid and queue its results open on.
    void load(Form1& owner);
    // Shows the screen modeless, owned by `owner` (a window, or none); in touch mode its first
    // showing brings the keyboard up over it.
    void showModeless(QWidget* owner);

    void finder();
    void act();

    void Command1_Click();
    void Text3_KeyDown(int KeyCode);
    void Text3_Click();
    void List3_Click();
    void List3_DblClick();
    void List3_MouseDown(int Button, int Shift, int X, int Y);
    void mnuap_Click();

protected:
    void Form_Unload() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void showKeyboard();
    // Step 5 of keeping a favourite song: the main screen's track list from files/user.
    void listFavouriteFolder();

    QPointer<Form1> main;
    // The hidden album lists: every album's folder and name, read once per load, and their
    // folders' audio files, listed from the load on, off this screen's thread.
    search::Finder albumLists;
    QString chosenTitle; // the title of the row being opened or kept
};
