// The cover pages: filling the grid's slots from the album list and moving between pages.
#include "jukebox/core/ui/form1.h"

#include "jukebox/core/cover_paging.h"
#include "jukebox/core/module1.h"
#include "jukebox/core/relative_path.h"
#include "platform/shell/shell.h"

#include <algorithm>
#include <utility>
#include <vector>

// Runs in two passes. The first fills each slot's text and collects its picture path. The whole
// page is then decoded ahead in one call, and the second pass sets the pictures. Only
// min(gridslots, Image1 size) slots are filled, and page.entries must hold at least that many.
void Form1::display()
{
    const auto page = coverpaging::fillPage(albumx, gridslots, int(albumlist.size()), scrollVar);
    const int shownSlots = std::min(gridslots, int(Image1.size()));
    std::vector<QString> pictures;
    std::vector<std::pair<QString, QSize>> wanted;
    for (int i = 0; i < shownSlots; ++i) {
        pictures.push_back(fillSlot(i, page.entries[size_t(i)]));
        // An empty path means the slot has no picture. It is left out of decodeAhead and gets
        // Image20.
        if (!pictures.back().isEmpty())
            wanted.emplace_back(pictures.back(), Image1[size_t(i)]->size());
    }
    covers.decodeAhead(wanted);
    for (int i = 0; i < shownSlots; ++i) {
        const QPixmap cover = pictures[size_t(i)].isEmpty() ? QPixmap() : coverFor(pictures[size_t(i)], Image1[size_t(i)]);
        // A cover that cannot be shown gets the no-cover picture, never the slot's previous album's.
        Image1[size_t(i)]->setPicture(cover.isNull() ? Image20 : cover);
    }
    // albumx moves past the page just shown. The next-page paths (".", "+" and Image4) start from
    // here.
    albumx = page.albumxAfter;
    // "jukebox" in Text14 is a one-time request. It is cleared before jukeboxmode runs, so the
    // next display does not start it again.
    if (Text14.Text() == QLatin1String("jukebox")) {
        Text14.setText(QString());
        jukeboxmode();
    } else if (!modefave) {
        setWindowTitle(QStringLiteral("Brisela Jukebox: %1 albums loaded.").arg(albumlist.size()));
    }
}

QPixmap Form1::coverFor(const QString& path, const QWidget* shownIn)
{
    return covers.cover(path, shownIn->size());
}

// Each filled slot sets albumlistIndex to its entry, so after display it holds the last filled
// slot's album.
QString Form1::fillSlot(int i, std::optional<int> entry)
{
    const auto index = size_t(i);
    const QString programFolder = shell::programFolder();
    if (!entry) {
        // Past the last album when the pages stop there: a blank slot.
        Label5[index]->clear();
        lblgenre[index]->clear();
        Label1[index]->clear();
        return programFolder + QStringLiteral("/files/case.jpg");
    }
    albumlistIndex = *entry;
    const QString name = albumlist[*entry];
    if (!Data1.Recordset().FindFirst(QStringLiteral("Album"), name) || Data1.Recordset().NoMatch()) {
        // The list and the catalogue disagree: show the name, but no other album's cover, ID or genre.
        Label1[index]->setText(name);
        Label5[index]->clear();
        if (!lblgenre[0]->isHidden())
            lblgenre[index]->setText(QStringLiteral("---"));
        return {};
    }
    // A leading backslash marks a path relative to musicroot, and the field is expanded in place.
    if (BText1.Text().startsWith(QLatin1Char('\\')))
        BText1.setText(paths::expandRelative(musicroot, BText1.Text()));

    // Central covers come from the program's covers folder. "Default" uses the album folder plus
    // bText9. Any other name uses the album folder plus that name, or case.jpg when that file is
    // missing.
    QString picture;
    if (Module1::centralcovers)
        picture = programFolder + QStringLiteral("/files/covers/") + bText9.Text();
    else if (coverartname == QLatin1String("Default"))
        picture = BText1.Text() + bText9.Text();
    else if (!Module1::fileexists(BText1.Text() + coverartname))
        picture = programFolder + QStringLiteral("/files/case.jpg");
    else
        picture = BText1.Text() + coverartname;

    Label1[index]->setText(BText6.Text());
    Label5[index]->setText(bText7.Text());
    if (!lblgenre[0]->isHidden())
        lblgenre[index]->setText(genretext.Text().isEmpty() ? QStringLiteral("---") : genretext.Text());
    // An empty bText9 means no picture, whichever source was chosen above.
    return bText9.Text().isEmpty() ? QString() : picture;
}

void Form1::image6click()
{
    albumx = coverpaging::previousPageStart(albumx, gridslots, int(albumlist.size()), scrollVar);
    display();
}

void Form1::Image4_Click()
{
    // The page moves forward only when hasNextPage allows it, and display then starts from albumx.
    if (coverpaging::hasNextPage(albumx, int(albumlist.size()), scrollVar))
        display();
}

void Form1::Image6_Click()
{
    image6click();
}
