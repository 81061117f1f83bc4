#include "tests/jukebox/playback/ui/playing_form_fixture.h"

#include "jukebox/settings/themes.h"
#include "platform/convert/convert.h"
#include "tests/controls/control_probes.h"
#include "tests/support/contrast.h"

#include <QRegularExpression>
#include <QToolButton>
#include <vector>

namespace {

struct TransportTest : PlayingFormFixture {
    QString blue;

    void SetUp() override
    {
        PlayingFormFixture::SetUp();
        blue = addAlbum("Blue", {"01 One.mp3", "02 Two.mp3", "03 Three.mp3"}, "0");
        for (const char* file : {"01 One.mp3", "02 Two.mp3", "03 Three.mp3"})
            engine->durations[blue + file] = 60.0;
    }
    void tick() { form->Timer2_Timer(); }
    QStringList seeks() const { return engine->calls.filter(QRegularExpression("^seek ")); }
    // The one seek asked of the engine, in seconds.
    double soleSeek() const
    {
        const QStringList asked = seeks();
        EXPECT_EQ(asked.size(), 1);
        return asked.isEmpty() ? -1.0 : asked.last().mid(5).toDouble();
    }
};

TEST_F(TransportTest, StopPauseAndPlayButtons)
{
    openAlbum("Blue");
    engine->playTo(30);
    tick();
    EXPECT_EQ(form->Slider1->value(), 50);

    form->Command4->click(); // Stop
    EXPECT_EQ(engine->calls.last(), "stop");
    EXPECT_EQ(form->Slider1->value(), 0);
    tick();
    EXPECT_EQ(form->Slider1->value(), 0); // stays at the start while stopped

    form->command7->click(); // Play starts the loaded track again
    EXPECT_EQ(started(), (QStringList{"Blue/01 One.mp3", "Blue/01 One.mp3"}));
    engine->playTo(6);
    tick();
    EXPECT_EQ(form->Slider1->value(), 10);

    form->Command6->click(); // Pause holds the position
    EXPECT_EQ(engine->calls.last(), "pause");
    tick();
    EXPECT_EQ(form->Slider1->value(), 10);
    form->command7->click();
    EXPECT_EQ(engine->calls.last(), "resume");
    EXPECT_EQ(plays("Blue"), "0");
}

TEST_F(TransportTest, SkipMovesOnInNormalPlayOnlyAndCountsNothing)
{
    struct Case {
        const char* what;
        int row; // selected before the skip
        bool normalplay, jukeboxon, albumshuffle;
        QString plays; // started by the skip, or empty
    };
    const std::vector<Case> cases{
        {"first track", 0, true, false, false, "Blue/02 Two.mp3"},
        {"middle track", 1, true, false, false, "Blue/03 Three.mp3"},
        {"last track", 2, true, false, false, ""},
        {"nothing selected", -1, true, false, false, "Blue/01 One.mp3"},
        {"album shuffle goes in list order", 0, true, false, true, "Blue/02 Two.mp3"},
        {"jukebox", 0, false, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->normalplay = true;
        form->jukeboxon = false;
        form->albumshuffle = false;
        openAlbum("Blue");
        form->List1->setCurrentRow(c.row);
        form->normalplay = c.normalplay;
        form->jukeboxon = c.jukeboxon;
        form->albumshuffle = c.albumshuffle;
        engine->calls.clear();

        form->Command5->click();
        EXPECT_EQ(started(), c.plays.isEmpty() ? QStringList{} : QStringList{c.plays});
        if (!c.plays.isEmpty()) {
            EXPECT_EQ(form->SongList.ListIndex, form->List1->currentRow());
        }
    }
    EXPECT_EQ(plays("Blue"), "0");

    // A tap on the open album's cover is the same skip.
    form->normalplay = true;
    form->jukeboxon = false;
    openAlbum("Blue");
    engine->calls.clear();
    const QPointF middle = form->Image2->rect().center();
    probe::press(*form->Image2, middle);
    probe::release(*form->Image2, middle);
    EXPECT_EQ(started(), QStringList{"Blue/02 Two.mp3"});
}

TEST_F(TransportTest, CollectionCoverTapIsRefusedWhileEditing)
{
    form->collectionedit = true;
    form->Image14_Click();
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].text, "Cannot skip tracks when editing collections...");
    EXPECT_EQ(env.dialogs.shown[0].title, "Brisela");

