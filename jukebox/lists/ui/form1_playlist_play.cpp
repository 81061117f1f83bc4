// Playing the open playlist: its entries at random without repeats, each start counted.
#include "jukebox/core/ui/form1.h"

#include "jukebox/core/module1.h"
#include "jukebox/lists/playlist_table.h"
#include "jukebox/playback/shuffle_draw.h"
#include "platform/dialogs/dialogs.h"

#include <QDir>
#include <QFileInfo>

void Form1::faver()
{
    const int r = playback::drawUnplayed(Text1, List1->count());
    if (r < List1->count())
        List1->setCurrentRow(r);
    Text1 += QString::number(List1->currentRow()) + QLatin1Char(',');
    Image2->setPicture(Image20);
    const std::optional<QString> folder = playSelectedEntry();
    if (!folder) {
        dialogs::msgbox(QStringLiteral("Track not found or could not play!"));
        return;
    }
    // The album of the entry's folder counts the start; an entry of no catalogued album counts nowhere.
    countPlay(*folder, playback::FolderEnd::WithSeparator);
}

std::optional<QString> Form1::playSelectedEntry()
{
    const QListWidgetItem* row = List1->currentItem();
    if (!row)
        return std::nullopt;
    // The first entry showing that text, whichever playlist it belongs to.
    const std::optional<lists::EntryFile> entry = lists::entryFile(Module1::dbpath, row->text());
    if (!entry || entry->path.isEmpty())
        return std::nullopt;
    const QString file = entry->path + entry->track;
    // A missing file would play nothing and still be counted.
    if (!QFileInfo(file).isFile())
        return std::nullopt;
    if (playpicfile.setPath(entry->path) && playpicfile.ListCount() > 0)
        Image2->loadPicture(QDir(playpicfile.Path()).filePath(playpicfile.List(0)));
    startTrack(file);
    return entry->path;
}
