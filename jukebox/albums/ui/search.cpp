/*
 * The search screen is built in code by its constructor and tied to one main screen by load, which
 * takes that screen's colours and list font and reads the album lists into a Finder. Find, or
 * Return in the box, runs finder: it fills List3 with result rows and fills List4 in parallel with
 * each row's album name. act opens the selected row on the main screen, and mnuap keeps a track as
 * a favourite song. In touch mode the KB window types into Text3 and sits below this screen.
 * Unloading stops the Finder's listing and unloads the keyboard.
 */
#include "jukebox/albums/ui/search.h"

#include "jukebox/albums/favourite_song.h"
#include "jukebox/albums/ui/kb.h"
#include "jukebox/core/module1.h"
#include "jukebox/core/ui/form1.h"
#include "platform/convert/convert.h"
#include "platform/convert/pointer_codes.h"
#include "platform/dialogs/dialogs.h"
#include "platform/forms/hourglass.h"
#include "platform/forms/twips.h"
#include "platform/screen/screen.h"
#include "platform/shell/shell.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

namespace {

constexpr int formWidth = 9600;
constexpr int formHeight = 7200;

// The selected row, or -1. A list that takes the focus makes its first row current without
// selecting it, so the current row alone is no choice of the user's.
int selectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

} // namespace

