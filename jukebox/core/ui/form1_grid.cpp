// The cover grid: the display settings applied to the screen, and the grid's slots laid
// out in the cover area, as many as fit or as there are albums.
#include "jukebox/core/ui/form1.h"

#include "jukebox/core/module1.h"
#include "jukebox/core/relative_path.h"
#include "jukebox/settings/button_sets.h"
#include "platform/convert/convert.h"
#include "platform/dialogs/dialogs.h"
#include "platform/forms/twips.h"
#include "platform/shell/shell.h"

#include <QFont>
#include <array>

using forms::setTwips;
using forms::twips;
namespace keys = settingkeys;

namespace {

QString setting(const keys::Key& key)
{
    return Module1::readsetting(key);
}

bool truth(const keys::Key& key, bool fallback)
{
    return convert::toTruthOr(setting(key), fallback);
}

void setFrameLook(QFrame* frame, bool threeD)
{
    frame->setFrameShape(threeD ? QFrame::StyledPanel : QFrame::NoFrame);
    frame->setFrameShadow(threeD ? QFrame::Sunken : QFrame::Plain);
}

} // namespace

void Form1::showborders()
{
    const QColor colour = forms::backColor(Picture2);
    for (QFrame* panel : {Picture2, albumframe, RtFrame})
        setFrameLook(panel, true);
    forms::setBackColor(albumframe, colour);
    forms::setBackColor(Picture2, colour);
}

void Form1::hideborders()
{
    const QColor colour = forms::backColor(Picture2);
    Image15->setBorder(false);
    List2->setFrameShape(QFrame::NoFrame);
    for (QFrame* panel : {Picture2, albumframe, RtFrame})
        setFrameLook(panel, false);
    forms::setBackColor(albumframe, colour);
    forms::setBackColor(Picture2, colour);
}

void Form1::thumb()
{
    applyDisplaySettings();
    if (albumlist.isEmpty()) {
        Image1[0]->hide();
        Label1[0]->hide();
        // Without a catalogue in use (the start-up has said why) adding albums is no advice.
        if (!Module1::dbpath.isEmpty())
            dialogs::msgbox(QStringLiteral(
                "Brisela doesn't yet contain any albums - click on Options > Add New Album to start building your "
                "collection, or use the options screen where Brisela can scan your hard disk for you..   Once done, "
                "you MUST restart Brisela before these first albums are added to the collection."));
        return;
    }
    const bool showGenres = truth(keys::ShowGenres, false);
    const int inset = truth(keys::LabelWidth, false) ? 0 : 250;
    setUpSlotZero(showGenres, inset);

    const QRect frame = twips(albumframe);
    const auto positions = covergrid::buildPositions(frame.width(), frame.height(), thumbsize, thumbgap,
                                                     int(albumlist.size()), gridrebuild);
    for (const auto& at : positions) {
        const int i = gridslots;
        createSlot(i);
        placeSlot(i, at, showGenres, inset);
        ++gridslots;
    }
    albumlistIndex = 0;
    gridrebuild = false;
    Slider1->hide();
    Slider1->show();
}

