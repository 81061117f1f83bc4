#pragma once
// Button sets: folders of ten GIF pictures under the program folder's skins folder, one
// picture at rest and one under the pointer for each of the button bar's five buttons.
// Set and file names are matched without regard to letter case, so "Base-Line" and
// "base-line" name the same set.

#include <QString>
#include <array>
#include <optional>

namespace buttonsets {

struct MenuSet {
    const char* caption; // the item of the "Buttons" submenu
    const char* item;    // the item's name
    const char* name;    // the set's folder name
};

// The "Buttons" submenu, in menu order; the last one, the user's own set, is offered only
// when its folder exists.
inline constexpr std::array<MenuSet, 7> menuSets{{
    {"Default Blue", "mnubutblue", "default"},
    {"Warm Red", "mnubutred", "warm"},
    {"Black Vista", "mnubutbla", "black-vista"},
    {"Grey Face", "mnubutgrey", "grey-face"},
    {"Metal Bar", "mnubutmetal", "metal-bar"},
    {"Base Line", "mnubutbase", "base-line"},
    {"User Installed", "mnubutuser", "User"},
}};

// The ten pictures of a set, in the order they are loaded.
inline constexpr std::array<const char*, 10> pictureFiles{
    "mode-up.gif", "mode-dn.gif", "options-up.gif", "options-dn.gif", "left-up.gif",
    "left-dn.gif", "right-up.gif", "right-dn.gif",   "q-up.gif",       "q-dn.gif",
};

// The set's folder under programFolder/skins, found without regard to letter case; nullopt
// when there is none, or when the name is no plain folder name (a separator, "..") and so
// could lead out of the skins folder.
std::optional<QString> folderOf(const QString& programFolder, const QString& setName);

// The picture file of the set folder, found without regard to letter case; the folder and the
// name joined as given when no file matches.
QString pictureIn(const QString& setFolder, const QString& fileName);

} // namespace buttonsets
