/*
 * The add-tracks screen, built in code as a centred window with a drop list, a hint and Okay and
 * Cancel buttons placed in twips. showForCurrentAlbum sets targetFolder from the main screen's
 * BText1 before showing, and Okay copies every listed file into that folder through one
 * TrackCopier. Copied rows leave the list and failed rows stay. Afterwards the main screen is
 * maximised and its open track list is read again; the screen then unloads unless some copy
 * failed. Cancel and closing the window both go through unload.
 */
#include "jukebox/albums/ui/form4.h"

#include "jukebox/albums/album_names.h"
#include "jukebox/albums/track_copy.h"
#include "jukebox/albums/ui/main_screen.h"
#include "jukebox/core/module1.h"
#include "jukebox/core/ui/form1.h"
#include "platform/dialogs/dialogs.h"
#include "platform/forms/design.h"
#include "platform/forms/hourglass.h"
#include "platform/forms/twips.h"

#include <QCloseEvent>

using forms::setTwips;

namespace {

constexpr int formWidth = 6000;
constexpr int formHeight = 5400;

// The open album's track list follows its folder again, keeping the selected track, so the
// list's rows and the files the player plays stay in step.
void relistOpenAlbum(Form1& main, const QString& folder)
{
    // Read before Refresh, because once the copied files are listed the same row may hold a
    // different file; the file name is what gets matched below.
    const QString selectedFile = main.SongList.List(main.List1->currentRow());
    main.SongList.Refresh();
    // SongList is refreshed in every case, but the visible rows are rebuilt only for an ordinary
    // album (not favourites or a collection) whose folder is the one copied into.
    if (main.modefave || main.collectionmode || main.bText15 != folder)
        return;
    main.List1->clear();
    // Row i and SongList entry i are filled together, so they stay in step; if the previously
    // selected file is no longer listed, no row is made current.
    for (int i = 0; i < main.SongList.ListCount(); ++i) {
        main.List1->addItem(Module1::stripext(main.SongList.List(i)));
        if (!selectedFile.isEmpty() && main.SongList.List(i) == selectedFile) {
            main.List1->setCurrentRow(i);
            main.SongList.ListIndex = i;
        }
    }
}

} // namespace

Form4::Form4()
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Add tracks"));
    forms::centreTwips(this, formWidth, formHeight);
    List1 = forms::child<TrackDropList>(this, "List1");
    setTwips(List1, 120, 120, 5760, 3600);
    Label1 = forms::child<forms::Label>(this, "Label1");
    Label1->setWordWrap(true);
    Label1->setText(QStringLiteral("Alternatively, you can simply just drop any music file on top of any album cover to "
                                   "add it to that album - use right-click and explore to find files..."));
    setTwips(Label1, 120, 3840, 5760, 720);
    Command1 = forms::child<QPushButton>(this, "Command1");
    Command1->setText(QStringLiteral("Okay"));
    setTwips(Command1, 1680, 4680, 2000, 500);
    Command2 = forms::child<QPushButton>(this, "Command2");
    Command2->setText(QStringLiteral("Cancel"));
    setTwips(Command2, 3880, 4680, 2000, 500);
    connect(List1, &TrackDropList::filesDropped, this, &Form4::List1_OLEDragDrop);
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form4::Command2_Click);
    Form_Load();
}

Form4& Form4::showForCurrentAlbum()
{
    Form4& screen = forms::instance<Form4>();
    // Read once, here: Command1_Click copies into this value, not into whatever album the main
    // screen shows when Okay is pressed.
    screen.targetFolder = forms::instance<Form1>().BText1.Text();
    forms::showInFront(screen);
    return screen;
}

void Form4::Form_Load()
{
    List1->setAcceptDrops(true);
}

void Form4::List1_OLEDragDrop(const QStringList& files)
{
    List1->addItems(files);
}

void Form4::Command1_Click()
{
    if (List1->count() == 0)
        return;
    // Any name without a three-letter extension, such as a dropped folder, stops the whole batch
    // before anything is copied. Only that first such row is removed, so pressing Okay again tries
    // the rest.
    for (int i = 0; i < List1->count(); ++i) {
        if (!albums::hasThreeLetterExtension(List1->item(i)->text())) {
            dialogs::msgbox(QStringLiteral("Please add individual tracks, not albums.  Folder will not be added."),
                            dialogs::OKCancel);
            delete List1->takeItem(i);
            return;
        }
    }
    forms::Hourglass hourglass(this);
    // A file that cannot be copied stays listed, so the user sees which and can try again.
    albums::TrackCopier copier(targetFolder);
    QStringList failures;
    int kept = 0;
    // The loop always reads the row at index kept. A copied row is taken out, so the next file
    // slides into that index; a failed row stays and kept steps past it. With three files where
    // the second fails: row 0 is copied and removed, the failing file becomes row 0 and kept
    // becomes 1, then the third file at row 1 is copied, and the loop ends with count 1 equal to
    // kept.
    while (List1->count() > kept) {
        const QString file = List1->item(kept)->text();
        const QString problem = copier.copy(file);
        if (problem.isEmpty()) {
            delete List1->takeItem(kept);
        } else {
            failures << QStringLiteral("%1 (%2)").arg(file, problem);
            ++kept;
        }
    }
    hourglass.restore();
    maximiseMainScreen();
    // Relisting runs even when some copies failed, so the main screen shows the files that did
    // arrive.
    relistOpenAlbum(forms::instance<Form1>(), targetFolder);
    // With failures the screen stays open, still listing the files that failed.
    if (!failures.isEmpty()) {
        dialogs::msgbox(albums::copyFailuresMessage(failures));
        return;
    }
    unload();
}

void Form4::Command2_Click()
{
    unload();
}

void Form4::closeEvent(QCloseEvent* event)
{
    // Closing with the title bar does what Cancel does: the event is accepted and the screen
    // unloaded.
    event->accept();
    unload();
}
