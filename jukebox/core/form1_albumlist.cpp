// The album set the grid pages through, and the genres of the album popup.
#include "jukebox/core/form1.h"

#include "jukebox/core/album_list.h"
#include "jukebox/core/module1.h"
#include "platform/forms/resume_next.h"
#include "platform/shell/shell.h"

void Form1::populate()
{
    albumlist.clear();
    albumlistIndex = -1;
    forms::resumeNext("populate", [&] { albumlist = albumlist::all(Module1::dbpath); });
}

void Form1::populatefilter(const QString& Value)
{
    albumlist.clear();
    albumlistIndex = -1;
    forms::resumeNext("populatefilter", [&] { albumlist = albumlist::ofGenre(Module1::dbpath, Value); });
}

void Form1::genres()
{
    forms::resumeNext("genres", [&] {
        mnugenre1[0]->setVisible(true);
        while (mnugenre1.size() > 1) {
            delete mnugenre1.back();
            mnugenre1.pop_back();
        }
        for (const QString& genre : albumlist::genreListLines(shell::programFolder() + QStringLiteral("/genres.txt"))) {
            QString shown = genre;
            QAction* item = mnugenre->addAction(shown.replace(QLatin1Char('&'), QLatin1String("&&")));
            item->setObjectName(QStringLiteral("mnugenre1"));
            item->setData(genre); // the genre stored when the item is chosen, exactly as written
            item->setCheckable(true);
            mnugenre1.push_back(item);
        }
    });
}
