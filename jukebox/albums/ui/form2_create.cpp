// Creating the album: the checks on the list and the names, the album's folder, tracks and
// record, and the main screen's grid rebuilt to show it.
#include "jukebox/albums/ui/form2.h"

#include "jukebox/albums/album_names.h"
#include "jukebox/albums/new_album.h"
#include "jukebox/albums/ui/main_screen.h"
#include "jukebox/core/module1.h"
#include "jukebox/core/ui/form1.h"
#include "platform/dialogs/dialogs.h"
#include "platform/forms/hourglass.h"
#include "platform/shell/shell.h"

namespace {

const QString problemText = QStringLiteral(
    "Problem!  Perhaps a folder with this name already exists in this location? Or contains an illegal character?  "
    "Please choose a different name or re-scan your folders");

} // namespace

void Form2::Command1_Click()
{
    Form1& main = forms::instance<Form1>();
    if (List1->count() == 0) {
        dialogs::msgbox(locatemode ? QStringLiteral("No tracks have yet been added - please select a folder that "
                                                    "contains music tracks")
                                   : QStringLiteral("No tracks have yet been added - please drag music tracks to the "
                                                    "left hand pain or use the Copy from Folder button"));
        return;
    }
    Text2->setText(albums::cleanAlbumName(Text2->text()));
    if (Text2->text().isEmpty()) {
        dialogs::msgbox(QStringLiteral("Please enter a title."));
        return;
    }
    const QString artist = Text3->text();
    const QString album = Text2->text();
    if (const QString problem = albums::albumNameProblem(albums::displayName(artist, album)); !problem.isEmpty()) {
        dialogs::msgbox(problem);
        return;
    }
    // Albums made here are stored under their display name, so that is the name that must be free.
    if (albums::isCatalogued(main, albums::displayName(artist, album))) {
        dialogs::msgbox(albums::nameTakenText);
        unsetCursor();
        return;
    }
    if (main.albumlist.size() < 2)
        dialogs::msgbox(QStringLiteral("If you have less than 2 albums in Brisela, you must restart the program before "
                                       "they can be added.  This is not needed once you have more than two albums."));

    forms::Hourglass hourglass(this);
    if (locatemode) {
        const QString problem = albums::catalogueFolder(main, Label1->text(), artist, album);
        if (!problem.isEmpty()) {
            hourglass.restore();
            dialogs::msgbox(QStringLiteral("Brisela could not add this album: %1.  Nothing has been added.").arg(problem));
            return;
        }
    } else {
        // jb.ini only supplies the music folder for a settings file that names none.
        Module1::readsetting(QStringLiteral("Program"), QStringLiteral("Path to Music"),
                             albums::jbIniMusicFolder(shell::programFolder()));
        const QString problem = createInMusicFolder(main, artist, album);
        if (!problem.isEmpty()) {
            hourglass.restore();
            dialogs::msgbox(problem);
            return;
        }
    }
    List1->clear();
    hourglass.restore();
    dialogs::msgbox(QStringLiteral("New album created!"), dialogs::OKCancel);
    maximiseMainScreen();
    refreshMainScreen(main);
    unload();
}

QString Form2::createInMusicFolder(Form1& main, const QString& artist, const QString& album)
{
    const auto folders = albums::foldersFor(Module1::musicpath, artist, album, Module1::nested);
    if (!folders)
        return problemText;
    const albums::Creation created = albums::createAlbum(main, *folders, artist, album, List1->entries());
    if (created)
        return {};
    // Past the folder the user also learns what failed; either way nothing is left behind.
    if (created.failure == albums::Creation::Failure::Folder)
        return problemText;
    return problemText + QStringLiteral("\n\n%1.  Nothing has been added.").arg(created.reason);
}

void Form2::refreshMainScreen(Form1& main)
{
    // With one album the grid is rebuilt from the list it has; otherwise the list is read again.
    if (main.albumlist.size() == 1) {
        main.thumb();
        main.display();
    } else {
        main.populate();
        main.unloader();
    }
}
