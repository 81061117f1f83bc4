#pragma once
// What the settings screen reads when it opens and what its "Okay" stores, without the
// screen: the keys in the screen's order, the values as the controls take and give them.

#include "jukebox/core/settings_keys.h"

#include <QColor>
#include <array>
#include <QString>
#include <optional>
#include <vector>

namespace optionssettings {

// The stored values the screen shows. A value that does not convert (a colour, mark or size
// that is no such thing) is nullopt, and the control keeps its design value.
struct Shown {
    QString pathToMusic;
    QString thumbnailSize, thumbnailGap;
    std::optional<QColor> backgroundColour, textColour;
    std::optional<bool> showBorders, bounceOnMouseover, autoplayOnClick, scrollCoversZA;
    QString fontName;
    std::optional<double> fontSize;
    std::optional<bool> fontBold, showGenres, labelWidth;
    QString wallpaper;
    std::optional<bool> startInShuffleMode, shuffleJukeboxList, virtualKB, useWMPlayer, nested, addRandomSongs,
        lockJukeboxList;
};

// Reads every shown key in the screen's order; a missing key's default is written back, so a
// new settings file gains the keys in this order.
Shown readShown();

// The values "Okay" stores, as the screen's controls and the main screen hold them.
struct Saved {
    QString thumbnailSize, thumbnailGap;
    QColor backgroundColour, textColour;
    bool bounceOnMouseover = true, autoplayOnClick = true, scrollCoversZA = true, lockJukeboxList = false;
    QString fontName;
    double fontSize = 8.25;
    bool fontBold = true;
    QString wallpaper, listFontSize, buttonset;
    bool startInShuffleMode = false, shuffleJukeboxList = false, useWMPlayer = false;
    QString scannested; // the layout of the scan started in this opening; empty when none was
    bool nestedShown = false;
    bool addRandomSongs = false;
};

struct Write {
    settingkeys::Key key;
    QString value;
};

// The twenty writes of "Okay", in its order. Nested takes the layout of a scan of this opening,
// else the stored layout the screen shows.
std::vector<Write> saverWrites(const Saved& values);

// Writes in order; a write that fails stops none of the others. The writes that failed, in order.
std::vector<Write> writeInOrder(const std::vector<Write>& writes);

// The cover size "Okay" stores: a number below 800 becomes "800"; anything else stays as typed.
QString withMinimumCoverSize(const QString& typed);

// The cover size presets of the menu "Resolution", in menu order: item name, caption, cover
// size and gap in twips.
struct CoverPreset {
    const char* item;
    const char* caption;
    int size;
    int gap;
};
inline constexpr std::array<CoverPreset, 5> coverPresets{{
    {"mnu1024", "1024x768", 2350, 140},
    {"mnu1200", "1280x1024", 2500, 180},
    {"mnu1400", "1440x900", 3000, 140},
    {"mnu1680", "1680x1050", 2600, 150},
    {"mnu1920", "1920x1200", 3055, 175},
}};

// An answer compared as a number: above `high` it becomes `high`, below `low` it becomes `low`,
// otherwise it stays as typed. nullopt for an empty (cancelled) answer or one that is no number.
std::optional<QString> clampedAnswer(const QString& answer, double low, double high);

} // namespace optionssettings
