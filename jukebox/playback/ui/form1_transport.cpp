// The player panel: the transport buttons, the seek bar and its timer, the volume fader, the
// covers that skip, and the panel's colours.
#include "jukebox/core/ui/form1.h"

#include "jukebox/core/module1.h"
#include "jukebox/playback/seek_arithmetic.h"
#include "platform/convert/convert.h"
#include "platform/dialogs/dialogs.h"

// The player's event and the panel's controls reach their handlers; the covers that skip say so.
void Form1::setUpPlayer()
{
    connect(&media1, &media::Player::PlayStateChange, this, &Form1::media1_PlayStateChange);
    connect(Command4, &QToolButton::clicked, this, &Form1::Command4_Click);
    connect(Command5, &QToolButton::clicked, this, &Form1::Command5_Click);
    connect(Command6, &QToolButton::clicked, this, &Form1::Command6_Click);
    connect(command7, &QToolButton::clicked, this, &Form1::command7_Click);
    connect(Fader1, &Fader::Scrolling, this, &Form1::Fader1_Scrolling);
    connect(Slider1, &Slider::Scroll, this, &Form1::Slider1_Scroll);
    connect(Slider1, &Slider::MouseUp, this, &Form1::Slider1_MouseUp);
    connect(&Timer2, &QTimer::timeout, this, &Form1::Timer2_Timer);
    connect(Image2, &forms::Label::clicked, this, &Form1::Image2_Click);
    connect(Image14, &forms::Label::clicked, this, &Form1::Image14_Click);
    Image2->setToolTip(QStringLiteral("Click here to skip current track (except Jukebox Mode)"));
    Image14->setToolTip(QStringLiteral("Click here to skip current track..."));
}

void Form1::Command4_Click()
{
    media1.controls().stop();
    Slider1->setValue(0);
}

void Form1::Command5_Click()
{
    Image2_Click();
}

void Form1::Command6_Click()
{
    media1.controls().pause();
}

void Form1::command7_Click()
{
    // Resumes after a pause; after a stop it starts the loaded track again.
    media1.controls().play();
}

void Form1::Fader1_Scrolling()
{
    media1.settings().setVolume(Fader1->value());
}

void Form1::Slider1_Scroll()
{
    // The bar is being dragged or keyed: the timer must not pull it back meanwhile.
    Timer2.stop();
}

void Form1::Slider1_MouseUp(short, short, float, float)
{
    const auto seconds = playback::positionAtPercent(Slider1->value(), media1.currentMedia().duration());
    if (seconds)
        media1.controls().setCurrentPosition(*seconds);
    Timer2.start();
}

void Form1::Timer2_Timer()
{
    const auto percent =
        playback::percentOfTrack(media1.controls().currentPosition(), media1.currentMedia().duration());
    if (percent)
        Slider1->setValue(*percent);
}

void Form1::Image2_Click()
{
    // Three tests, each on its own: Shuffle All entered from normal play leaves normalplay on,
    // so a skip there plays a random track and then the one after it.
    if (shuffleall) {
        randomiser();
        List1->setFocus();
    }
    if (modefave)
        faver();
    if (normalplay && List1->currentRow() != List1->count() - 1) {
        // The track left is not counted.
        const int next = List1->currentRow() + 1;
        List1->setCurrentRow(next);
        if (next < SongList.ListCount())
            SongList.ListIndex = next;
        player();
    }
}

void Form1::Image14_Click()
{
    if (collectionedit) {
        dialogs::msgbox(QStringLiteral("Cannot skip tracks when editing collections..."), dialogs::OKOnly,
                        QStringLiteral("Brisela"));
        return;
    }
    collrandomiser();
}

void Form1::applycolours()
{
    // A colour text that is no colour number ends the procedure there, as a failure in it does.
    const std::optional<QColor> text = convert::colourFromText(Module1::textcolour);
    if (!text)
        return;
    Fader1->setHalfMarkColor(convert::numberFromColour(*text));
    const std::optional<QColor> back = convert::colourFromText(Module1::backcolour);
    if (!back)
        return;
    const quint32 backNumber = convert::numberFromColour(*back);
    Fader1->setBackColor(backNumber);
    Slider1->setForeColor(backNumber);
    Slider1->setForeColor2(convert::numberFromColour(*text));
    for (QToolButton* button : {Command4, Command5, Command6, command7})
        forms::setBackColor(button, *back);
    Fader1->setValue(media1.settings().volume());
    Shape3->setBackColor(*back);
}
