// The main screen under a real pointer and keyboard: moves, clicks and keys go through Qt's event
// delivery to the widgets at their places, as they do for a user.
#include "tests/jukebox/core/ui/album_shelf.h"
#include "tests/support/event_loop.h"
#include "tests/support/qt_printers.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Ten slots (5 by 2) over albums beginning with A to L, so that a letter jump shows on slot 0.
struct InputShelf : AlbumShelf {
    InputShelf()
        : AlbumShelf(QStringLiteral("1280x600"))
    {
        setting("Display", "Thumbnail Size", QStringLiteral("2500"));
        setting("Display", "Thumbnail Gap", QStringLiteral("130"));
        const QStringList names = {"Apple", "Banana", "Cherry", "Damson", "Elder", "Fig",
                                   "Grape", "Hazel", "Ivy", "Juniper", "Kiwi", "Lime"};
        for (int n = 0; n < names.size(); ++n)
            addAlbum(names[n], colourOf(n), {QStringLiteral("01 One.mp3"), QStringLiteral("02 Two.mp3")});
        Form1& form = start();
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    QString firstCover() const { return form().Label1[0]->text(); }
};

QPoint centreIn(const QWidget* w, const QWidget* window)
{
    return w->mapTo(window, w->rect().center());
}

// A pointer move over a widget, delivered through the window as the windowing system does.
void pointTo(Form1& form, const QWidget* target, QPoint offset = {})
{
    QTest::mouseMove(&form, centreIn(target, &form) + offset);
    drainPostedEvents();
}

void closePopups()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

TEST(Form1Input, EachButtonShowsItsDownPictureUnderThePointerAndTheClickActs)
{
    InputShelf shelf;
    Form1& form = shelf.form();
    struct Button {
        const char* name;
        forms::Image* up;
        forms::Image* down;
    };
    const Button buttons[] = {{"next page", form.Image3, form.Image4}, {"previous page", form.Image5, form.Image6},
                              {"Mode", form.Image7, form.Image8},      {"Options", form.Image9, form.Image10},
                              {"help", form.Image11, form.Image12}};
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.name);
        pointTo(form, b.up);
        EXPECT_TRUE(b.down->isVisible());
        EXPECT_FALSE(b.up->isVisible());
        // Further moves over the button keep the down picture for the click.
        pointTo(form, b.down, QPoint(2, 1));
        pointTo(form, b.down, QPoint(-2, -1));
        EXPECT_TRUE(b.down->isVisible());
        // The bar's picture behind the buttons puts them all back to rest.
        pointTo(form, form.Image19, QPoint(0, form.Image19->height() / 2 - 2));
        EXPECT_FALSE(b.down->isVisible());
        EXPECT_TRUE(b.up->isVisible());
    }

    const QString page1 = shelf.firstCover();
    pointTo(form, form.Image3);
    QTest::mouseClick(form.Image4, Qt::LeftButton, {}, form.Image4->rect().center());
    drainPostedEvents();
    EXPECT_EQ(shelf.firstCover(), "Kiwi");
    pointTo(form, form.Image5);
    QTest::mouseClick(form.Image6, Qt::LeftButton, {}, form.Image6->rect().center());
    drainPostedEvents();
    EXPECT_EQ(shelf.firstCover(), page1);

    const std::pair<const Button*, QMenu*> popups[] = {{&buttons[2], form.mnuMode}, {&buttons[3], form.mnuoptions}};
    for (const auto& [button, menu] : popups) {
        SCOPED_TRACE(button->name);
        pointTo(form, button->up);
        QTest::mouseClick(button->down, Qt::LeftButton, {}, button->down->rect().center());
        drainPostedEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), menu);
        closePopups();
    }
}

TEST(Form1Input, LetterKeysJumpWhicheverControlHasTheFocus)
{
    InputShelf shelf;
    Form1& form = shelf.form();
    struct Case {
        const char* focus;
        QWidget* widget;
        Qt::Key key;
        const char* first;
    };
    const Case cases[] = {{"the screen", &form, Qt::Key_C, "Cherry"},
                          {"track list", form.List1, Qt::Key_E, "Elder"},
                          {"queue", form.List2, Qt::Key_G, "Grape"},
                          {"seek bar", form.Slider1, Qt::Key_I, "Ivy"},
                          {"volume", form.Fader1, Qt::Key_B, "Banana"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        if (c.widget->isVisible()) {
            c.widget->setFocus();
            EXPECT_TRUE(c.widget->hasFocus());
        }
        QTest::keyClick(c.widget, c.key);
        drainPostedEvents();
        EXPECT_EQ(shelf.firstCover(), c.first);
    }
    // "." and "," page from the track list as from the screen.
    QTest::keyClick(form.List1, Qt::Key_Period);
    EXPECT_EQ(shelf.firstCover(), "Lime");
    QTest::keyClick(form.List1, Qt::Key_Comma);
    EXPECT_EQ(shelf.firstCover(), "Banana");
    // A letter no album begins with leaves the page as it is.
    QTest::keyClick(form.List1, Qt::Key_Z);
    EXPECT_EQ(shelf.firstCover(), "Banana");
}

TEST(Form1Input, EachLetterOfTheLetterBarIsFramedUnderThePointer)
{
    InputShelf shelf;
    Form1& form = shelf.form();
    // The strip's corner, clear of the first cover; the pointer's first move only enters the window.
    for (const QPoint corner : {QPoint(3, 3), QPoint(2, 2)})
        QTest::mouseMove(&form, form.Label6->mapTo(&form, corner));
    drainPostedEvents();
    ASSERT_FALSE(form.letterbar->isHidden());
    const auto framed = [&form] {
        QString letters;
        for (const forms::Label* letter : form.Charlabel)
            if (letter->border())
                letters += letter->text();
        return letters + (form.Label7->border() ? "#" : "");
    };
    // The design's "A" as well as the letters made at start-up, and back from "#".
    for (const int i : {0, 1, 25, 0}) {
        SCOPED_TRACE(i);
        pointTo(form, form.Charlabel[size_t(i)]);
        EXPECT_EQ(framed(), form.Charlabel[size_t(i)]->text());
    }
    pointTo(form, form.Label7);
    EXPECT_EQ(framed(), "#");
    pointTo(form, form.Charlabel[0]);
    EXPECT_EQ(framed(), "A");
}

TEST(Form1Input, TrackListKeepsItsOwnKeys)
{
    InputShelf shelf;
    Form1& form = shelf.form();
    QTest::mouseClick(form.Image1[0], Qt::LeftButton, {}, form.Image1[0]->rect().center());
    drainPostedEvents();
    ASSERT_EQ(form.List1->count(), 2);
    form.List1->setFocus();
    QTest::keyClick(form.List1, Qt::Key_Down);
    EXPECT_EQ(form.List1->currentRow(), 1);
    // Keypad "+" shows the next page; keypad "-" from the first page goes to the page before it.
    QTest::keyClick(form.List1, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(shelf.firstCover(), "Kiwi");
    QTest::keyClick(form.List1, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(shelf.firstCover(), "Apple");
    // Space is the track list's: it walks no letter (in normal play it does nothing at all).
    QTest::keyClick(form.List1, Qt::Key_Space);
    EXPECT_EQ(shelf.firstCover(), "Apple");
    EXPECT_EQ(form.List1->currentRow(), 1);
}

} // namespace
