// Opening the track-listing popup on an album of the grid.
#include "jukebox/core/ui/form1.h"

#include "jukebox/lists/ui/form3.h"

void Form1::mnulist_Click()
{
    showlist();
}

void Form1::showlist()
{
    if (forms::isLoaded<Form3>())
        forms::instance<Form3>().unload();
    Form3& popup = forms::instance<Form3>();
    popup.setOwner(*this);
    popup.Form_Load();
    popup.setWindowTitle(modefave ? QStringLiteral("Playlist Mode") : QStringLiteral("Track List"));
    popup.Label2 = modefave ? QStringLiteral("True") : QStringLiteral("False");
    QString folder;
    QString name;
    if (clickedslot >= 0 && size_t(clickedslot) < Label1.size()) {
        // An album whose record is gone lists nothing rather than the current record's tracks.
        if (Data1.Recordset().FindFirst(QStringLiteral("ID"), Label5[size_t(clickedslot)]->text())
            && !Data1.Recordset().NoMatch())
            folder = BText1.Text();
        name = Label1[size_t(clickedslot)]->text();
    }
    popup.listAlbum(folder, name);
    popup.move(mapToGlobal(rect().center()) - popup.rect().center());
    forms::showInFront(popup);
}
