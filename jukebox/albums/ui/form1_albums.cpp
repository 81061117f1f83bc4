// The main screen's way to the album creation screen: Options > Add New Album.
#include "jukebox/core/ui/form1.h"

#include "jukebox/albums/ui/form2.h"

void Form1::wireAlbumCreation()
{
    connect(mnuorg, &QAction::triggered, this, &Form1::mnuorg_Click);
}

void Form1::mnuorg_Click()
{
    // Normal play comes first (mnunormal_Click) once the play-mode switches are in this build;
    // until then this opens the screen in whatever mode is on.
    Form2& screen = forms::instance<Form2>();
    screen.show();
    screen.raise();
    screen.activateWindow();
}
