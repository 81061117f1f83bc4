#pragma once
// The play mode is a set of flags that every play and selection step consults. Each mode switch
// of the Mode menu changes them as below; the screen then brings its layout in line (the full
// album list back when Favourite Albums was left, the queue panel hidden or shown).

namespace playback {

struct ModeFlags {
    bool normalplay = true;      // a tap on the open album's cover steps to its next track
    bool shuffleall = false;     // Shuffle All, also on in Favourite Albums
    bool jukeboxon = false;      // track taps queue tracks
    bool collectionmode = false; // the track list holds a collection's albums
    bool collectionedit = false; // a collection is being built or edited
    bool albumshuffle = false;   // the open album plays shuffled
    bool favouritesmode = false; // the album list holds only the most played albums
    bool modefave = false;       // playlist mode: the track list holds a playlist

    bool operator==(const ModeFlags&) const = default;
};

// "Normal Play". Album shuffle ends only where the jukebox is left: otherwise the next album opened
// ends it.
ModeFlags normalPlay(ModeFlags flags);
// "Shuffle All", before its first pick; the pick turns shuffleall on when there is an album to pick.
ModeFlags shuffleAll(ModeFlags flags);
// The jukebox layout, which "Jukebox" enters after ending album shuffle and playlist mode, and the
// start-up's saved marker enters alone: nothing changes when the jukebox is on already.
ModeFlags jukeboxLayout(ModeFlags flags);
// "Favourite Albums", before its first pick, which turns shuffleall on.
ModeFlags favouriteAlbums(ModeFlags flags);
// Playlist mode, entered by opening or creating a playlist: the jukebox is left (album shuffle
// ends with it) and every other mode ends; Favourite Albums is the opening's own business.
ModeFlags playlistMode(ModeFlags flags);
// Collections mode: every other mode ends, Favourite Albums and the jukebox with their layouts;
// nothing is being built or edited yet.
ModeFlags collections(ModeFlags flags);

} // namespace playback
