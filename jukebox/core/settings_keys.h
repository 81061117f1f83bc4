#pragma once
// Every settings key the program reads, with its effective default in one place, so
// that all readers of a key agree on what a missing or empty value means.

#include <QString>

namespace settingkeys {

struct Key {
    const char* section;
    const char* key;
};

inline constexpr Key FirstRun{"Program", "First Run"};
inline constexpr Key PathToMusic{"Program", "Path to Music"};
inline constexpr Key StoreImagesCentrally{"Program", "Store Images Centrally"};
inline constexpr Key Nested{"Program", "Nested"};
inline constexpr Key LockJukeboxList{"Program", "Lock Jukebox List"};
inline constexpr Key FavouriteCount{"Program", "FavouriteCount"};
inline constexpr Key VirtualKB{"Program", "Virtual KB"};
inline constexpr Key Minilyrics{"Program", "Minilyrics"};
inline constexpr Key ImageSearchHost{"Program", "Image Search Host"}; // the cover editor's web image search
inline constexpr Key CddbServer{"CDDB", "Server"}; // the ripping screen's disc lookups
inline constexpr Key CddbPort{"CDDB", "Port"};
inline constexpr Key CoverArtName{"Display", "Cover Art Name"};
inline constexpr Key ShowBorders{"Display", "Show Borders"};
inline constexpr Key ThumbnailSize{"Display", "Thumbnail Size"};
inline constexpr Key ThumbnailGap{"Display", "Thumbnail Gap"};
inline constexpr Key BackgroundColour{"Display", "Background Colour"};
inline constexpr Key TextColour{"Display", "Text Colour"};
inline constexpr Key BounceOnMouseover{"Display", "Bounce on Mouseover"};
inline constexpr Key AutoplayOnClick{"Display", "Autoplay on Click"};
inline constexpr Key ScrollCoversZA{"Display", "Scroll Covers Z-A"};
inline constexpr Key FontName{"Display", "FontName"};
inline constexpr Key FontSize{"Display", "FontSize"};
inline constexpr Key FontBold{"Display", "FontBold"};
inline constexpr Key Wallpaper{"Display", "Wallpaper"};
inline constexpr Key Wallpaper2{"Display", "Wallpaper2"};
inline constexpr Key ListFontSize{"Display", "List Font Size"};
inline constexpr Key Buttonset{"Display", "Buttonset"};
inline constexpr Key ShowGenres{"Genres", "Show Genres"};
inline constexpr Key LabelWidth{"Genres", "Label Width"};
inline constexpr Key GenreBackColour{"Genres", "Back Colour"};
inline constexpr Key GenreTextColour{"Genres", "Text Colour"};
inline constexpr Key StartInShuffleMode{"Playback", "Start in Shuffle Mode"};
inline constexpr Key ShuffleJukeboxList{"Playback", "Shuffle Jukebox List"};
inline constexpr Key UseWMPlayer{"Playback", "Use WM Player"};
inline constexpr Key AddRandomSongs{"Playback", "Add Random Songs"};

// The value a reader gets (and writes back) when the key is missing or empty. Some
// defaults depend on where the program runs or on another key's current value.
QString effectiveDefault(const Key& key);

} // namespace settingkeys