void Form1::applyDisplaySettings()
{
    Module1::tablecolour = QStringLiteral("0");
    Module1::musicpath = setting(keys::PathToMusic);
    if (truth(keys::ShowBorders, true))
        showborders();
    else
        hideborders();
    // A size or gap that is no number leaves the value as it was; hand-edited extremes are clamped.
    if (const auto size = convert::toInt16(setting(keys::ThumbnailSize)))
        thumbsize = covergrid::clampThumbSize(*size);
    if (const auto gap = convert::toInt16(setting(keys::ThumbnailGap)))
        thumbgap = covergrid::clampThumbGap(*gap);

    const QString back = setting(keys::BackgroundColour);
    if (const auto colour = convert::colourFromText(back))
        for (QWidget* w : std::initializer_list<QWidget*>{albumframe, RtFrame, Picture2, outpic, inpic, collFrame, List1})
            forms::setBackColor(w, *colour);
    Module1::backcolour = back;
    musicroot = setting(keys::PathToMusic);
    const QString text = setting(keys::TextColour);
    if (const auto colour = convert::colourFromText(text))
        for (QWidget* w : std::initializer_list<QWidget*>{Label1[0], Label4, List1, Label9})
            forms::setForeColor(w, *colour);
    Module1::textcolour = text;

    locklist = truth(keys::LockJukeboxList, false);
    bounce = truth(keys::BounceOnMouseover, true);
    autoplay = truth(keys::AutoplayOnClick, true);
    scrollVar = truth(keys::ScrollCoversZA, true);

    for (QWidget* target : std::initializer_list<QWidget*>{Label1[0], Label9}) {
        QFont font(setting(keys::FontName));
        if (const auto size = convert::toDouble(setting(keys::FontSize)); size && *size > 0)
            font.setPointSizeF(*size);
        font.setBold(truth(keys::FontBold, true));
        target->setFont(font);
    }
    Label9->setText(QStringLiteral("Click an Album to start..."));

    loadWallpaper(Image13, keys::Wallpaper, false);
    loadWallpaper(Image19, keys::Wallpaper2, true);
    Module1::centralcovers = truth(keys::StoreImagesCentrally, false);

    Text3 = setting(keys::ListFontSize);
    if (Text3.isEmpty())
        Text3 = QStringLiteral("10");
    if (const auto points = convert::toDouble(Text3); points && *points > 0) {
        QFont listFont = List1->font();
        listFont.setPointSizeF(*points);
        List1->setFont(listFont);
    }
    Text4 = setting(keys::Buttonset);

    setTwips(Label9, 50, 4500, twips(List1).width() - 150, 450);
    forms::setTopTwips(List1, 5045);

    startshuffle = truth(keys::StartInShuffleMode, false);
    shufflejukeboxlist = truth(keys::ShuffleJukeboxList, false);
    VarFav = setting(keys::FavouriteCount);

    loadButtonSet();
    choosePlayerInterface();
    Module1::nested = truth(keys::Nested, false);

    Text2.setText(setting(keys::AddRandomSongs));
    if (const auto state = convert::toTruth(Text2.Text()))
        addrandomsongs = *state;
}

void Form1::loadWallpaper(forms::Image* target, const settingkeys::Key& key, bool clearOnNoPicture)
{
    // A relative value (a leading "\") lies under the program folder.
    const QString value = paths::expandRelative(shell::programFolder(), setting(key));
    if (value == QLatin1String("No Picture")) {
        if (clearOnNoPicture)
            target->clearPicture();
        return;
    }
    // The picture named, else the default one, else the picture shown stays. Every rebuild of the
    // grid shows the wallpapers again: each file is decoded once, in the cache, and the default
    // only when the one named cannot be shown.
    for (const QString& path : {value, shell::programFolder() + QStringLiteral("/files/vis.jpg")}) {
        const QPixmap picture = wallpapers.cover(path, QSize()); // the control stretches it
        if (!picture.isNull()) {
            target->setPicture(picture);
            return;
        }
    }
}

void Form1::loadButtonSet()
{
    Module1::skinfolder = shell::programFolder() + QStringLiteral("/skins/") + Text4 + QLatin1Char('/');
    // Set and file names in any letter case; a set that is missing (or whose name would lead
    // out of the skins folder) keeps the pictures shown.
    const auto folder = buttonsets::folderOf(shell::programFolder(), Text4);
    if (!folder)
        return;
    // The pictures in the order of buttonsets::pictureFiles.
    const std::array<forms::Image*, 10> pictures{Image7, Image8, Image9, Image10, Image5,
                                                 Image6, Image3, Image4, Image11, Image12};
    // Every rebuild of the grid shows them again: each file is decoded once, in the cache. A
    // missing or unreadable one keeps its picture.
    for (size_t i = 0; i < pictures.size(); ++i) {
        const QPixmap picture =
            buttonPictures.cover(buttonsets::pictureIn(*folder, QString::fromLatin1(buttonsets::pictureFiles[i])), QSize());
        if (!picture.isNull())
            pictures[i]->setPicture(picture);
    }
}

void Form1::choosePlayerInterface()
{
    showPlayerInterface(truth(keys::UseWMPlayer, false));
}

void Form1::showPlayerInterface(bool own)
{
    if (own) {
        Image16->setPicture(Imagebank1);
        media1.setVisible(true);
        media1Interface->show();
        PlayerBox->hide();
        Timer2.stop();
    } else {
        applycolours();
        PlayerBox->show();
        Timer2.start();
        media1.setVisible(false);
        media1Interface->hide();
        Image16->setPicture(Image13->picture());
    }
}

