#pragma once
// The track-listing popup: the tracks of one album, each added with a tap to the playlist open on
// the main screen or to any named playlist. It stays open beside the main screen, which remains
// usable; opening it again replaces it.

#include "platform/forms/controls.h"
#include "platform/forms/file_list.h"
#include "platform/forms/forms.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <vector>

class Form1;

class Form3 : public forms::Form {
    Q_OBJECT
public:
    Form3();

    QListWidget* List1;    // the track titles
    forms::Label* Label1;  // the album's display name
    QString Label2;        // "True" when the main screen was in playlist mode at the opening
    forms::FileList File1; // the album folder's audio files, in the order of List1

    // The add menu a tap on a title opens.
    QMenu* mnuaddfs;
    QAction* mnucurrent;  // "Add to Playlist: " and the open playlist
    QMenu* mnuplaytop;    // "Add to Playlist", one item per playlist
    std::vector<QAction*> mnuaddtofs;
    QAction* mnucanc;

    // The main screen the popup belongs to and adds for; set before Form_Load.
    void setOwner(Form1& owner);
    void Form_Load();
    // Lists the album folder's tracks. The folder is the one entries added from here are stored
    // with, whatever album the main screen moves to while the popup stays open.
    void listAlbum(const QString& folder, const QString& albumName);

    void List1_Click();
    void mnuaddtofs_Click(int Index);
    void mnucurrent_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Stores the selected title as an entry of the playlist; false, after saying so, when it cannot.
    bool addSelected(const QString& playlist);

    QPointer<Form1> main;
    QString currentPlaylist; // the playlist "Add to Playlist: ..." adds to, fixed at the opening
};
