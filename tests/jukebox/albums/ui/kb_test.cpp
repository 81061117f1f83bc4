// The keyboard window typing into the search screen through real clicks on its keys: letters
// with Shift and Caps, BackSp, and the Search key that runs the search and closes the window
// from inside its own key's click.
#include "tests/jukebox/albums/ui/search_screen.h"

namespace {

using keyboard::KeyKind;

struct KeyboardWindow : SearchScreen {
    QPointer<KB> keyboard;

    void SetUp() override
    {
        shelf.addAlbum("Quiet", colourOf(2), {"Intro.mp3", "Lull.ogg"});
        shelf.setting("Program", "Virtual KB", "True");
        startShown();
        pressCtrlS();
        keyboard = shown<KB>();
        ASSERT_TRUE(keyboard);
        reachTheLastRow();
    }
    // The design puts the second Shift key and Caps below the window's lower edge.
    void reachTheLastRow()
    {
        keyboard->resize(800, 420);
        keyboard->ozKeyboard1->resize(790, 400);
    }
    void press(KeyKind kind, int index = 0)
    {
        QPushButton* key = keyboard ? keyboard->ozKeyboard1->button(kind, index) : nullptr;
        ASSERT_TRUE(key);
        clickWidget(key);
    }
    void type(const QString& lowerLetters)
    {
        for (const QChar c : lowerLetters)
            press(KeyKind::Alpha, c.unicode() - 'a' + 1);
    }
    QString box() const { return search() ? search()->Text3->text() : "no search screen"; }
};

TEST_F(KeyboardWindow, LettersShiftCapsAndBackSpTypeIntoTheSearchBox)
{
    press(KeyKind::Shift);
    type("lu");
    EXPECT_EQ(box(), "Lu") << "Shift is one-shot";
    press(KeyKind::CapsLock);
    type("l");
    press(KeyKind::Shift, 1);
    type("l");
    EXPECT_EQ(box(), "LuLl") << "Caps and Shift together give one lower-case letter";
    press(KeyKind::Numeric, 7);
    press(KeyKind::Space);
    press(KeyKind::Apost);
    EXPECT_EQ(box(), "LuLl7 '");
    for (int i = 0; i < 8; ++i)
        press(KeyKind::BackSpace); // the last ones find the box empty
    EXPECT_EQ(box(), "");
    EXPECT_TRUE(keyboard->isVisible());
}

TEST_F(KeyboardWindow, SearchRunsTheSearchEmptiesTheBoxAndClosesTheWindow)
{
    press(KeyKind::Enter);
    EXPECT_TRUE(keyboard->isVisible()) << "Search on an empty box does nothing";
    EXPECT_EQ(results(), QStringList());

    press(KeyKind::Shift);
    type("lull");
    press(KeyKind::Enter);
    EXPECT_EQ(results(), QStringList{"Lull --- Quiet"});
    EXPECT_EQ(search()->Label1->text(), "Click on any result to move to that album...");
    EXPECT_EQ(box(), "");
    EXPECT_EQ(shown<KB>(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(keyboard, nullptr) << "the window is gone once its key's click has returned";

    // A tap in the search box opens a new window, Shift and Caps off.
    clickWidget(search()->Text3);
    keyboard = shown<KB>();
    ASSERT_TRUE(keyboard);
    EXPECT_FALSE(keyboard->ozKeyboard1->shift());
    EXPECT_FALSE(keyboard->ozKeyboard1->capsLock());
    type("q");
    EXPECT_EQ(box(), "q");
}

} // namespace