void Form1::setUpSlotZero(bool showGenres, int inset)
{
    const int gridtop = thumbgap;
    Label1[0]->show();
    setTwips(lblgenre[0], thumbgap + inset, thumbsize - 400 + gridtop, thumbsize - 2 * inset, covergrid::genreHeight);
    lblgenre[0]->setVisible(showGenres);
    Image1[0]->show();
    Shape2[0]->show();
    const auto rects = covergrid::slotRects({thumbgap, gridtop}, thumbsize, inset == 0);
    setTwips(Image1[0], rects.cover);
    setTwips(Shape2[0], rects.shadow);
    setTwips(Label1[0], rects.name);
    setTwips(Label5[0], rects.id);
    forms::setBackColor(lblgenre[0], forms::backColor(Picture2));
    forms::setForeColor(lblgenre[0], forms::foreColor(Label1[0]));
    forms::setTopTwips(RtFrame, twips(albumframe).top());
    if (const auto colour = convert::colourFromText(setting(keys::GenreBackColour)))
        forms::setBackColor(lblgenre[0], *colour);
    if (const auto colour = convert::colourFromText(setting(keys::GenreTextColour)))
        forms::setForeColor(lblgenre[0], *colour);
}

void Form1::createSlot(int i)
{
    if (i < int(Image1.size()))
        return; // slot 0 is the design's; slots above are made once per build
    auto* shadow = new forms::Shape(albumframe);
    shadow->setObjectName(QStringLiteral("Shape2"));
    shadow->setPalette(Shape2[0]->palette());
    auto* cover = new forms::Image(albumframe);
    cover->setObjectName(QStringLiteral("Image1"));
    auto* name = new forms::Label(albumframe);
    name->setObjectName(QStringLiteral("Label1"));
    auto* id = new forms::Label(albumframe);
    id->setObjectName(QStringLiteral("Label5"));
    auto* genre = new forms::Label(albumframe);
    genre->setObjectName(QStringLiteral("lblgenre"));
    // Every slot looks like slot 0.
    for (const auto& [copy, design] : {std::pair<forms::Label*, forms::Label*>{name, Label1[0]}, {genre, lblgenre[0]}}) {
        copy->setFont(design->font());
        copy->setPalette(design->palette());
        copy->setAlignment(design->alignment());
        copy->setWordWrap(design->wordWrap());
        copy->setAutoFillBackground(design->autoFillBackground());
        forms::setForeColor(copy, forms::foreColor(design)); // the colour given, not the one drawn
    }
    // Covers that ignore taps (collections mode) stay so across a rebuild.
    cover->setEnabled(Image1[0]->isEnabled());
    name->setEnabled(Label1[0]->isEnabled());
    genre->setText(QStringLiteral("---"));
    Shape2.push_back(shadow);
    Image1.push_back(cover);
    Label1.push_back(name);
    Label5.push_back(id);
    lblgenre.push_back(genre);
    wireSlot(i);
}

void Form1::placeSlot(int i, covergrid::SlotPosition at, bool showGenres, int inset)
{
    const auto rects = covergrid::slotRects(at, thumbsize, inset == 0);
    const auto index = size_t(i);
    setTwips(Shape2[index], rects.shadow);
    Shape2[index]->show();
    Shape2[index]->raise();
    setTwips(Image1[index], rects.cover);
    Image1[index]->show();
    Image1[index]->raise();
    setTwips(Label1[index], rects.name);
    Label1[index]->show();
    Label1[index]->raise();
    setTwips(Label5[index], rects.id);
    Label5[index]->hide();
    setTwips(lblgenre[index], rects.genre);
    lblgenre[index]->setVisible(showGenres);
    lblgenre[index]->raise();
}

void Form1::removeSlot(int i)
{
    const auto index = size_t(i);
    // Hidden at once: the deletion waits for the event loop the rebuild was called from, and a box
    // opened meanwhile runs a loop of its own, in which a transparent caption left showing would
    // be drawn under the new slot's caption.
    for (QWidget* w : std::initializer_list<QWidget*>{Image1[index], Label1[index], Shape2[index], lblgenre[index], Label5[index]}) {
        w->hide();
        w->deleteLater();
    }
    Image1.pop_back();
    Label1.pop_back();
    Shape2.pop_back();
    lblgenre.pop_back();
    Label5.pop_back();
}

void Form1::unloader()
{
    if (gridslots == 0)
        return;
    while (gridslots > 1) {
        removeSlot(gridslots - 1);
        for (QWidget* w : std::initializer_list<QWidget*>{Image1[0], Shape2[0], Label1[0], Label5[0], lblgenre[0]})
            w->hide();
        --gridslots;
    }
    albumx = 0;
    gridrebuild = true;
    thumb();
    if (!albumlist.isEmpty())
        display();
}
