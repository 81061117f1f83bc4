// Playing the selected track of the open album.
#include "jukebox/core/form1.h"

void Form1::player()
{
    const int row = List1->currentRow();
    if (row < 0 || row >= SongList.ListCount())
        return;
    SongList.ListIndex = row;
    media1.setURL(bText15 + SongList.List(row));
}