Search::Search()
{
    setObjectName(QStringLiteral("Search"));
    setWindowTitle(QStringLiteral("Search for track names"));
    const QSize screenSize = screen::sizePixels();
    forms::setTwips(this, 0, 0, formWidth, formHeight);
    // The window is centred across the screen and 40 pixels from the top; the max with 0 keeps its
    // left edge on the screen when the window is wider than the screen.
    move(std::max(0, (screenSize.width() - width()) / 2), 40);

    Image1 = new forms::Image(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    forms::setTwips(Image1, 0, 0, formWidth, formHeight);
    Label1 = new forms::Label(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    forms::setTwips(Label1, 120, 120, formWidth - 240, 600);
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    forms::setTwips(Text3, 120, 780, formWidth - 2160, 420);
    Command1 = new QPushButton(QStringLiteral("Find"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    forms::setTwips(Command1, formWidth - 1920, 780, 1800, 420);
    List3 = new forms::ListBox(this);
    List3->setObjectName(QStringLiteral("List3"));
    // Uniform item sizes let the view lay out long result lists without measuring each row.
    List3->setUniformItemSizes(true);
    forms::setTwips(List3, 120, 1320, formWidth - 240, formHeight - 1440);

    mnufd2 = new QMenu(this);
    mnufd2->setObjectName(QStringLiteral("mnufd2"));
    mnuap = mnufd2->addAction(QStringLiteral("Add to Favourite Songs"));
    mnuap->setObjectName(QStringLiteral("mnuap"));
    mnucancel = mnufd2->addAction(QStringLiteral("Cancel"));
    mnucancel->setObjectName(QStringLiteral("mnucancel"));

    connect(Command1, &QPushButton::clicked, this, &Search::Command1_Click);
    connect(List3, &QListWidget::itemClicked, this, &Search::List3_Click);
    connect(List3, &QListWidget::itemDoubleClicked, this, &Search::List3_DblClick);
    connect(List3, &forms::ListBox::mouseDown, this, &Search::List3_MouseDown);
    connect(mnuap, &QAction::triggered, this, &Search::mnuap_Click);
    // The filter turns Return or Enter and mouse releases in the box into Text3_KeyDown and
    // Text3_Click.
    Text3->installEventFilter(this);
}

void Search::load(Form1& owner)
{
    // main is a QPointer, so it becomes null if the main screen is destroyed, and act and
    // listFavouriteFolder then return early.
    main = &owner;
    Form_Load();
}

void Search::Form_Load()
{
    forms::setBackColor(this, forms::backColor(main->albumframe));
    Image1->setPicture(main->Image13->picture());
    for (QWidget* w : std::initializer_list<QWidget*>{Text3, List3})
        forms::setBackColor(w, forms::backColor(main->Picture2));
    for (QWidget* w : std::initializer_list<QWidget*>{Text3, List3, Label1})
        forms::setForeColor(w, forms::foreColor(main->Label1[0]));

    // The album database is read again on every load; the Finder also gets the music path setting.
    albumLists = search::Finder(search::readAlbums(Module1::dbpath), Module1::readsetting(settingkeys::PathToMusic));
    QFont font = List3->font();
    // The result rows take the point size of the main screen's track list.
    font.setPointSizeF(main->List1->font().pointSizeF());
    List3->setFont(font);
    // In touch mode the keyboard comes up with the screen's first showing (showModeless).
    virtualkb = convert::toTruthOr(Module1::readsetting(settingkeys::VirtualKB), false);
    Label1->setText(QStringLiteral("Type in a track-name search string, e.g. \"Love\" or \"Blue\"..."));
}

void Search::showModeless(QWidget* owner)
{
    const bool opening = isHidden();
    // The owner is changed only when the screen is opening and the owner differs. The position is
    // saved and restored around setParent, so the place set in the constructor is kept.
    if (opening && parentWidget() != owner) {
        const QPoint at = pos();
        setParent(owner, Qt::Window);
        move(at);
    }
    forms::showInFront(*this);
    // Only after this screen is up: a window manager stacks the keyboard over its owner only
    // when the owner is already there.
    if (opening && virtualkb)
        showKeyboard();
}

void Search::showKeyboard()
{
    KB& kb = forms::instance<KB>();
    // The keyboard becomes a child of this screen but keeps its own window flags, so it stays a
    // separate window.
    if (kb.parentWidget() != this)
        kb.setParent(this, kb.windowFlags());
    // Below the search screen, so the results stay in sight, but lifted over the results' foot
    // where the screen is too short for both: its lowest keys (space, BackSp, Search) must stay
    // on it. Its title bar is taken to be as tall as the search screen's.
    const int frameExtra = frameGeometry().height() - height();
    // For example, on a 768-pixel-high screen with a 250-pixel keyboard and a 30-pixel frame,
    // highestFit is 488. If the search screen's bottom is at 600, the keyboard goes to 488; if its
    // bottom is at 400, it goes to 401. The max with 0 keeps it on the screen when it is taller
    // than the space.
    const int highestFit = screen::sizePixels().height() - kb.height() - frameExtra;
    kb.move(frameGeometry().left(), std::max(0, std::min(frameGeometry().bottom() + 1, highestFit)));
    forms::showInFront(kb);
}

void Search::finder()
{
    Label1->setText(QStringLiteral("Searching..."));
    // Painted at once, because the search below runs on this thread before control returns to the
    // event loop.
    Label1->repaint();
    search::Results found;
    {
        // The hourglass is scoped to the search, so it is restored before the result text is set.
        forms::Hourglass busy(this);
        List3->clear();
        List4.clear();
        found = albumLists.find(Text3->text());
        // Rows and album names come from the same Results, so index i of List3 and of List4 belong
        // together; act and mnuap rely on this.
        List3->addItems(found.rows);
        List4 = found.albums;
    }
    if (found.rows.isEmpty())
        Label1->setText(QStringLiteral("No matches found! Try a simpler search perhaps?"));
    else if (virtualkb)
        Label1->setText(QStringLiteral("Click on any result to move to that album..."));
    else
        Label1->setText(QStringLiteral("Double-click on any result to move to that album..."));
}

void Search::act()
{
    const bool jukebox = windowTitle().contains(QLatin1String("mode"));
    const int row = selectedRow(List3);
    // A row beyond List4, or no main screen left, does nothing.
    if (!main || row < 0 || row >= List4.size())
        return;
    const QString album = List4[row];
    const QString text = List3->item(row)->text();
    const int index = int(main->albumlist.indexOf(album));
    if (index < 0) {
        dialogs::msgbox(QStringLiteral("Error - not found!"));
        return;
    }
    // albumx is set before display, so the found album is the one the grid shows.
    main->albumx = index;
    main->display();
    if (jukebox) {
        if (search::isAlbumRow(text)) {
            main->albumselect(0); // in jukebox mode this lists the album and plays nothing
            unload();
            return;
        }
        chosenTitle = search::titleOfRow(text, album);
        // The lookup here ignores case. The first matching track's file, joined to its album's
        // folder on disk, is added to the queue.
        const auto tracks = albumLists.tracksTitled(album, Qt::CaseInsensitive, chosenTitle);
        if (!tracks.empty()) {
            main->List2->addItem(text);
            main->playlist.append(albumLists.folderOnDisk(tracks.front().album) + tracks.front().file);
            unload();
            // The player is started only when this row is the only one in the queue.
            if (main->List2->count() < 2) {
                main->player();
                if (main->List2->count() < 2)
                    main->playlistpic();
            }
            return;
        }
        // No file of that title: the album opens as outside jukebox mode.
    }
    // List3 is disabled before processEvents, so clicks still pending on the list cannot run act a
    // second time before the screen unloads.
    main->sentfromsearch = true;
    main->albumselect(0);
    List3->setEnabled(false);
    QCoreApplication::processEvents();
    unload();
}

void Search::Command1_Click()
{
    if (Text3->text().isEmpty())
        return;
    // The isLoaded check keeps instance from creating a keyboard just to unload it.
    if (virtualkb && forms::isLoaded<KB>())
        forms::instance<KB>().unload();
    finder();
}

void Search::Text3_KeyDown(int KeyCode)
{
    // 13 is the code eventFilter passes for both Return and Enter.
    if (KeyCode == 13)
        finder();
}

void Search::Text3_Click()
{
    if (virtualkb)
        showKeyboard();
}

void Search::List3_Click()
{
    // A single click opens a result in touch mode and a double click does so otherwise; each
    // handler checks the mode, so one gesture never acts twice.
    if (virtualkb)
        act();
}

void Search::List3_DblClick()
{
    if (!virtualkb)
        act();
}

void Search::List3_MouseDown(int Button, int, int X, int Y)
{
    if (List3->count() == 0 || Button != forms::RightButton)
        return;
    // rowAt gives -1 below the last row, and the current row then stays as it was.
    const int hit = List3->rowAt(X, Y);
    if (hit != -1)
        List3->setCurrentRow(hit);
    // Also below the last row: the menu then acts on the row selected before.
    mnufd2->popup(List3->viewport()->mapToGlobal(QPoint(X, Y)));
}

void Search::mnuap_Click()
{
    const int row = selectedRow(List3);
    if (row < 0 || row >= List4.size())
        return;
    const QString text = List3->item(row)->text();
    if (search::isAlbumRow(text)) {
        dialogs::msgbox(QStringLiteral("Whole albums cannot be added to playlist"));
        return;
    }
    const QString album = List4[row];
    chosenTitle = search::titleOfRow(text, album);
    // favouriteSongName gives nothing when "album - title" cannot be used as a file name, which
    // takes the else branch.
    if (const auto name = search::favouriteSongName(album, chosenTitle)) {
        const QString path = search::favouriteSongFolder(shell::programFolder()) + QLatin1Char('/') + *name;
        // Each album of that name holding the track confirms it; the file keeps the first.
        bool kept = false;
        // Unlike act, this match is case-sensitive. A failed write breaks out of the loop before
        // any confirmation is shown.
        for (const search::Track& track : albumLists.tracksTitled(album, Qt::CaseSensitive, chosenTitle)) {
            QString error;
            // track.album indexes the Finder's album list, so the path is that album's folder plus
            // the track's file.
            if (!kept && !search::writeFavouriteSong(path, albumLists.albums()[size_t(track.album)].folder + track.file,
                                                     &error)) {
                dialogs::msgbox(QStringLiteral("The song could not be added to your Playlist: ") + error);
                break;
            }
            kept = true;
            dialogs::msgbox(QStringLiteral("Song has been added to your Playlist"));
        }
    } else {
        dialogs::msgbox(QStringLiteral("The song could not be added to your Playlist: \"") + album
                        + QStringLiteral(" - ") + chosenTitle + QStringLiteral("\" cannot be a file name."));
    }
    // The favourites listing is refreshed whatever the outcome, including after a failed write.
    listFavouriteFolder();
}

void Search::listFavouriteFolder()
{
    if (!main)
        return;
    main->List1->clear();
    // No favourites yet lists nothing, not the files of the folder listed before.
    main->SongList.setPathOrClear(search::favouriteSongFolder(shell::programFolder()) + QLatin1Char('/'));
    for (int i = 0; i < main->SongList.ListCount(); ++i)
        main->List1->addItem(search::trackTitle(main->SongList.List(i)));
}

void Search::Form_Unload()
{
    // No listing thread outlives the screen's closing, even when its deletion waits.
    albumLists.stopListing();
    // isLoaded keeps instance from creating a keyboard only to unload it.
    if (forms::isLoaded<KB>())
        forms::instance<KB>().unload();
}

void Search::closeEvent(QCloseEvent* event)
{
    event->accept();
    unload();
}

bool Search::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text3 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            Text3_KeyDown(13);
    } else if (watched == Text3 && event->type() == QEvent::MouseButtonRelease) {
        Text3_Click();
    }
    // The base filter still runs, so Text3 also gets the key press or click itself.
    return forms::Form::eventFilter(watched, event);
}
