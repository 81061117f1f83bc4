/*
 * Each Mode menu switch takes the current flags by value and returns the new set, changing only
 * the flags it names. The caller stores the result and compares it with the old set to bring the
 * layout in line. Three switches share the clearing helper below, then set their own flag.
 */
#include "jukebox/playback/play_modes.h"

namespace playback {

namespace {

// What every mode of the Mode menu but Normal Play leaves behind.
ModeFlags leaveOtherModes(ModeFlags f)
{
    // normalplay, shuffleall and favouritesmode are left as they were; each caller decides them.
    f.modefave = false;
    f.jukeboxon = false;
    f.albumshuffle = false;
    f.collectionedit = false;
    f.collectionmode = false;
    return f;
}

} // namespace

ModeFlags normalPlay(ModeFlags f)
{
    // For example, flags with both albumshuffle and jukeboxon on come back with both off, while
    // albumshuffle alone stays on.
    if (f.jukeboxon)
        f.albumshuffle = false;
    f.normalplay = true;
    f.modefave = false;
    f.collectionedit = false;
    f.favouritesmode = false;
    f.jukeboxon = false;
    f.shuffleall = false;
    f.collectionmode = false;
    return f;
}

ModeFlags shuffleAll(ModeFlags f)
{
    f = leaveOtherModes(f);
    f.favouritesmode = false;
    return f;
}

ModeFlags jukeboxLayout(ModeFlags f)
{
    if (f.jukeboxon)
        return f;
    // albumshuffle and modefave are never touched here, so any clearing of them has to happen
    // before this call.
    f.jukeboxon = true;
    f.favouritesmode = false;
    f.normalplay = false;
    f.collectionmode = false;
    f.shuffleall = false;
    f.collectionedit = false;
    return f;
}

ModeFlags favouriteAlbums(ModeFlags f)
{
    f = leaveOtherModes(f);
    f.favouritesmode = true;
    return f;
}

ModeFlags playlistMode(ModeFlags f)
{
    if (f.jukeboxon)
        f.albumshuffle = false;
    f.modefave = true;
    f.jukeboxon = false;
    f.collectionmode = false;
    f.shuffleall = false;
    f.normalplay = false;
    f.collectionedit = false;
    return f;
}

ModeFlags collections(ModeFlags f)
{
    f = leaveOtherModes(f);
    f.favouritesmode = false;
    f.shuffleall = false;
    f.collectionmode = true;
    return f;
}

} // namespace playback
