#pragma once
// The program's main help window: the help page over the main screen's wallpaper.

#include "jukebox/albums/ui/help_page.h"
#include "platform/forms/controls.h"

class Help : public HelpPage {
    Q_OBJECT
public:
    // Loading fills the window (Form_Load); it is not shown yet.
    Help();

    QTextBrowser* const wb2;
    forms::Image* const Image1; // background picture

    void Form_Load();
};
