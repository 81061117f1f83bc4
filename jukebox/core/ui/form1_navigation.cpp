// Moving around the grid without opening an album: keys, the letter bar, the button
// bar's skinned buttons and their hover pictures, and the Options menu on a right-click.
#include "jukebox/core/ui/form1.h"

#include "jukebox/albums/ui/help.h"
#include "jukebox/core/cover_paging.h"
#include "platform/convert/pointer_codes.h"
#include "platform/forms/twips.h"

#include <QCursor>
#include <QKeyEvent>

namespace {

// Key codes as the handlers compare them: letters by their upper-case code, and the
// comma and full-stop keys by theirs.
int keyCode(const QKeyEvent* event)
{
    // Letters give 65 plus their place in the alphabet, so Key_C gives 67. Comma gives 188 and
    // full stop 190. Plus and minus give 107 and 109 on the keypad and 187 and 189 elsewhere, and
    // Space gives 32.
    const int key = event->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 65 + (key - Qt::Key_A);
    switch (key) {
    case Qt::Key_Comma:
        return 188;
    case Qt::Key_Period:
        return 190;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Plus:
        return event->modifiers() & Qt::KeypadModifier ? 107 : 187;
    case Qt::Key_Minus:
        return event->modifiers() & Qt::KeypadModifier ? 109 : 189;
    default:
        // Any other key keeps only the low 16 bits of Qt's code.
        return key & 0xFFFF;
    }
}

// Keys the screen takes from whichever control has the focus: letters, "," and "." and Ctrl
// combinations. The rest (Space, keypad "+" and "-", arrows) stay with the control.
bool isScreenKey(int code, int shift)
{
    // Letters, comma and full stop go to the screen, as does every key whose shift code is 2.
    // Keypad plus (107), keypad minus (109) and Space (32) go to the screen only together with
    // that shift code.
    return shift == 2 || (code >= 65 && code <= 90) || code == 188 || code == 190;
}

} // namespace

void Form1::wireNavigation()
{
    // The up picture of a button gives way to its down picture under the pointer; only
    // the down picture takes the click.
    connect(Image3, &forms::Label::mouseMoved, this, [this] { Image3->hide(); Image4->show(); });
    // Only the down pictures (Image4, 6, 8, 10 and 12) are connected to clicked below, so a button
    // acts only after the pointer has passed over it.
    connect(Image5, &forms::Label::mouseMoved, this, [this] { Image6->show(); Image5->hide(); });
    // Image7 and Image9 are joined: bringing up one's down picture puts the other back to its up
    // picture. This keeps the two from showing down at the same time.
    connect(Image7, &forms::Label::mouseMoved, this, [this] {
        Image7->hide();
        Image8->show();
        Image10->hide();
        Image9->show();
    });
    connect(Image9, &forms::Label::mouseMoved, this, [this] {
        Image9->hide();
        Image10->show();
        Image8->hide();
        Image7->show();
    });
    connect(Image11, &forms::Label::mouseMoved, this, [this] { Image11->hide(); Image12->show(); });
    // layoutCoverArea sizes Image19 to the whole button bar, so the pointer on the bar's empty
    // space puts every button back to rest.
    connect(Image19, &forms::Label::mouseMoved, this, &Form1::buttonsToRest);
    // layoutCoverArea sizes Image13 to the whole cover frame. Moving over it gives the clicked
    // slot's cover its border back, but only when clickedslot is a valid index into Image1. It
    // then rests the buttons and hides the letter bar.
    connect(Image13, &forms::Label::mouseMoved, this, [this] {
        if (clickedslot >= 0 && clickedslot < int(Image1.size()))
            Image1[size_t(clickedslot)]->setBorder(true);
        buttonsToRest();
        letterbar->hide();
    });
    connect(Image4, &forms::Label::clicked, this, &Form1::Image4_Click);
    connect(Image6, &forms::Label::clicked, this, &Form1::Image6_Click);
    connect(Image8, &forms::Label::clicked, this, [this] { mnuMode->popup(QCursor::pos()); });
    connect(Image10, &forms::Label::clicked, this, [this] { mnuoptions->popup(QCursor::pos()); });
    connect(Image12, &forms::Label::clicked, this, &Form1::Image12_Click);
    // Right-clicking the covers opens the Options menu except in collection mode.
    connect(Image13, &forms::Label::mouseDown, this, [this](int button, int, int, int) {
        if (button == forms::RightButton && !collectionmode)
            mnuoptions->popup(QCursor::pos());
    });
    // Label6 spans the top of the cover frame (see layoutRest), so the pointer there brings up the
    // letter bar.
    connect(Label6, &forms::Label::mouseMoved, this, &Form1::showLetterBar);
    connect(Label7, &forms::Label::clicked, this, &Form1::Label7_Click);
    connect(Label7, &forms::Label::mouseMoved, this, [this] {
        Label7->setBorder(true);
        for (auto* letter : Charlabel)
            letter->setBorder(false);
    });
    // Pointer moves over the frame and the button bar reach eventFilter, which rests the buttons
    // and then lets the move go on.
    for (QWidget* w : std::initializer_list<QWidget*>{albumframe, Picture2})
        w->installEventFilter(this);
    // The screen's keys act whichever of its controls has the focus.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);
}

void Form1::Image12_Click()
{
    forms::showModeless<Help>();
}

