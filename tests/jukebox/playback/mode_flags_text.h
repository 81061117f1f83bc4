#pragma once
// Mode flags written as eight places, a letter where the flag is on, in this order: normalplay,
// shuffleall, jukeboxon, collectionmode, collectionedit, albumshuffle, favouritesmode, modefave.
// "n....a.." is normal play with album shuffle.

#include "jukebox/playback/play_modes.h"

#include <string>

namespace modetext {

inline constexpr char letters[] = "nsjceafp";

inline playback::ModeFlags flags(const std::string& text)
{
    playback::ModeFlags f;
    bool* const places[] = {&f.normalplay,     &f.shuffleall,   &f.jukeboxon,      &f.collectionmode,
                            &f.collectionedit, &f.albumshuffle, &f.favouritesmode, &f.modefave};
    for (size_t i = 0; i < 8; ++i)
        *places[i] = text.at(i) == letters[i];
    return f;
}

inline std::string text(const playback::ModeFlags& f)
{
    const bool on[] = {f.normalplay,     f.shuffleall,   f.jukeboxon,      f.collectionmode,
                       f.collectionedit, f.albumshuffle, f.favouritesmode, f.modefave};
    std::string t;
    for (size_t i = 0; i < 8; ++i)
        t += on[i] ? letters[i] : '.';
    return t;
}

} // namespace modetext
