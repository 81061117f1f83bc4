#pragma once
// The ready-made colour themes of the settings screen's "Theme" menu, as data: what each one
// puts into the screen's preview controls, the button set it names and the keys it writes at
// once (the genre colours and, for most, the button bar's picture).

#include "jukebox/settings/options_settings.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace themes {

// What a theme does with [Display] Wallpaper2.
enum class BarPicture {
    Wallpaper, // the theme's wallpaper path
    None,      // "No Picture": the bar shows its back colour
    Unchanged, // not written
};

struct Theme {
    const char* caption;   // the "Theme" menu item
    const char* item;      // the item's name
    const char* wallpaper; // under the program folder; nullptr for none
    uint32_t textColour;   // colour numbers, red in the low byte
    const char* fontName;
    int fontSize; // points; every theme's font is bold
    uint32_t panelColour;
    bool previewTakesPanel; // the preview area's backdrop takes the panel colour
    const char* buttonSet;
    BarPicture barPicture;
};

// In menu order.
inline constexpr std::array<Theme, 8> all{{
    {"Pale [ Default]", "mnudef", "files/vis.jpg", 16777215, "Arial", 8, 12556358, false, "black-vista",
     BarPicture::Wallpaper},
    {"Metal Box", "mnumb", "files/metal.jpg", 4194368, "Arial", 9, 11053224, true, "metal-bar", BarPicture::Wallpaper},
    {"Cool Black", "mnublack", nullptr, 16777215, "Arial Narrow", 8, 0, true, "black-vista", BarPicture::None},
    {"Blue Shade", "mnublues", "files/gradient.jpg", 16777215, "Arial", 8, 11534336, false, "default",
     BarPicture::Unchanged},
    {"Red or Dead", "mnurd", "files/drape.jpg", 8454143, "Arial", 9, 531850, true, "warm", BarPicture::Wallpaper},
    {"Clouds", "mnuplae", "files/vista.jpg", 16777215, "Arial", 8, 14652229, false, "default", BarPicture::None},
    {"Inferno", "mnuinferno", "files/inferno.jpg", 65535, "Arial", 8, 255, false, "warm", BarPicture::None},
    {"Calm", "mnucalm", "files/aqua.jpg", 8388608, "Arial", 9, 11299084, false, "Base-Line", BarPicture::None},
}};

// The theme "[Reset to Defaults]" applies: "Pale [ Default]".
inline constexpr size_t defaultTheme = 0;

inline const QString noPicture = QStringLiteral("No Picture");

// The wallpaper path box's text for the theme: the picture's full path, or "No Picture".
QString wallpaperText(const Theme& theme, const QString& programFolder);

// The keys the theme writes at once, in order: [Display] Wallpaper2 (unless the theme leaves
// it), then the genre labels' back and text colours.
std::vector<optionssettings::Write> immediateWrites(const Theme& theme, const QString& programFolder);

} // namespace themes
