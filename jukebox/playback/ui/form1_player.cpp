// What plays for the current mode, and what follows when a track ends.
#include "jukebox/core/ui/form1.h"

#include "jukebox/core/module1.h"
#include "jukebox/playback/shuffle_draw.h"
#include "jukebox/playback/track_paths.h"
#include "platform/shell/shell.h"

using playback::collapseDoubledSeparators;
using playback::folderOf;

QString Form1::idlePicturePath()
{
    return shell::programFolder() + QStringLiteral("/files/brisela2.jpg");
}

void Form1::player()
{
    if (jukeboxon) {
        if (List2->count() > 0)
            List2->setCurrentRow(0);
        playlistIndex = playlist.isEmpty() ? -1 : 0;
        // An empty queue unloads the player: nothing plays.
        startTrack(collapseDoubledSeparators(playlist.value(0)));
        return;
    }
    if (collectionmode) {
        startTrack(colltrackpath);
        return;
    }
    const int index = List1->currentRow();
    if (shuffleall)
        setWindowTitle(QStringLiteral("*Shuffle Mode: \"") + List1->Text()
                       + QStringLiteral("\" [hit album picture to skip]."));
    // Without a selected track there is no file to play, only the album's folder: what plays stays.
    const QString file = SongList.List(index);
    if (file.isEmpty())
        return;
    startTrack(bText15 + file);
}

void Form1::startTrack(const QString& file)
{
    media1.setURL(file);
    media1.controls().play();
    // The play counts for the track's own album, whatever album or mode is current when it ends.
    playingalbum = folderOf(file);
}

void Form1::media1_PlayStateChange(int NewState)
{
    if (!trackended.arrive(NewState))
        return;
    // The first mode that is on decides; jukebox wins over collections, both over the album modes.
    if (shuffleall) {
        randomiser();
    } else if (modefave) {
        faver(); // counts the entry it starts
    } else if (jukeboxon) {
        jukeboxTrackEnded();
    } else if (collectionmode) {
        // The album whose track ended: paging has moved the current album record since, and the
        // track may have started in another mode.
        if (!playingalbum.isEmpty())
            countPlay(playingalbum, playback::FolderEnd::WithSeparator);
        collrandomiser();
    } else if (albumshuffle) {
        albumShuffleTrackEnded();
    } else {
        albumTrackEnded();
    }
}

void Form1::jukeboxTrackEnded()
{
    Label3.clear(); // the title queued last may be queued again
    // Entries the program queued itself carry its name and are not the listener's plays. The
    // ended entry is the head, whichever row of the queue the listener has selected since.
    const QString headText = List2->count() > 0 ? List2->item(0)->text() : QString();
    if (!playback::queuedByProgram(headText)) {
        const QString folder = folderOf(collapseDoubledSeparators(playlist.value(0)));
        if (!folder.isEmpty())
            countPlay(folder, playback::FolderEnd::WithSeparator);
    }
    if (!playlist.isEmpty())
        playlist.removeFirst();
    delete List2->takeItem(0);
    playlistIndex = -1; // the selected entry went with it

    if (playlist.isEmpty()) {
        if (addrandomsongs) {
            randomfill = true;
            fillsub();
        } else {
            media1.controls().stop();
            Slider1->setValue(0);
            Image15->loadPicture(idlePicturePath());
        }
        return;
    }
    if (shufflejukeboxlist)
        jshuffle();
    player();
    playlistpic();
}

void Form1::albumShuffleTrackEnded()
{
    // An unplayed track of the open album; the played list starts over once all have played.
    const int r = playback::drawUnplayed(Text1, SongList.ListCount());
    if (r < List1->count())
        List1->setCurrentRow(r);
    if (r < SongList.ListCount())
        SongList.ListIndex = r;
    Text1 += QString::number(List1->currentRow()) + QLatin1Char(',');
    player();
}

void Form1::albumTrackEnded()
{
    if (!playingalbum.isEmpty())
        countPlay(playingalbum, playback::FolderEnd::WithSeparator);
    const int next = List1->currentRow() + 1;
    if (next >= List1->count()) {
        // Past the last track the album ends with the player stopped and the bar at the start.
        media1.controls().stop();
        Slider1->setValue(0);
        return;
    }
    List1->setCurrentRow(next);
    player();
}

void Form1::countPlay(const QString& folder, playback::FolderEnd end)
{
    // The count reaches albums stored relative to the music folder as well.
    playback::countPlay(Module1::dbpath, Module1::readsetting(settingkeys::PathToMusic), folder, end);
}
