// Random play of a collection: a random album of the working list, a random track of it.
#include "jukebox/core/ui/form1.h"

#include "jukebox/core/module1.h"
#include "jukebox/playback/shuffle_draw.h"
#include "platform/dialogs/dialogs.h"

namespace {

const QString notFound = QStringLiteral("File not found!  This album has been moved or changed");

} // namespace

void Form1::collrandomiser()
{
    // A title is no album: a track that ends or a skip while the list of collections is shown
    // starts nothing and reports no missing album.
    if (!collectionAlbumsListed)
        return;
    const int rows = List1->count();
    const int row = playback::pickIndex(rows);
    if (row < rows)
        List1->setCurrentRow(row);
    const QString album = row < rows ? List1->item(row)->text() : QString();
    if (!Data1.Recordset().FindFirst(QStringLiteral("Album"), album) || Data1.Recordset().NoMatch()) {
        dialogs::msgbox(notFound);
        return;
    }
    const QString folder = BText1.Text();
    listAlbumFolder();
    const int file = playback::pickIndex(SongList.ListCount());
    // A folder that is gone or holds no audio has no track to play.
    if (file >= SongList.ListCount()) {
        dialogs::msgbox(notFound);
        return;
    }
    SongList.ListIndex = file;
    const QString name = SongList.List(file);
    colltrackpath = folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
    if (bText9.Text().isEmpty()) {
        Image14->setPicture(Image20);
    } else {
        const QPixmap cover = albumCover(folder, bText9.Text(), Image14);
        if (!cover.isNull())
            Image14->setPicture(cover);
    }
    Label4->setText(Module1::stripext(name));
    player();
    if (isActiveWindow())
        List1->setFocus(); // Space skips at once
}
