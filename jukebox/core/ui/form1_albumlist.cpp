// The album set the grid pages through, and the genres of the album popup.
#include "jukebox/core/ui/form1.h"

#include "jukebox/core/album_list.h"
#include "jukebox/core/module1.h"
#include "platform/forms/menu_array.h"
#include "platform/shell/shell.h"

void Form1::populate()
{
    albumlist.clear();
    albumlistIndex = -1;
    albumlist = albumlist::all(Module1::dbpath);
}

void Form1::populatefilter(const QString& Value)
{
    albumlist.clear();
    albumlistIndex = -1;
    albumlist = albumlist::ofGenre(Module1::dbpath, Value);
}

void Form1::genres()
{
    mnugenre1[0]->setVisible(true);
    forms::unloadRunTimeItems(mnugenre1);
    // The item's data is the genre stored when it is chosen, exactly as written.
    for (const QString& genre : albumlist::genreListLines(shell::programFolder() + QStringLiteral("/genres.txt")))
        forms::loadItem(mnugenre, mnugenre1, mnugenre1.size(), genre, "mnugenre1")->setCheckable(true);
}
