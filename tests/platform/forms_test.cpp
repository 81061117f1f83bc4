#include "platform/forms/controls.h"
#include "platform/forms/forms.h"
#include "tests/support/contrast.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <gtest/gtest.h>

namespace {

int unloads = 0;

class FormA : public forms::Form {
protected:
    void Form_Unload() override { ++unloads; }
};

class FormB : public forms::Form {
protected:
    void Form_Unload() override
    {
        ++unloads;
        forms::unloadall(this); // the main screen's own unload must not recurse into itself
    }
};

void processDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Forms, InstanceIsCreatedOnFirstUseAndAfreshAfterUnload)
{
    unloads = 0;
    FormA& first = forms::instance<FormA>();
    EXPECT_EQ(&first, &forms::instance<FormA>());
    EXPECT_TRUE(forms::isLoaded<FormA>());
    QPointer<FormA> watch(&first);
    first.unload();
    first.unload();
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(forms::isLoaded<FormA>());
    processDeletes();
    EXPECT_TRUE(watch.isNull());
    EXPECT_NE(&forms::instance<FormA>(), nullptr);
    forms::instance<FormA>().unload();
    processDeletes();
}

TEST(Forms, AFormMadeDirectlyIsTheInstanceOtherScreensReach)
{
    auto made = std::make_unique<FormA>();
    EXPECT_EQ(&forms::instance<FormA>(), made.get());
    made.reset(); // deleted without an unload: forgotten all the same
    EXPECT_FALSE(forms::isLoaded<FormA>());
    FormA& fresh = forms::instance<FormA>();
    EXPECT_TRUE(forms::isLoaded<FormA>());
    fresh.unload();
    processDeletes();
}

TEST(Forms, UnloadAllUnloadsEveryOtherFormOnce)
{
    unloads = 0;
    forms::instance<FormA>();
    FormB& main = forms::instance<FormB>();
    main.unload();
    EXPECT_EQ(unloads, 2);
    EXPECT_TRUE(forms::loadedForms().empty());
    processDeletes();
}

// The main screen covers the whole screen: a window manager keeps a window in front of the one it
// is transient for, so every other screen is made transient for the main screen, or stays with
// the owner it was made for; in the widget sense a screen without owner keeps none.
TEST(Forms, AScreenShownInFrontIsKeptOverTheMainScreenOrItsOwner)
{
    forms::Form main;
    forms::setMainScreen(&main);
    main.show();
    forms::Form help;
    forms::showInFront(help);
    ASSERT_NE(help.windowHandle(), nullptr);
    EXPECT_EQ(help.windowHandle()->transientParent(), main.windowHandle());
    EXPECT_EQ(help.parentWidget(), nullptr);
    EXPECT_EQ(help.windowType(), Qt::Dialog);
    EXPECT_TRUE(help.isVisible());

    forms::Form owned(&help, Qt::Window);
    forms::showInFront(owned);
    EXPECT_EQ(owned.windowHandle()->transientParent(), help.windowHandle());

    forms::showInFront(main); // the main screen is no window's transient
    EXPECT_EQ(main.windowHandle()->transientParent(), nullptr);
    forms::setMainScreen(nullptr);
}

