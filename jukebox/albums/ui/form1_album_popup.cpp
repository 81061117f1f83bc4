// What the user does to one album from the cover grid: drops audio files on its cover, and the
// album popup's Add songs, Rename, Get Cover Art, Explore and Delete.
#include "jukebox/core/ui/form1.h"

#include "jukebox/albums/album_names.h"
#include "jukebox/albums/track_copy.h"
#include "jukebox/albums/ui/covers_frm.h"
#include "jukebox/albums/ui/dropped_files.h"
#include "jukebox/albums/ui/form4.h"
#include "platform/dialogs/dialogs.h"
#include "platform/forms/hourglass.h"
#include "platform/shell/shell.h"

#include <QMetaObject>

void Form1::wireAlbumPopup()
{
    connect(mnuaddsongs, &QAction::triggered, this, &Form1::mnuaddsongs_Click);
    connect(mnurename, &QAction::triggered, this, &Form1::mnurename_Click);
    connect(mnuart, &QAction::triggered, this, &Form1::mnuart_Click);
    connect(mnuexplore, &QAction::triggered, this, &Form1::mnuexplore_Click);
    connect(mnumaindel, &QAction::triggered, this, &Form1::mnumaindel_Click);
}

void Form1::acceptCoverDrops(int i)
{
    auto* target = new FileDropTarget(Image1[size_t(i)]);
    connect(target, &FileDropTarget::filesDropped, this,
            [this, i](const QStringList& files) { Image1_OLEDragDrop(i, files); });
}

namespace {

// Told once the action is over: a drop's file manager waits for the drop to end.
void tellAfterwards(Form1* main, const QString& text)
{
    QMetaObject::invokeMethod(main, [text] { dialogs::msgbox(text); }, Qt::QueuedConnection);
}

} // namespace

bool Form1::findAlbumOfSlot(int slot)
{
    if (slot < 0 || size_t(slot) >= Label5.size() || Label5[size_t(slot)]->text().isEmpty())
        return false;
    if (!Data1.Recordset().FindFirst(QStringLiteral("ID"), Label5[size_t(slot)]->text())) {
        tellAfterwards(this, QStringLiteral("The album's record could not be read: ") + Data1.error().description);
        return false;
    }
    return !Data1.Recordset().NoMatch();
}

void Form1::Image1_OLEDragDrop(int Index, const QStringList& files)
{
    // Without its album's record the current record is another album's, whose folder is not the
    // one the user dropped on.
    if (!findAlbumOfSlot(Index))
        return;
    const QString folder = BText1.Text();
    albums::TrackCopier copier(folder);
    QStringList failures;
    for (const QString& file : files) {
        if (!albums::isAudioTrackName(file))
            continue;
        if (const QString problem = copier.copy(file); !problem.isEmpty())
            failures << QStringLiteral("%1 (%2)").arg(file, problem);
    }
    if (!failures.isEmpty())
        tellAfterwards(this, albums::copyFailuresMessage(failures));
}

void Form1::mnuaddsongs_Click()
{
    // The add-tracks screen takes the album folder when it opens, so paging on meanwhile does not
    // change where the tracks go.
    if (findAlbumOfSlot(clickedslot))
        Form4::showForCurrentAlbum();
}

void Form1::mnurename_Click()
{
    const int slot = clickedslot;
    if (!findAlbumOfSlot(slot))
        return;
    QString name = dialogs::inputbox(QStringLiteral("Enter new name for album"), dialogs::defaultTitle,
                                     Label1[size_t(slot)]->text());
    if (name.isEmpty())
        return;
    name.replace(QLatin1Char('&'), QLatin1String("and"));
    if (const QString problem = albums::albumNameProblem(name); !problem.isEmpty()) {
        dialogs::msgbox(problem);
        return;
    }
    forms::Hourglass hourglass(this);
    const QString before = BText6.Text();
    BText6.setText(name);
    if (!Data1.UpdateRecord()) {
        // Back to the stored name, so that the next move of the record does not store it after all.
        BText6.setText(before);
        hourglass.restore();
        dialogs::msgbox(QStringLiteral("The album could not be renamed: ") + Data1.error().description);
        return;
    }
    Data1.Recordset().MoveLast();
    Label1[size_t(slot)]->setText(name);
    populate();
}

void Form1::mnuart_Click()
{
    const int slot = clickedslot;
    if (!findAlbumOfSlot(slot))
        return;
    CoversFrm& editor = forms::instance<CoversFrm>(); // loads it, before its labels are written
    editor.Label1->setText(Label1[size_t(slot)]->text());
    editor.Label2 = Label5[size_t(slot)]->text();
    editor.Label4 = QString::number(slot);
    forms::showInFront(editor);
}

void Form1::mnuexplore_Click()
{
    if (!findAlbumOfSlot(clickedslot))
        return;
    shell::openWithDesktopOrSay(BText1.Text(), QStringLiteral("The album's folder could not be opened: %1"));
}

void Form1::mnumaindel_Click()
{
    if (albumlist.size() < 3) {
        dialogs::msgbox(QStringLiteral("Brisela needs at least two albums present!  Please create some new ones before "
                                       "deleting these ones."),
                        dialogs::OKOnly, QStringLiteral("Briseyla"));
        return;
    }
    const int slot = clickedslot;
    if (!findAlbumOfSlot(slot))
        return;
    const QString answer = dialogs::inputbox(
        QStringLiteral("Are you sure?  This will remove the album: ") + Label1[size_t(slot)]->text()
        + QStringLiteral(" from Brisela (but not delete it from your disk) - you must type \"yes\" to confirm..."));
    if (answer != QLatin1String("yes"))
        return;
    forms::Hourglass hourglass(this);
    if (!Data1.Recordset().Delete()) {
        hourglass.restore();
        dialogs::msgbox(QStringLiteral("The album could not be removed: ") + Data1.error().description);
        return;
    }
    Data1.Refresh();
    Data1.Recordset().MoveFirst();
    populate();
    unloader();
}
