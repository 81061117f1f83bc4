// The main screen's start-up and shutdown.
#include "jukebox/core/ui/form1.h"

#include "assets/artwork/artwork.h"
#include "jukebox/core/catalogue.h"
#include "jukebox/core/first_run.h"
#include "jukebox/core/module1.h"
#include "jukebox/core/rewrite_sweep.h"
#include "jukebox/core/settings_check.h"
#include "platform/convert/convert.h"
#include "platform/forms/twips.h"
#include "platform/random/random.h"
#include "platform/screen/screen.h"
#include "platform/shell/shell.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>

using forms::setTwips;
using forms::twips;

namespace {

// A failed step does not stop the start-up or the shutdown, but it must not go unnoticed.
void warnStepFailed(const char* step, const QString& reason = {})
{
    if (reason.isEmpty())
        qWarning().noquote() << step << "failed";
    else
        qWarning().noquote() << step << "failed:" << reason;
}

} // namespace

void Form1::Form_Load()
{
    const int SW = screen::widthTwips();
    const int SH = screen::heightTwips();
    // The random source is seeded before anything that could use it, such as shuffle at the end.
    random_source::Randomize();
    rewritesweep::removeAbandoned();
    const bool settingsReadable = settingscheck::usableAtStart();
    const QString firstRun = Module1::readsetting(settingkeys::FirstRun);
    musiclocation = Module1::specialfolder(shell::SharedMusic);
    // Only a settings file that is missing (or says so) asks for the set-up, never one that cannot be read.
    const bool isFirstRun = settingsReadable && convert::toTruthOr(firstRun, false);
    if (isFirstRun)
        firstrun::install(musiclocation);
    // The grid state is reset before layout. thumbgap and thumbsize are in twips, like all the
    // other sizes here.
    gridslots = 0;
    albumx = 0;
    thumbgap = 150;
    thumbsize = 2400;
    randomfill = false;
    coverartname = Module1::readsetting(settingkeys::CoverArtName);
    // The form covers the whole screen, and both layout steps work from the same SW and SH.
    setTwips(this, 0, 0, SW, SH);
    layoutCoverArea(SW, SH);
    // The working catalogue's path is known before its version is checked.
    Module1::dbpath = catalogue::workingPath();
    catalogue::checkAtStart();
    layoutRest(SH);
    File1.setPattern(QStringLiteral("*.jpg;*.gif;*.bmp"));
    SongList.setPattern(QStringLiteral("*.wma;*.wav;*.mp3;*.ogg;*.m4a;*.m4b;*.flac"));
    Data1.setDatabaseName(Module1::dbpath);
    Data2.setDatabaseName(Module1::dbpath);
    buildLetterBar();
    forms::setLeftTwips(outpic, 40);
    normalplay = true;
    jukeboxon = false;
    // A catalogue that fails to open is only logged. Start-up goes on to fill the grid anyway.
    if (!Data1.Refresh())
        warnStepFailed("open album records", Data1.error().description);
    if (!Data2.Refresh())
        warnStepFailed("open saved state", Data2.error().description);
    populate();
    thumb();
    display();
    genres();
    updategenres();
    updateplaylists();
    // The welcome picture is centred: with SW 19200 its left edge is at 4100. It is visible only
    // on a first run, and clicking it hides it.
    setTwips(Picture1, SW / 2 - 5500, 600, 10575, 8205);
    if (isFirstRun)
        Picture1->setPicture(QPixmap::fromImage(artwork::welcome()));
    Picture1->setVisible(isFirstRun);
    Picture1->raise();
    // An empty or non-numeric saved volume leaves the player's own.
    if (const auto volume = convert::toInt32(Text12.Text()))
        media1.settings().setVolume(*volume);
    // The fader shows the player's real volume, whether or not a saved one was applied.
    Fader1->setValue(media1.settings().volume());
    if (startshuffle)
        mnurandom_Click();
}

void Form1::layoutCoverArea(int SW, int SH)
{
    // The frame is SW − 4700 wide and SH − 2100 high, and Image13 covers it exactly. With SW 19200
    // and SH 10800 the frame is 14500 × 8700.
    setTwips(albumframe, twips(albumframe).left(), twips(albumframe).top(), SW - 4700, SH - 2100);
    setTwips(Image13, 0, 0, SW - 4700, SH - 2100);
    const QRect frame = twips(albumframe);
    // The button bar sits 140 twips below the frame's height and is as wide as the frame. Image19
    // covers all of it.
    setTwips(Picture2, frame.left(), frame.height() + 140, frame.width(), twips(Picture2).height());
    setTwips(Image19, 0, 0, frame.width(), twips(Picture2).height());
}

void Form1::layoutRest(int SH)
{
    const QRect frame = twips(albumframe);
    forms::setTopTwips(letterbar, 0);
    setTwips(Label6, 0, 0, frame.width(), twips(Label6).height());
    // The right-hand frame starts 400 twips right of the cover frame and is SH − 1120 high.
    setTwips(RtFrame, frame.width() + 400, twips(RtFrame).top(), twips(RtFrame).width(), SH - 1120);
    const int barWidth = twips(Picture2).width();
    // Each up picture and its down picture share one left edge, 1300 or 2600 twips from the bar's
    // right end, so swapping them looks like a single button.
    forms::setLeftTwips(Image3, barWidth - 1300);
    forms::setLeftTwips(Image4, barWidth - 1300);
    forms::setLeftTwips(Image5, barWidth - 2600);
    forms::setLeftTwips(Image6, barWidth - 2600);
    // List1 reaches down to the bottom of RtFrame.
    forms::setHeightTwips(List1, twips(RtFrame).height() - twips(List1).top());
}

void Form1::buildLetterBar()
{
    // Charlabel[0] must already exist, since its height is used. Codes 66 to 90 make B to Z, with
    // i × 390 twips as the left edge, so B is at 390 and Z at 9750.
    for (int i = 1; i <= 25; ++i) {
        auto* letter = new forms::Label(letterbar);
        letter->setObjectName(QStringLiteral("Charlabel"));
        letter->setAlignment(Qt::AlignCenter);
        letter->setText(QString(QChar(65 + i)));
        setTwips(letter, 390 * i, 0, 390, twips(Charlabel[0]).height());
        letter->show();
        Charlabel.push_back(letter);
    }
    // The design's "A" answers as the letters made here do.
    for (int i = 0; i < int(Charlabel.size()); ++i) {
        forms::Label* letter = Charlabel[size_t(i)];
        // The index is captured by value, so each label passes its own place to Charlabel_Click.
        connect(letter, &forms::Label::clicked, this, [this, i] { Charlabel_Click(i); });
        connect(letter, &forms::Label::mouseMoved, this, [this, letter] {
            for (auto* other : Charlabel)
                other->setBorder(false);
            letter->setBorder(true);
            Label7->setBorder(false);
        });
    }
    // Label7 goes at 10140, one letter width (390) after Z.
    forms::setLeftTwips(Label7, 10140);
}

void Form1::Picture1_Click()
{
    Picture1->setVisible(false);
}

void Form1::Form_Unload()
{
    // A Text2 value that does not parse leaves addrandomsongs as it was.
    if (const auto state = convert::toTruth(Text2.Text()))
        addrandomsongs = *state;
    // A failed save is only logged, and the unload goes on.
    if (!saveState(media1.settings().volume(), addrandomsongs, jukeboxon))
        warnStepFailed("saved state");
    forms::unloadall(this);
    // The main screen is the program: once it is gone, the program ends.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void Form1::closeEvent(QCloseEvent* event)
{
    // The close is accepted, and unload handles saving and quitting.
    event->accept();
    unload();
}
