// The main screen's menus whose items come from the catalogue, the genre filters and the
// playlists, and where the items of the genre and playlist menus lead.
#include "jukebox/core/ui/form1.h"

#include "jukebox/core/module1.h"
#include "jukebox/lists/menu_sources.h"
#include "platform/forms/menu_array.h"

using forms::loadItem;
using forms::onItemChosen;
using forms::unloadRunTimeItems;

void Form1::wireLists()
{
    onItemChosen(mnugenre, mnugenre1, this, [this](int index) { mnugenre1_Click(index); });
    onItemChosen(mnufg, mnufg1, this, [this](int index) { mnufg1_Click(index); });
    onItemChosen(mnugen, mnugensel, this, [this](int index) { mnugensel_Click(index); });
    onItemChosen(mnupl, mnuplay2, this, [this](int index) { mnuplay2_Click(index); });
    onItemChosen(mnupldel, mnupldel2, this, [this](int index) { mnupldel2_Click(index); });
    onItemChosen(mnuap, mnuplyright, this, [this](int index) { mnuplyright_Click(index); });
    connect(mnulist, &QAction::triggered, this, &Form1::mnulist_Click);
    connect(mnufd2, &QAction::triggered, this, &Form1::mnufd2_Click);
    // "Select a List:" only shows, as a hint, while there is no playlist to choose.
    mnuplyright[0]->setEnabled(false);
    playpicfile.setPattern(QStringLiteral("*.bmp;*.jpg;*.gif"));
}

void Form1::updategenres()
{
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
}

void Form1::updateplaylists()
{
    unloadRunTimeItems(mnuplay2);
    unloadRunTimeItems(mnupldel2);
    unloadRunTimeItems(mnuplyright);
    size_t i = 1;
    bool anyPlaylist = false;
    for (const auto& name : lists::playlistNames(Module1::dbpath)) {
        if (name) {
            loadItem(mnuap, mnuplyright, i, *name, "mnuplyright");
            loadItem(mnupl, mnuplay2, i, *name, "mnuplay2");
            loadItem(mnupldel, mnupldel2, i, *name, "mnupldel2");
            anyPlaylist = true;
        }
        ++i;
    }
    mnuplyright[0]->setVisible(!anyPlaylist);
    loadItem(mnupl, mnuplay2, i + 1, QStringLiteral("All Playlists"), "mnuplay2");
    // The "[Delete a Playlist]" submenu follows the playlists.
    mnupl->removeAction(mnupldel->menuAction());
    mnupl->addMenu(mnupldel);
}
