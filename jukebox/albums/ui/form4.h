#pragma once
// The add-tracks screen: files dropped on its list are copied into one album's folder. The
// album is the one current on the main screen when the screen is opened for it; paging or
// opening other albums meanwhile does not change it.

#include "jukebox/albums/ui/track_drop_list.h"
#include "platform/forms/controls.h"
#include "platform/forms/forms.h"

#include <QPushButton>

class Form4 : public forms::Form {
    Q_OBJECT
public:
    Form4();

    // Shows the screen for the album whose record is current on the main screen now.
    static Form4& showForCurrentAlbum();

    TrackDropList* List1;  // full paths of the dropped files
    QPushButton* Command1; // Okay
    QPushButton* Command2; // Cancel
    forms::Label* Label1;

    // The album folder the tracks go into, ending with "/".
    QString targetFolder;

    void Form_Load();
    void List1_OLEDragDrop(const QStringList& files);
    void Command1_Click();
    void Command2_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
};