    // Outside editing the tap picks another track of the collection: with none open there is no
    // album to pick from, and nothing to report.
    form->collectionedit = false;
    form->Image14_Click();
    EXPECT_EQ(env.dialogs.shown.size(), 1u);
}

TEST_F(TransportTest, SeekBarFollowsThePositionAndSeeksOnRelease)
{
    openAlbum("Blue");
    EXPECT_EQ(form->Timer2.interval(), 500);
    form->Timer2.start();
    engine->playTo(45);
    QMetaObject::invokeMethod(&form->Timer2, "timeout"); // a tick of the running timer
    EXPECT_EQ(form->Slider1->value(), 75);

    // A drag stops the timer; the release seeks to where the bar was left and starts it again.
    Slider* bar = form->Slider1;
    const QPointF middle(bar->width() / 2.0, bar->height() / 2.0);
    probe::move(*bar, middle, Qt::LeftButton);
    EXPECT_FALSE(form->Timer2.isActive());
    const int dragged = bar->value();
    EXPECT_NEAR(dragged, 50, 5);
    probe::release(*bar, middle);
    EXPECT_TRUE(form->Timer2.isActive());
    EXPECT_NEAR(soleSeek(), dragged * 0.6, 1e-9);
    engine->playTo(engine->position() + 3);
    tick();
    EXPECT_EQ(bar->value(), dragged + 5);

    // A key moves the bar by one and stops the timer without seeking; any button's release seeks.
    engine->calls.clear();
    probe::key(*bar, Qt::Key_Right);
    EXPECT_EQ(bar->value(), dragged + 6);
    EXPECT_FALSE(form->Timer2.isActive());
    EXPECT_TRUE(seeks().isEmpty());
    probe::press(*bar, middle, Qt::RightButton);
    probe::release(*bar, middle, Qt::RightButton);
    EXPECT_NEAR(soleSeek(), (dragged + 6) * 0.6, 1e-9);
    EXPECT_TRUE(form->Timer2.isActive());
}

TEST_F(TransportTest, UnknownOrZeroLengthMovesNothing)
{
    engine->durations.clear(); // the engine never learns the length
    openAlbum("Blue");
    engine->playTo(30);
    form->Slider1->setValue(7);
    tick();
    EXPECT_EQ(form->Slider1->value(), 7);

    // A drag along the bar stops the timer; its release seeks nothing and starts the timer again.
    ASSERT_TRUE(form->Timer2.isActive());
    Slider* bar = form->Slider1;
    const QPoint middle = bar->rect().center();
    QTest::mousePress(bar, Qt::LeftButton, {}, {1, middle.y()});
    QTest::mouseMove(bar, middle);
    EXPECT_FALSE(form->Timer2.isActive());
    const int dragged = bar->value();
    EXPECT_NEAR(dragged, 50, 5);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, middle);
    EXPECT_TRUE(seeks().isEmpty());
    EXPECT_TRUE(form->Timer2.isActive());

    // Nothing loaded at all: a tap on the bar seeks nothing either.
    form->media1.setURL("");
    form->Timer2.stop();
    QTest::mouseClick(bar, Qt::LeftButton, {}, middle);
    EXPECT_TRUE(form->Timer2.isActive());
    tick();
    EXPECT_TRUE(seeks().isEmpty());
    EXPECT_EQ(bar->value(), dragged);
}

