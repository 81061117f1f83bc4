#pragma once
// The help window about the settings screen's two scan buttons.

#include "jukebox/albums/ui/help_page.h"

class Form6 : public HelpPage {
    Q_OBJECT
public:
    // Loading shows the page (Form_Load); the window is not shown yet.
    Form6();

    QTextBrowser* const WebBrowser1;

    void Form_Load();
};