// The up pictures take no click, so after this call no button acts until the pointer is over it
// again.
void Form1::buttonsToRest()
{
    for (forms::Image* down : {Image4, Image6, Image8, Image10, Image12})
        down->hide();
    for (forms::Image* up : {Image3, Image5, Image7, Image9, Image11})
        up->show();
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    // Nothing is returned here, so the mouse move still reaches the control it was meant for.
    if (event->type() == QEvent::MouseMove && (watched == albumframe || watched == Picture2))
        buttonsToRest();
    // Key presses on the form itself are skipped here and reach keyPressEvent instead.
    if (event->type() == QEvent::KeyPress && watched != this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int code = keyCode(key);
        const int shift = convert::shiftCode(key->modifiers());
        // List1 keeps keypad plus, keypad minus and Space for List1_KeyDown. Returning true stops
        // the list from also acting on them.
        if (watched == List1 && (code == 107 || code == 109 || code == 32)) {
            List1_KeyDown(code, shift);
            return true;
        }
        if (watched == List2 && code == 32) {
            List2_KeyDown(code, shift);
            return true;
        }
        // Arrows and other keys fall through to the base filter and reach the focused control.
        if (isScreenKey(code, shift)) {
            Form_KeyDown(code, shift);
            return true;
        }
    }
    return forms::Form::eventFilter(watched, event);
}

void Form1::mousePressEvent(QMouseEvent* event)
{
    // A right-click on the form's bare background opens the Options menu too.
    if (convert::buttonCode(event->button()) == forms::RightButton)
        mnuoptions->popup(QCursor::pos());
}

void Form1::keyPressEvent(QKeyEvent* event)
{
    // This path has no isScreenKey check. Space or an arrow on the form itself reaches
    // Form_KeyDown and lands in its final branch.
    Form_KeyDown(keyCode(event), convert::shiftCode(event->modifiers()));
}

bool Form1::letterJumpTo(const QString& letter)
{
    // Both albumlistIndex and albumx move to the found index, so the page starts at that album.
    // When nothing is found, the position stays and nothing is drawn again.
    const auto found = coverpaging::letterJump(albumlist, letter);
    if (!found)
        return false;
    albumlistIndex = *found;
    albumx = *found;
    display();
    return true;
}

void Form1::Form_KeyDown(int KeyCode, int Shift)
{
    // With shift code 2 only Ctrl+S acts. eventFilter has already taken the key, so every other
    // Ctrl combination is dropped.
    if (Shift == 2) {
        if (KeyCode == 83)
            showSearch(nullptr); // Ctrl+S: the search screen, owned by no window
        return;
    }
    if (KeyCode == 188) {
        image6click();
    } else if (KeyCode == 190) {
        // display leaves albumx just past the page it showed, so showing again from there moves
        // forward one page.
        if (coverpaging::hasNextPage(albumx, int(albumlist.size()), scrollVar))
            display();
    } else {
        // A letter jumps to that letter. Any other code passes an empty string.
        letterJumpTo(KeyCode >= 65 && KeyCode <= 90 ? QString(QChar(KeyCode)) : QString());
    }
}

void Form1::List1_KeyDown(int KeyCode, int)
{
    // albumx already points past the shown page, so "+" moves forward without the hasNextPage
    // check that "." uses.
    if (KeyCode == 107) {
        display();
    } else if (KeyCode == 109) {
        // Stepping back one page subtracts two pages, because albumx points past the shown page.
        // On the first page, albumx is first set to the end of the list and shown. A negative
        // result wraps around by the list size. With 20 albums, 12 slots and albumx 14: 14 − 24 =
        // −10, and adding 20 gives 10.
        if (albumx <= gridslots) {
            albumx = int(albumlist.size());
            display();
        }
        albumx -= 2 * gridslots;
        if (albumx < 0)
            albumx += int(albumlist.size());
        // albumlistIndex follows only an albumx that lies inside the list.
        if (albumx >= 0 && albumx < albumlist.size())
            albumlistIndex = albumx;
        display();
    } else if (KeyCode == 32) {
        // Space skips to what the mode plays next.
        if (collectionmode)
            collrandomiser();
        else if (jukeboxon)
            playskip();
        else if (shuffleall)
            randomiser();
    }
}

void Form1::Charlabel_Click(int Index)
{
    // An index outside Charlabel is ignored.
    if (Index < 0 || Index >= int(Charlabel.size()))
        return;
    // When no album starts with the letter, the view stays as it is and the letter's tooltip says
    // so.
    if (!letterJumpTo(Charlabel[size_t(Index)]->text()))
        Charlabel[size_t(Index)]->setToolTip(QStringLiteral("No albums found"));
}

void Form1::Label7_Click()
{
    // The view jumps to the first album only when coverpaging says the list's first album does not
    // start with a letter.
    if (coverpaging::firstAlbumIsNotALetter(albumlist)) {
        albumx = 0;
        display();
    } else {
        Label7->setToolTip(QStringLiteral("No albums found"));
    }
}

void Form1::showLetterBar()
{
    // A bar that is already showing is left alone, so it is placed and coloured once each time it
    // appears.
    if (!letterbar->isHidden())
        return;
    // The bar's left edge sits 5340 twips left of the frame's centre. A 12000-twip frame puts it
    // at 600.
    forms::setLeftTwips(letterbar, forms::twips(albumframe).width() / 2 - 5340);
    // The letters take the colour of the second title label, or of the first when there is only
    // one. Label1 must therefore hold at least one label.
    const QColor colour = forms::foreColor(Label1.size() > 1 ? Label1[1] : Label1[0]);
    for (auto* letter : Charlabel)
        forms::setForeColor(letter, colour);
    forms::setForeColor(Label7, colour);
    forms::setBackColor(letterbar, forms::backColor(Picture2));
    letterbar->show();
    // Raising keeps the bar above the covers it is placed over.
    letterbar->raise();
}
