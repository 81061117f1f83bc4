// The main screen's start-up and shutdown.
#include "jukebox/core/ui/form1.h"

#include "jukebox/core/catalogue.h"
#include "jukebox/core/first_run.h"
#include "jukebox/core/module1.h"
#include "jukebox/core/settings_check.h"
#include "platform/convert/convert.h"
#include "platform/forms/resume_next.h"
#include "platform/forms/twips.h"
#include "platform/random/random.h"
#include "platform/screen/screen.h"
#include "platform/shell/shell.h"

#include <QCloseEvent>
#include <QCoreApplication>

using forms::resumeNext;
using forms::setTwips;
using forms::twips;

void Form1::Form_Load()
{
    const int SW = screen::widthTwips();
    const int SH = screen::heightTwips();
    resumeNext("seed", [] { random_source::Randomize(); });
    bool settingsReadable = true;
    resumeNext("settings file", [&] { settingsReadable = settingscheck::usableAtStart(); });
    QString firstRun;
    resumeNext("first run flag", [&] {
        firstRun = Module1::readsetting(settingkeys::FirstRun);
        musiclocation = Module1::specialfolder(shell::SharedMusic);
    });
    // Only a settings file that is missing (or says so) asks for the set-up, never one that cannot be read.
    const bool isFirstRun = settingsReadable && convert::toTruthOr(firstRun, false);
    if (isFirstRun)
        resumeNext("first run", [&] { firstrun::install(musiclocation); });
    resumeNext("grid presets", [&] {
        gridslots = 0;
        albumx = 0;
        thumbgap = 150;
        thumbsize = 2400;
        randomfill = false;
    });
    resumeNext("cover art name", [&] { coverartname = Module1::readsetting(settingkeys::CoverArtName); });
    resumeNext("layout", [&] {
        setTwips(this, 0, 0, SW, SH);
        layoutCoverArea(SW, SH);
    });
    // The working catalogue's path is known before its version is checked.
    resumeNext("catalogue path", [&] { Module1::dbpath = catalogue::workingPath(); });
    resumeNext("catalogue check", [&] { catalogue::checkAtStart(); });
    resumeNext("layout", [&] { layoutRest(SH); });
    resumeNext("file patterns", [&] {
        File1.setPattern(QStringLiteral("*.jpg;*.gif;*.bmp"));
        SongList.setPattern(QStringLiteral("*.wma;*.wav;*.mp3;*.ogg;*.m4a;*.m4b;*.flac"));
    });
    resumeNext("data controls", [&] {
        Data1.setDatabaseName(Module1::dbpath);
        Data2.setDatabaseName(Module1::dbpath);
    });
    resumeNext("letter bar", [&] { buildLetterBar(); });
    resumeNext("mode", [&] {
        forms::setLeftTwips(outpic, 40);
        normalplay = true;
        jukeboxon = false;
    });
    resumeNext("open album records", [&] { Data1.Refresh(); });
    resumeNext("open saved state", [&] { Data2.Refresh(); });
    resumeNext("album list", [&] { populate(); });
    resumeNext("grid", [&] { thumb(); });
    resumeNext("first page", [&] { display(); });
    resumeNext("genre list", [&] { genres(); });
    resumeNext("genre filters", [&] { updategenres(); });
    resumeNext("playlists", [&] { updateplaylists(); });
    resumeNext("welcome picture", [&] {
        setTwips(Picture1, SW / 2 - 5500, 600, 10575, 8205);
        Picture1->setVisible(isFirstRun);
        Picture1->raise();
    });
    resumeNext("volume", [&] {
        // An empty or non-numeric saved volume leaves the player's own.
        if (const auto volume = convert::toInt32(Text12.Text()))
            media1.settings().setVolume(*volume);
        Fader1->setValue(media1.settings().volume());
    });
    if (startshuffle)
        resumeNext("start in shuffle mode", [&] { mnurandom_Click(); });
}

void Form1::layoutCoverArea(int SW, int SH)
{
    setTwips(albumframe, twips(albumframe).left(), twips(albumframe).top(), SW - 4700, SH - 2100);
    setTwips(Image13, 0, 0, SW - 4700, SH - 2100);
    const QRect frame = twips(albumframe);
    setTwips(Picture2, frame.left(), frame.height() + 140, frame.width(), twips(Picture2).height());
    setTwips(Image19, 0, 0, frame.width(), twips(Picture2).height());
}

void Form1::layoutRest(int SH)
{
    const QRect frame = twips(albumframe);
    forms::setTopTwips(letterbar, 0);
    setTwips(Label6, 0, 0, frame.width(), twips(Label6).height());
    setTwips(RtFrame, frame.width() + 400, twips(RtFrame).top(), twips(RtFrame).width(), SH - 1120);
    const int barWidth = twips(Picture2).width();
    forms::setLeftTwips(Image3, barWidth - 1300);
    forms::setLeftTwips(Image4, barWidth - 1300);
    forms::setLeftTwips(Image5, barWidth - 2600);
    forms::setLeftTwips(Image6, barWidth - 2600);
    forms::setHeightTwips(List1, twips(RtFrame).height() - twips(List1).top());
}

void Form1::buildLetterBar()
{
    for (int i = 1; i <= 25; ++i) {
        auto* letter = new forms::Label(letterbar);
        letter->setObjectName(QStringLiteral("Charlabel"));
        letter->setAlignment(Qt::AlignCenter);
        letter->setText(QString(QChar(65 + i)));
        setTwips(letter, 390 * i, 0, 390, twips(Charlabel[0]).height());
        letter->show();
        Charlabel.push_back(letter);
        connect(letter, &forms::Label::clicked, this, [this, i] { Charlabel_Click(i); });
        connect(letter, &forms::Label::mouseMoved, this, [this, letter] {
            for (auto* other : Charlabel)
                other->setBorder(false);
            letter->setBorder(true);
            Label7->setBorder(false);
        });
    }
    forms::setLeftTwips(Label7, 10140);
}

void Form1::Picture1_Click()
{
    Picture1->setVisible(false);
}

void Form1::Form_Unload()
{
    resumeNext("add random songs", [&] {
        if (const auto state = convert::toTruth(Text2.Text()))
            addrandomsongs = *state;
    });
    resumeNext("saved state", [&] { saveState(media1.settings().volume(), addrandomsongs, jukeboxon); });
    resumeNext("unload forms", [&] { forms::unloadall(this); });
    // The main screen is the program: once it is gone, the program ends.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void Form1::closeEvent(QCloseEvent* event)
{
    event->accept();
    unload();
}
