/*
 * Turns a theme's data into the wallpaper box text and into the settings it writes at once;
 * colours are written as decimal numbers.
 */
#include "jukebox/settings/themes.h"

namespace themes {

QString wallpaperText(const Theme& theme, const QString& programFolder)
{
    if (!theme.wallpaper)
        return noPicture;
    return programFolder + QLatin1Char('/') + QLatin1String(theme.wallpaper);
}

std::vector<optionssettings::Write> immediateWrites(const Theme& theme, const QString& programFolder)
{
    std::vector<optionssettings::Write> writes;
    // BarPicture::Unchanged adds no Wallpaper2 write, so such a theme yields two writes and the
    // others yield three.
    if (theme.barPicture == BarPicture::Wallpaper)
        writes.push_back({settingkeys::Wallpaper2, wallpaperText(theme, programFolder)});
    else if (theme.barPicture == BarPicture::None)
        writes.push_back({settingkeys::Wallpaper2, noPicture});
    writes.push_back({settingkeys::GenreBackColour, QString::number(theme.panelColour)});
    writes.push_back({settingkeys::GenreTextColour, QString::number(theme.textColour)});
    return writes;
}

} // namespace themes