// A panel's colour fills the panel only: the button and the list on it keep their faces. A button
// given a colour itself takes it, with a caption that can be read on it.
TEST(Forms, APanelsColourStaysOffItsControlsAndAColouredButtonKeepsItsCaptionReadable)
{
    QWidget window;
    window.resize(300, 200);
    auto* panel = new QFrame(&window);
    panel->setGeometry(0, 0, 300, 200);
    auto* button = new QPushButton(QStringLiteral("Refresh"), panel);
    button->setGeometry(20, 20, 120, 30);
    auto* list = new QListWidget(panel);
    list->setGeometry(20, 70, 200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QPalette standard = QApplication::palette(button);
    for (const QColor& dark : {QColor(Qt::black), QColor(24, 32, 48)}) {
        forms::setBackColor(panel, dark);
        EXPECT_EQ(panel->grab().toImage().pixelColor(280, 190), dark);
        EXPECT_EQ(button->palette().color(QPalette::Button), standard.color(QPalette::Button));
        EXPECT_EQ(list->palette().color(QPalette::Base), QApplication::palette(list).color(QPalette::Base));
    }

    for (const QColor& face : {QColor(Qt::black), QColor(0, 0, 176), QColor(70, 152, 191), QColor(Qt::white)}) {
        SCOPED_TRACE(face.name().toStdString());
        forms::setBackColor(button, face);
        EXPECT_EQ(button->palette().color(QPalette::Button), face);
        const QColor caption = button->palette().color(QPalette::ButtonText);
        EXPECT_GE(contrastRatio(face, caption), convert::readableContrast);
        EXPECT_GT(pixelsStandingOut(button->grab(button->rect().adjusted(4, 4, -4, -4)).toImage(), face), 20);
        // The style's caption stays where it can be read.
        if (contrastRatio(face, standard.color(QPalette::ButtonText)) >= convert::readableContrast) {
            EXPECT_EQ(caption, standard.color(QPalette::ButtonText));
        }
    }
}

// A caption keeps the colour given where it reads on what it stands on, and black or white
// otherwise, judged again when the panel's colour or its own changes afterwards, and over a
// picture on the part of it under the caption. The colour given is the one foreColor answers.
TEST(Forms, ACaptionIsDrawnReadableOnTheColourItStandsOn)
{
    QWidget window;
    window.resize(300, 120);
    auto* panel = new QFrame(&window);
    panel->setGeometry(0, 0, 300, 120);
    auto* backdrop = new forms::Image(panel);
    backdrop->setGeometry(0, 60, 300, 60);
    auto* caption = new forms::Label(panel);
    caption->setText(QStringLiteral("Codec:"));
    caption->setGeometry(10, 10, 120, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const auto drawn = [&] { return caption->palette().color(QPalette::WindowText); };
    struct Case {
        QColor given, panel;
        QColor expected;
    };
    const QColor purple(64, 0, 64), navy(0, 0, 128), grey(168, 168, 168), blue(12, 105, 172);
    for (const Case& c : {Case{purple, grey, purple}, Case{purple, Qt::black, Qt::white}, Case{navy, blue, Qt::white},
                          Case{Qt::white, grey, Qt::black}}) {
        SCOPED_TRACE((c.given.name() + " on " + c.panel.name()).toStdString());
        forms::setForeColor(caption, c.given); // before the panel takes its colour, as screens do
        forms::setBackColor(panel, c.panel);
        EXPECT_EQ(drawn(), c.expected);
        EXPECT_EQ(forms::foreColor(caption), c.given);
        EXPECT_GT(pixelsStandingOut(panel->grab(caption->geometry()).toImage(), c.panel), 20);
    }

    forms::setForeColor(caption, navy);
    forms::setBackColor(panel, Qt::black);
    caption->move(10, 70);
    EXPECT_EQ(drawn(), Qt::white) << "moved onto the backdrop, still without a picture, the panel is judged";
    QPixmap picture(10, 10);
    picture.fill(QColor(220, 230, 240));
    backdrop->setPicture(picture);
    EXPECT_EQ(drawn(), navy) << "navy reads over a pale picture";
    picture.fill(QColor(40, 40, 60));
    backdrop->setPicture(picture);
    EXPECT_EQ(drawn(), Qt::white) << "but not over a dark one";
    forms::setBackColor(caption, QColor(220, 230, 240));
    EXPECT_EQ(drawn(), navy) << "its own colour painted over the picture is judged";
    caption->setAutoFillBackground(false);
    caption->setPalette(QPalette());
    forms::setForeColor(caption, navy);
    EXPECT_EQ(drawn(), Qt::white);
    forms::setBackColor(panel, grey);
    EXPECT_EQ(drawn(), Qt::white) << "the panel's colour is not what it stands on";
    backdrop->clearPicture();
    EXPECT_EQ(drawn(), navy) << "the picture gone, the panel's colour is judged again";

    forms::setForeColor(caption, purple);
    forms::setBackColor(panel, grey);
    EXPECT_EQ(drawn(), purple);
    forms::setBackColor(caption, Qt::black); // its own back colour is what it stands on
    EXPECT_EQ(drawn(), Qt::white);
}

// Over a picture a caption is judged on the part it lies over, wherever it was when it was given
// its colour, and a caption given no colour is judged with its panel's; a colour sample shows
// the colour given as it is.
TEST(Forms, ACaptionOverAPictureIsJudgedWhereItLies)
{
    QWidget window;
    window.resize(400, 100);
    auto* panel = new QFrame(&window);
    panel->setGeometry(0, 0, 400, 100);
    forms::setBackColor(panel, Qt::black);
    auto* wallpaper = new forms::Image(panel);
    wallpaper->setGeometry(0, 0, 400, 100);
    QImage halves(40, 10, QImage::Format_RGB32); // pale on the left, dark on the right, stretched
    halves.fill(QColor(230, 230, 230));
    for (int y = 0; y < halves.height(); ++y)
        for (int x = 20; x < halves.width(); ++x)
            halves.setPixelColor(x, y, QColor(30, 30, 30));
    wallpaper->setPicture(QPixmap::fromImage(halves));
    const QColor navy(0, 0, 128);
    auto* copied = new forms::Label(panel); // made where the first lies, coloured, then placed
    copied->setText(QStringLiteral("Second album"));
    copied->setGeometry(10, 10, 150, 20);
    forms::setForeColor(copied, navy);
    auto* plain = new forms::Label(panel);
    plain->setText(QStringLiteral("[Click here]"));
    plain->setGeometry(230, 60, 150, 20);
    auto* sample = new forms::Label(panel);
    sample->setText(QStringLiteral("Click to change text..."));
    sample->setGeometry(230, 10, 150, 20);
    sample->showGivenColour();
    forms::setForeColor(sample, navy);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const auto drawn = [](const QLabel* label) { return label->palette().color(QPalette::WindowText); };
    EXPECT_EQ(drawn(copied), navy);
    copied->move(230, 35);
    EXPECT_EQ(drawn(copied), Qt::white) << "moved over the dark half";
    copied->move(10, 35);
    EXPECT_EQ(drawn(copied), navy) << "and back over the pale one";
    EXPECT_EQ(forms::foreColor(copied), navy);

    EXPECT_EQ(drawn(plain), Qt::white) << "the panel's black text over the dark half";
    plain->move(10, 60);
    EXPECT_EQ(drawn(plain), Qt::black);

    EXPECT_EQ(drawn(sample), navy) << "over the dark half";
    const QImage shownSample = window.grab(sample->geometry()).toImage();
    int navyPixels = 0;
    for (int y = 0; y < shownSample.height(); ++y)
        for (int x = 0; x < shownSample.width(); ++x)
            navyPixels += shownSample.pixelColor(x, y) == navy;
    EXPECT_GT(navyPixels, 5) << "its navy is drawn";
}

// A picture is drawn stretched over the control, enabled or not. Controls showing one picture share
// their scaled copies, but a larger one is never scaled up from a smaller one's copy: that would
// blur what the picture's file holds sharp.
TEST(Forms, APictureIsDrawnAtTheControlsSizeFromNothingSmallerThanItShows)
{
    QWidget window;
    window.resize(300, 120);
    QImage halves(400, 200, QImage::Format_RGB32);
    halves.fill(Qt::red);
    for (int y = 0; y < halves.height(); ++y)
        for (int x = 200; x < halves.width(); ++x)
            halves.setPixelColor(x, y, Qt::blue);
    const QPixmap picture = QPixmap::fromImage(halves);
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= 12;
    };
    auto* small = new forms::Image(&window);
    small->setGeometry(210, 0, 40, 20);
    small->setPicture(picture);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage drawnSmall = small->grab().toImage();
    EXPECT_PRED2(near, drawnSmall.pixelColor(5, 10), QColor(Qt::red));
    EXPECT_PRED2(near, drawnSmall.pixelColor(35, 10), QColor(Qt::blue));

    auto* large = new forms::Image(&window);
    large->setGeometry(0, 0, 200, 100);
    large->setPicture(picture);
    large->show();
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        large->setEnabled(enabled);
        const QImage drawn = large->grab().toImage();
        EXPECT_PRED2(near, drawn.pixelColor(99, 50), QColor(Qt::red));
        EXPECT_PRED2(near, drawn.pixelColor(100, 50), QColor(Qt::blue));
    }
}

