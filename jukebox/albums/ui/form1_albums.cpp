// The main screen's way to the album creation screen: Options > Add New Album.
#include "jukebox/core/ui/form1.h"

#include "jukebox/albums/ui/form2.h"

void Form1::wireAlbumCreation()
{
    connect(mnuorg, &QAction::triggered, this, &Form1::mnuorg_Click);
}

void Form1::mnuorg_Click()
{
    mnunormal_Click();
    forms::showModeless<Form2>();
}
