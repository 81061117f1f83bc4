/*
 * Works out each settings key's effective default. Keys are matched by their section and name with
 * letter case ignored, never by identity. A few defaults are computed at each call: the music
 * folder, the two wallpapers and the genre colours. Every other default comes from a fixed table
 * built once, and a key that is not in that table gets an empty default.
 */
#include "jukebox/core/settings_keys.h"

#include "jukebox/core/module1.h"
#include "platform/shell/shell.h"

#include <QHash>

namespace settingkeys {
namespace {

// Section and name lower-cased and joined by a newline, so "Program" and "First Run" give
// "program\nfirst run". The separator keeps section and name apart, so different pairs cannot
// produce the same id.
QString id(const char* section, const char* key)
{
    return QString::fromLatin1(section).toLower() + QLatin1Char('\n') + QString::fromLatin1(key).toLower();
}

const QHash<QString, QString>& fixedDefaults()
{
    // Built on first use and kept for the whole run; keys such as Minilyrics, PathToMusic and the
    // wallpapers have no entry here.
    static const QHash<QString, QString> table{
        {id(FirstRun.section, FirstRun.key), "True"},
        {id(StoreImagesCentrally.section, StoreImagesCentrally.key), "False"},
        {id(Nested.section, Nested.key), "False"},
        {id(LockJukeboxList.section, LockJukeboxList.key), "False"},
        {id(FavouriteCount.section, FavouriteCount.key), "10"},
        {id(VirtualKB.section, VirtualKB.key), "False"},
        {id(ImageSearchHost.section, ImageSearchHost.key), "images.google.com"},
        {id(CddbServer.section, CddbServer.key), "gnudb.gnudb.org"},
        {id(CddbPort.section, CddbPort.key), "8880"},
        {id(CoverArtName.section, CoverArtName.key), "Default"},
        {id(ShowBorders.section, ShowBorders.key), "True"},
        {id(ThumbnailSize.section, ThumbnailSize.key), "2500"},
        {id(ThumbnailGap.section, ThumbnailGap.key), "130"},
        {id(BackgroundColour.section, BackgroundColour.key), "12556358"},
        {id(TextColour.section, TextColour.key), "16777215"},
        {id(BounceOnMouseover.section, BounceOnMouseover.key), "True"},
        {id(AutoplayOnClick.section, AutoplayOnClick.key), "True"},
        {id(ScrollCoversZA.section, ScrollCoversZA.key), "True"},
        {id(FontName.section, FontName.key), "Arial"},
        {id(FontSize.section, FontSize.key), "8.25"},
        {id(FontBold.section, FontBold.key), "True"},
        {id(ListFontSize.section, ListFontSize.key), "10"},
        {id(Buttonset.section, Buttonset.key), "black-vista"},
        {id(ShowGenres.section, ShowGenres.key), "False"},
        {id(LabelWidth.section, LabelWidth.key), "False"},
        {id(StartInShuffleMode.section, StartInShuffleMode.key), "False"},
        {id(ShuffleJukeboxList.section, ShuffleJukeboxList.key), "False"},
        {id(UseWMPlayer.section, UseWMPlayer.key), "False"},
        {id(AddRandomSongs.section, AddRandomSongs.key), "False"},
    };
    return table;
}

// Two keys are the same when their ids match, so a copy of a key or a different letter case still
// matches.
bool is(const Key& a, const Key& b)
{
    return id(a.section, a.key) == id(b.section, b.key);
}

} // namespace

// The computed cases are checked before the fixed table, so they take precedence for their keys.
QString effectiveDefault(const Key& key)
{
    if (is(key, PathToMusic))
        return shell::specialfolder(shell::SharedMusic) + QStringLiteral("/Brisela/Music");
    if (is(key, Wallpaper) || is(key, Wallpaper2))
        return shell::programFolder() + QStringLiteral("/files/vis.jpg");
    // The genre colours follow the main colours' current values. Reading BackgroundColour here can
    // itself write that key's default into the file when it is missing.
    if (is(key, GenreBackColour))
        return Module1::readsetting(BackgroundColour);
    if (is(key, GenreTextColour))
        return Module1::readsetting(TextColour);
    // A key that is not in the table gives an empty string, which readsetting returns without
    // writing anything.
    return fixedDefaults().value(id(key.section, key.key));
}

} // namespace settingkeys