TEST_F(TransportTest, VolumeFollowsTheFaderAndTheFaderThePlayer)
{
    Fader* fader = form->Fader1;
    struct Case {
        double x;
        int volume;
        double gain;
    };
    for (const Case& c : {Case{0, 0, 0.0}, Case{fader->width() - 1.0, 100, 1.0}}) {
        probe::press(*fader, {c.x, fader->height() / 2.0});
        EXPECT_EQ(fader->value(), c.volume) << c.x;
        EXPECT_EQ(form->media1.settings().volume(), c.volume) << c.x;
        EXPECT_DOUBLE_EQ(engine->gain, c.gain) << c.x;
    }

    // The colours' procedure puts the player's volume back on the fader.
    Module1::backcolour = "255";
    Module1::textcolour = "65280";
    form->media1.settings().setVolume(37);
    form->applycolours();
    EXPECT_EQ(fader->value(), 37);
    EXPECT_EQ(form->media1.settings().volume(), 37);
}

TEST_F(TransportTest, ApplyColoursPaintsThePanelInTheThemesColours)
{
    struct Case {
        const char* back;
        const char* text;
        bool textApplied, backApplied;
    };
    const std::vector<Case> cases{
        {"16711680", "65535", true, true}, // blue back, yellow text
        {"", "255", true, false},          // a back colour that is no number ends it after the text's first use
        {"255", "red", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.back) + "/" + c.text);
        form->Fader1->setHalfMarkColor(1);
        form->Fader1->setBackColor(1);
        form->Slider1->setForeColor(1);
        form->Slider1->setForeColor2(1);
        forms::setBackColor(form->Command4, Qt::magenta);
        form->media1.settings().setVolume(64);
        form->Fader1->setValue(3);
        Module1::backcolour = c.back;
        Module1::textcolour = c.text;

        form->applycolours();
        const quint32 text = c.textApplied ? QString(c.text).toUInt() : 1;
        const quint32 back = c.backApplied ? QString(c.back).toUInt() : 1;
        EXPECT_EQ(form->Fader1->halfMarkColor(), text);
        EXPECT_EQ(form->Slider1->foreColor2(), c.backApplied ? text : 1);
        EXPECT_EQ(form->Fader1->backColor(), back);
        EXPECT_EQ(form->Slider1->foreColor(), back);
        EXPECT_EQ(form->Fader1->value(), c.backApplied ? 64 : 3);
        if (c.backApplied) {
            const QColor colour = convert::colourFromNumber(back);
            for (QWidget* button : {static_cast<QWidget*>(form->Command4), static_cast<QWidget*>(form->Command5),
                                    static_cast<QWidget*>(form->Command6), static_cast<QWidget*>(form->command7)})
                EXPECT_EQ(forms::backColor(button), colour) << button->objectName().toStdString();
            EXPECT_EQ(forms::backColor(form->Shape3), colour);
        } else {
            EXPECT_EQ(forms::backColor(form->Command4), QColor(Qt::magenta));
        }
    }
}

// The transport buttons are drawn on the panel colour, on the skinned panel and on the player's
// own interface alike: under every theme a good share of each symbol stands out from it.
TEST_F(TransportTest, TheButtonsSymbolsShowOnEveryThemesPanel)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    for (const themes::Theme& theme : themes::all) {
        for (const bool own : {false, true}) {
            SCOPED_TRACE(std::string(theme.caption) + (own ? ", the player's own interface" : ", the skinned panel"));
            Module1::writesetting("Display", "Background Colour", QString::number(theme.panelColour));
            Module1::writesetting("Playback", "Use WM Player", own ? "True" : "False");
            form->unloader();
            const QColor panel = convert::colourFromNumber(theme.panelColour);
            const QList<QToolButton*> buttons = own ? form->media1Interface->findChildren<QToolButton*>()
                                                    : QList<QToolButton*>{form->command7, form->Command6,
                                                                          form->Command4, form->Command5};
            ASSERT_FALSE(buttons.isEmpty());
            for (QToolButton* button : buttons) {
                ASSERT_TRUE(button->isVisible()) << button->toolTip().toStdString();
                QRect symbol(QPoint(), button->iconSize());
                symbol.moveCenter(button->rect().center());
                const QImage shot = button->grab(symbol).toImage();
                EXPECT_GE(pixelsStandingOut(shot, panel), symbol.width() * symbol.height() / 6)
                    << button->toolTip().toStdString();
            }
        }
    }
}

} // namespace
