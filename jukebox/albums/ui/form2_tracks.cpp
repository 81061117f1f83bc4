// The album creation screen's track list: drops, the folder pickers and the list's popup, and
// the album name box that takes no path separators.
#include "jukebox/albums/ui/form2.h"

#include "jukebox/albums/album_names.h"
#include "platform/dialogs/dialogs.h"

#include <QCursor>

namespace {

const QString folderPickerTitle = QStringLiteral("Locate the folder that contains the mp3/wma files you want");

} // namespace

void Form2::List1_OLEDragDrop(const QStringList& files)
{
    for (const QString& file : files)
        if (albums::isAudioTrackName(albums::fileNameOf(file)))
            List1->addItem(file);
}

void Form2::List1_MouseDown(int Button)
{
    selectedtrack = List1->selectedItems().isEmpty() ? -1 : List1->currentRow();
    if (Button == forms::RightButton)
        men1->popup(QCursor::pos());
}

void Form2::mnudel1_Click()
{
    if (List1->selectedItems().isEmpty()) {
        dialogs::msgbox(QStringLiteral("Please Select a Track first"));
        return;
    }
    if (selectedtrack >= 0 && selectedtrack < List1->count())
        delete List1->takeItem(selectedtrack);
}

void Form2::addFolderTracks(const QString& folder)
{
    if (!File1.setPath(folder))
        return; // nothing of a folder listed before is added
    for (int i = 0; i < File1.ListCount(); ++i)
        List1->addItem(albums::pathIn(folder, File1.List(i)));
}

void Form2::Command4_Click()
{
    const QString folder = dialogs::folder(folderPickerTitle, QString());
    if (!folder.isEmpty())
        addFolderTracks(folder);
}

void Form2::Command5_Click()
{
    List1->clear();
    const QString folder = dialogs::folder(folderPickerTitle, QString());
    if (!folder.isEmpty()) {
        Label1->setText(folder);
        addFolderTracks(folder);
    }
    Label7->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Label4, Text2, Text3})
        w->show();
    // The folder's own name is offered as the album name; the user types the artist.
    Text2->setText(albums::fileNameOf(File1.Path()));
}

void Form2::Text2_KeyDown(int KeyCode)
{
    if (KeyCode != backslashKey && KeyCode != slashKey)
        return;
    const QChar separator = KeyCode == backslashKey ? QLatin1Char('\\') : QLatin1Char('/');
    dialogs::msgbox(QStringLiteral("This character not allowed in the name - a hyphen will be substituted"));
    Text2->setText(Text2->text().replace(separator, QLatin1Char('-')));
}
