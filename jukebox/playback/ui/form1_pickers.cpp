// The random album pickers: Shuffle All's next album and the jukebox's random refill. Both open a
// random album of the album list into the track list and choose a random track of it, leaving out
// albums set to be skipped; the grid and its page stay as they are.
#include "jukebox/core/ui/form1.h"

#include "jukebox/playback/shuffle_draw.h"
#include "jukebox/playback/track_paths.h"
#include "platform/dialogs/dialogs.h"

void Form1::randomiser()
{
    pickRandomAlbum(false);
}

void Form1::fillsub()
{
    pickRandomAlbum(true);
}

void Form1::pickRandomAlbum(bool refill)
{
    // A skipped album leads to a fresh pick, until ten in a row give up.
    QString album;
    for (;;) {
        if (albumlist.isEmpty())
            return;
        if (!refill)
            shuffleall = true; // from here on every end of a track picks again
        List1->clear();
        SongList.clear();
        albumlistIndex = playback::pickIndex(int(albumlist.size()));
        album = albumlist[albumlistIndex];
        // Whether the album was found is not asked: the pick goes on with the record current then.
        Data1.Recordset().FindFirst(QStringLiteral("Album"), album);
        listAlbumFolder();
        if (refill)
            Label9->setText(album); // a skipped album's name stays until the next pick
        if (!playback::skippedInShuffle(bText16.Text()))
            break;
        setWindowTitle(playback::skippedCaption(album));
        if (skipcount.skipAnother()) {
            dialogs::msgbox(playback::tooManySkippedMessage);
            mnunormal_Click();
            return;
        }
    }
    if (!refill)
        Label9->setText(album);
    Image2->setPicture(Image20);
    const QPixmap cover = albumCover(BText1.Text(), bText9.Text(), Image2);
    if (!cover.isNull())
        Image2->setPicture(cover);
    listAlbumTracks();
    const int track = playback::pickIndex(SongList.ListCount());
    if (track < SongList.ListCount()) {
        SongList.ListIndex = track;
        List1->setCurrentRow(track);
    }
    skipcount.reset();
    if (refill) {
        queueRandomTrack();
        return;
    }
    player();
    if (isActiveWindow())
        List1->setFocus();
}

void Form1::queueRandomTrack()
{
    // A folder without audio has no track to queue: the refill has found nothing, so the next
    // track tapped starts at once.
    const int track = List1->currentRow();
    if (track < 0 || track >= SongList.ListCount())
        return;
    Image15->setPicture(Image20);
    randomfill = false;
    List2->addItem(playback::randomEntryText(List1->Text()));
    playlist << playback::collapseDoubledSeparators(BText1.Text() + QLatin1Char('/') + SongList.List(track));
    Label3 = List1->Text();
    if (List2->count() == 1) {
        playpicfile.setPathOrClear(BText1.Text());
        const QPixmap cover = albumCover(BText1.Text(), bText9.Text(), Image15);
        if (!cover.isNull())
            Image15->setPicture(cover);
        player();
    }
}