// A check box given a dark back colour stands on it with a readable caption; its box keeps the
// style's face, so the box and its tick show on every theme.
TEST(Forms, ACheckBoxOnADarkBackColourShowsItsBoxAndTick)
{
    QWidget window;
    window.resize(200, 60);
    auto* panel = new QFrame(&window);
    panel->setGeometry(0, 0, 200, 60);
    forms::setBackColor(panel, Qt::black);
    auto* box = new QCheckBox(QStringLiteral("VBR"), panel);
    box->setGeometry(10, 10, 80, 30);
    box->setChecked(true);
    forms::setBackColor(box, Qt::black);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QStyleOptionButton option;
    option.initFrom(box);
    const QRect mark = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    const QImage shown = box->grab().toImage();
    const QImage indicator = shown.copy(mark.adjusted(2, 2, -2, -2));
    const QColor face = indicator.pixelColor(1, 1);
    EXPECT_GE(contrastRatio(face, Qt::black), convert::readableContrast) << "the box shows on black";
    EXPECT_GT(pixelsStandingOut(indicator, face), 4) << "the tick shows in the box";
    EXPECT_EQ(shown.pixelColor(box->width() - 2, box->height() / 2), QColor(Qt::black)) << "it stands on black";
    const QImage caption = shown.copy(QRect(mark.right() + 2, 0, box->width() - mark.right() - 2, box->height()));
    EXPECT_GT(pixelsStandingOut(caption, Qt::black), 10) << "its caption reads";
}

} // namespace

