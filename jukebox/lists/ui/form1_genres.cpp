// Giving an album its genre, and showing only the albums of one genre in the cover grid.
#include "jukebox/core/ui/form1.h"

#include "jukebox/lists/menu_sources.h"
#include "platform/dialogs/dialogs.h"
#include "platform/forms/menu_array.h"

using forms::itemCaption;

namespace {

const QString allAlbums = QStringLiteral("All Albums");

} // namespace

void Form1::mnugenre1_Click(int Index)
{
    // The album is the one whose popup was opened: its record is the current one.
    const QString genre = itemCaption(mnugenre1, Index);
    if (genre.isNull())
        return;
    const QString before = genretext.Text();
    genretext.setText(genre);
    if (!Data1.UpdateRecord()) {
        // Back to the stored genre, so that neither the cover nor the next move of the record takes it up.
        genretext.setText(before);
        dialogs::msgbox(QStringLiteral("The album's genre could not be saved: ") + Data1.error().description);
        return;
    }
    if (clickedslot >= 0 && size_t(clickedslot) < lblgenre.size())
        lblgenre[size_t(clickedslot)]->setText(genre);
    updategenres();
}

void Form1::mnufg1_Click(int Index)
{
    filterByGenre(itemCaption(mnufg1, Index));
}

void Form1::mnugensel_Click(int Index)
{
    if (favouritesmode) {
        favouritesmode = false;
        populate();
        unloader();
    }
    filterByGenre(itemCaption(mnugensel, Index));
}

void Form1::filterByGenre(const QString& caption)
{
    if (caption.isEmpty())
        return;
    const bool all = caption == allAlbums;
    const QString genre = lists::genreOfFilterCaption(caption);
    if (all)
        populate();
    else
        populatefilter(genre);
    unloader();
    setWindowTitle(QStringLiteral("Brisela Jukebox: ") + QString::number(albumlist.size())
                   + QStringLiteral(" albums loaded.")
                   + (all ? QStringLiteral("   **Showing ALL albums.")
                          : QStringLiteral("   **Showing only albums of genre: ") + genre));
}
