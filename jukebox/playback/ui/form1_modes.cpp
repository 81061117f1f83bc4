// The Mode menu's switches between play modes, the jukebox layout, and the album popup's skip
// flag; the wiring of the track list, the queue and these menu items.
#include "jukebox/core/ui/form1.h"

#include "jukebox/core/module1.h"
#include "jukebox/playback/favourites.h"
#include "platform/convert/convert.h"
#include "platform/dialogs/dialogs.h"
#include "platform/forms/twips.h"

using forms::twips;

namespace {

const QString audioPattern = QStringLiteral("*.wma;*.wav;*.mp3;*.ogg;*.m4a;*.m4b;*.flac");
// The grid's frame is this much lower while the queue is shown below it.
constexpr int queuePanelHeight = 2600;

} // namespace

void Form1::setUpModes()
{
    connect(List1, &forms::ListBox::mouseDown, this, &Form1::List1_MouseDown);
    connect(List2, &forms::ListBox::mouseDown, this, &Form1::List2_MouseDown);
    connect(Image15, &forms::Label::clicked, this, &Form1::Image15_Click);
    connect(mnutop, &QAction::triggered, this, &Form1::mnutop_Click);
    connect(playdel, &QAction::triggered, this, &Form1::playdel_Click);
    connect(mnunormal, &QAction::triggered, this, &Form1::mnunormal_Click);
    connect(mnurandom, &QAction::triggered, this, &Form1::mnurandom_Click);
    connect(mnujuke, &QAction::triggered, this, &Form1::mnuplaylist_Click);
    connect(mnufaves, &QAction::triggered, this, &Form1::mnufaves_Click);
    connect(mnushuff, &QAction::triggered, this, &Form1::mnushuff_Click);
    connect(mnuplsh, &QAction::triggered, this, &Form1::mnuplsh_Click);
}

playback::ModeFlags Form1::modeFlags() const
{
    return {normalplay, shuffleall, jukeboxon, collectionmode, collectionedit, albumshuffle, favouritesmode, modefave};
}

void Form1::setModeFlags(const playback::ModeFlags& flags)
{
    normalplay = flags.normalplay;
    shuffleall = flags.shuffleall;
    jukeboxon = flags.jukeboxon;
    collectionmode = flags.collectionmode;
    collectionedit = flags.collectionedit;
    albumshuffle = flags.albumshuffle;
    favouritesmode = flags.favouritesmode;
    modefave = flags.modefave;
}

void Form1::leaveModes(const playback::ModeFlags& before, const playback::ModeFlags& after)
{
    if (before.favouritesmode && !after.favouritesmode) {
        populate();
        unloader();
    }
    if (before.jukeboxon && !after.jukeboxon) {
        Image15->hide();
        List2->hide();
        forms::setHeightTwips(albumframe, twips(albumframe).height() + queuePanelHeight);
        unloader();
    }
}

void Form1::changeMode(const playback::ModeFlags& after)
{
    const playback::ModeFlags before = modeFlags();
    // The saved jukebox marker must not bring the jukebox back once a mode has been chosen.
    Text14.setText(QString());
    setModeFlags(after);
    leaveModes(before, after);
    collFrame->hide();
    outpic->hide();
    VScroll1->hide();
    SongList.setPattern(audioPattern);
    setGridEnabled(true);
    forms::setHeightTwips(List1, twips(RtFrame).height() - twips(List1).top());
}

void Form1::setGridEnabled(bool enabled)
{
    for (int i = 0; i < gridslots && i < int(Image1.size()); ++i) {
        Image1[size_t(i)]->setEnabled(enabled);
        Label1[size_t(i)]->setEnabled(enabled);
    }
}

void Form1::mnunormal_Click()
{
    changeMode(playback::normalPlay(modeFlags()));
    List1->clear();
    Image2->loadPicture(idlePicturePath());
    media1.controls().stop();
    Slider1->setValue(0);
    setWindowTitle(QStringLiteral("Brisela Jukebox: %1 albums loaded.").arg(albumlist.size()));
    Slider1->hide();
    Slider1->show();
}

void Form1::mnurandom_Click()
{
    // Neither the track list nor the player is touched: the first pick replaces both.
    changeMode(playback::shuffleAll(modeFlags()));
    randomiser();
}

void Form1::mnuplaylist_Click()
{
    albumshuffle = false;
    modefave = false;
    jukeboxmode();
}

void Form1::jukeboxmode()
{
    if (jukeboxon)
        return;
    const QString idle = idlePicturePath();
    const playback::ModeFlags before = modeFlags();
    const playback::ModeFlags after = playback::jukeboxLayout(before);
    collFrame->hide();
    setModeFlags(after);
    leaveModes(before, after);
    outpic->hide();
    VScroll1->hide();
    List1->clear();
    List2->clear();
    playlist.clear();
    playlistIndex = -1;
    forms::setHeightTwips(albumframe, twips(albumframe).height() - queuePanelHeight);
    SongList.setPattern(audioPattern);
    Image2->loadPicture(idle);
    setGridEnabled(true);
    media1.controls().stop();
    Slider1->setValue(0);
    unloader(); // rebuilds the grid for the lower frame
    // The queue and its picture go below the grid.
    const QRect frame = twips(albumframe);
    forms::setTwips(List2, frame.left(), frame.top() + frame.height() + 100, frame.width() - 2460, 2460);
    const QRect queue = twips(List2);
    Image15->loadPicture(idle);
    forms::setTwips(Image15, queue.left() + queue.width(), queue.top(), 2460, 2460);
    Slider1->hide();
    Slider1->show();
    List2->show();
    Image15->show();
}

void Form1::mnufaves_Click()
{
    // The first track's caption replaces this one.
    setWindowTitle(windowTitle() + QStringLiteral(" - Random from ") + VarFav
                   + QStringLiteral(" Favourite Albums Mode"));
    changeMode(playback::favouriteAlbums(modeFlags()));
    albumlist = playback::favouriteAlbums(Module1::dbpath, VarFav);
    albumlistIndex = -1;
    unloader(); // rebuilds the grid on the favourite albums
    randomiser();
}

void Form1::mnushuff_Click()
{
    // The album popup made the album current and set the check mark from its flag; choosing the
    // item has turned the mark over already.
    const QString before = bText16.Text();
    bText16.setText(convert::truthText(mnushuff->isChecked()));
    if (!Data1.UpdateRecord()) {
        // The mark and the box go back to the stored flag, so that no later move of the record stores it.
        bText16.setText(before);
        mnushuff->setChecked(!mnushuff->isChecked());
        dialogs::msgbox(QStringLiteral("The album's shuffle setting could not be saved: ") + Data1.error().description);
    }
}