#include "platform/forms/file_list.h"
#include "tests/support/temp_environment.h"

namespace {

TEST(FileList, MatchesPatternsInAnyLetterCaseAndSortsWithoutRegardToCase)
{
    TempEnvironment env;
    for (const char* name : {"b.MP3", "A.flac", "c.Mp3", "notes.txt", ".hidden.mp3", "d.WAV"})
        writeFile(env.root() + "/album/" + name, "x");
    QDir().mkpath(env.root() + "/album/folder.mp3");
    forms::FileList list;
    list.setPattern("*.wma;*.wav;*.mp3;*.flac");
    list.setPath(env.root() + "/album");
    QStringList names;
    for (int i = 0; i < list.ListCount(); ++i)
        names << list.List(i);
    EXPECT_EQ(names, (QStringList{"A.flac", "b.MP3", "c.Mp3", "d.WAV"}));
    EXPECT_EQ(list.List(99), "");
    // Patterns other than a plain ending are wildcards, in any letter case too.
    for (const char* name : {"01-front.jpg", "1-back.JPG", "Front.gif"})
        writeFile(env.root() + "/album/" + name, "x");
    list.setPattern("0?-*.JPG;front.*");
    EXPECT_EQ(list.ListCount(), 2);
    EXPECT_EQ(list.List(0) + "," + list.List(1), "01-front.jpg,Front.gif");
}

TEST(FileList, AFolderThatCannotBeListedIsRefusedAndTheOldListingStays)
{
    TempEnvironment env;
    writeFile(env.root() + "/album/01 One.mp3", "x");
    writeFile(env.root() + "/album.mp3", "x"); // a file, not a folder
    forms::FileList list;
    list.setPattern("*.mp3");
    ASSERT_TRUE(list.setPath(env.root() + "/album"));
    list.ListIndex = 0;
    for (const QString& refused : {env.root() + "/missing", env.root() + "/album.mp3", QString()}) {
        SCOPED_TRACE(refused.toStdString());
        EXPECT_FALSE(list.setPath(refused));
        EXPECT_EQ(list.Path(), env.root() + "/album");
        EXPECT_EQ(list.ListCount(), 1);
        EXPECT_EQ(list.List(0), "01 One.mp3");
        EXPECT_EQ(list.ListIndex, 0);
    }
    // An empty folder is a folder: it lists nothing.
    QDir().mkpath(env.root() + "/empty");
    EXPECT_TRUE(list.setPath(env.root() + "/empty"));
    EXPECT_EQ(list.ListCount(), 0);
    list.clear();
    EXPECT_EQ(list.Path(), "");
    EXPECT_EQ(list.ListIndex, -1);
}

} // namespace
