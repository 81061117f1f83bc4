// The main screen's menus whose items come from the catalogue: the genre filters and
// the playlists.
#include "jukebox/core/ui/form1.h"

#include "jukebox/core/module1.h"
#include "jukebox/lists/menu_sources.h"
#include "platform/forms/menu_array.h"
#include "platform/forms/resume_next.h"

using forms::loadItem;
using forms::unloadRunTimeItems;

void Form1::updategenres()
{
    forms::resumeNext("updategenres", [&] {
        unloadRunTimeItems(mnufg1);
        unloadRunTimeItems(mnugensel);
        size_t counter = 1;
        for (const auto& row : lists::genreCounts(Module1::dbpath)) {
            if (row.genre) {
                const QString caption = lists::genreFilterCaption(row);
                loadItem(mnufg, mnufg1, counter, caption, "mnufg1");
                loadItem(mnugen, mnugensel, counter, caption, "mnugensel");
            }
            ++counter;
        }
    });
}

void Form1::updateplaylists()
{
    forms::resumeNext("updateplaylists", [&] {
        unloadRunTimeItems(mnuplay2);
        unloadRunTimeItems(mnupldel2);
        unloadRunTimeItems(mnuplyright);
        size_t i = 1;
        for (const auto& name : lists::playlistNames(Module1::dbpath)) {
            if (name) {
                loadItem(mnuap, mnuplyright, i, *name, "mnuplyright");
                loadItem(mnupl, mnuplay2, i, *name, "mnuplay2");
                loadItem(mnupldel, mnupldel2, i, *name, "mnupldel2");
            }
            ++i;
        }
        mnuplyright[0]->setVisible(false);
        loadItem(mnupl, mnuplay2, i + 1, QStringLiteral("All Playlists"), "mnuplay2");
        // The "[Delete a Playlist]" submenu follows the playlists.
        mnupl->removeAction(mnupldel->menuAction());
        mnupl->addMenu(mnupldel);
    });
}
