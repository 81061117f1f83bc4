// Button sets chosen on the settings screen: loaded onto the main screen's button bar at once.
#include "jukebox/settings/ui/options.h"

#include "jukebox/core/ui/form1.h"
#include "jukebox/settings/button_sets.h"

void Options::buttons()
{
    mainScreen().loadButtonSet();
}

void Options::buttonSetItem_Click(size_t index)
{
    mainScreen().Text4 = QString::fromLatin1(buttonsets::menuSets.at(index).name);
    buttons();
}
