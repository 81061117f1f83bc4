#pragma once
// The cover-art editor: the user brings a picture into the preview from a file, from the
// clipboard, or by copying one out of a web image search shown in the editor's browser, and Okay
// makes it the album's cover. Opened by the album popup, which writes the album into Label1,
// Label2 and Label4; modeless, and the main screen stays usable meanwhile.

#include "platform/browser/ui/browser_view.h"
#include "platform/forms/controls.h"
#include "platform/forms/forms.h"

#include <QPushButton>

class CoversFrm : public forms::Form {
    Q_OBJECT
public:
    CoversFrm();

    forms::Image* Image2;              // background: the main screen's wallpaper
    forms::Label* Label1;              // the album's display name, as its grid caption shows it
    forms::Label* Label3;              // "Preview"
    forms::Image* Image1;              // the preview
    browser::BrowserView* WebBrowser1; // start page and image search
    QPushButton* Command1;             // Okay
    QPushButton* Command2;             // Cancel
    QPushButton* Command3;             // Google: the web image search for the album
    QPushButton* Command4;             // Paste from Clipboard
    QPushButton* Command5;             // Browse PC
    QPushButton* Command6;             // << Back
    QString Label2;                    // the album's ID
    QString Label4;                    // the grid slot that showed the album when the editor opened

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Writes the preview as the album's cover files and record; the empty text when all is done,
    // otherwise what the user is told.
    QString saveAsCover();
};
