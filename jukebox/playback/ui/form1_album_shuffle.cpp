// "Play this album shuffled": the album popup lists its album and plays a random first track; the
// following tracks are drawn at the end of each track from the same played list.
#include "jukebox/core/ui/form1.h"

#include "jukebox/playback/shuffle_draw.h"
#include "platform/dialogs/dialogs.h"

void Form1::mnuplsh_Click()
{
    albumshuffle = true;
    if (collectionmode)
        return;
    if (jukeboxon) {
        dialogs::msgbox(QStringLiteral("This can't be used in Jukebox mode"));
        return;
    }
    List1->clear();
    const bool onGrid = clickedslot >= 0 && clickedslot < int(Label5.size());
    if (onGrid) {
        Data1.Recordset().MoveFirst();
        Data1.Recordset().FindFirst(QStringLiteral("ID"), Label5[size_t(clickedslot)]->text());
    }
    showCurrentAlbum(onGrid ? Label1[size_t(clickedslot)]->text() : BText6.Text());
    Text1 = QStringLiteral(",");
    listAlbumTracks();
    const int first = playback::pickIndex(SongList.ListCount());
    if (first < List1->count())
        List1->setCurrentRow(first);
    Text1 += QString::number(List1->currentRow()) + QLatin1Char(',');
    if (first < SongList.ListCount())
        SongList.ListIndex = first;
    player();
}
