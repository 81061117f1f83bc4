// The on-screen keyboard through real clicks on its keys.
#include "controls/keyboard.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using keyboard::KeyKind;

// Fixture that holds one shown keyboard; raised collects the text of every Keyboard signal in
// order.
struct KeyboardTest : ::testing::Test {
    ozKeyboard board;
    QStringList raised;
    void SetUp() override
    {
        QObject::connect(&board, &ozKeyboard::Keyboard, [this](QString& text) { raised << text; });
        board.resize(800, 400); // the last row lies below the design height
        board.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
    }
    void click(KeyKind kind, int index = 0)
    {
        // Fails the current test if the kind has no key at that index; the click lands on the
        // key's centre.
        QPushButton* key = board.button(kind, index);
        ASSERT_TRUE(key);
        QTest::mouseClick(key, Qt::LeftButton, {}, key->rect().center());
    }
    QColor lampOf(KeyKind kind, int index = 0) const
    {
        // The lamp colour is read from the centre pixel of the key's icon drawn at 16 by 8.
        return board.button(kind, index)->icon().pixmap(16, 8).toImage().pixelColor(8, 4);
    }
};

TEST_F(KeyboardTest, ShiftIsOneShotAndCapsATogglesWithTheirLamps)
{
    // Shift's unlit lamp is the reference grey. Alpha index n is the nth letter, as the expected
    // text shows.
    const QColor grey = lampOf(KeyKind::Shift);
    click(KeyKind::Alpha, 1);
    click(KeyKind::Shift);
    EXPECT_NE(lampOf(KeyKind::Shift, 0), grey);
    EXPECT_NE(lampOf(KeyKind::Shift, 1), grey) << "both Shift keys light";
    click(KeyKind::Alpha, 2);
    EXPECT_EQ(lampOf(KeyKind::Shift, 1), grey);
    click(KeyKind::Alpha, 3);
    click(KeyKind::CapsLock);
    EXPECT_NE(lampOf(KeyKind::CapsLock), grey);
    click(KeyKind::Alpha, 4);
    click(KeyKind::Shift, 1);
    click(KeyKind::Alpha, 5); // Caps and Shift together: lower case, then Shift goes off
    click(KeyKind::Alpha, 6);
    click(KeyKind::Shift);
    click(KeyKind::Shift); // twice: off again, nothing raised
    click(KeyKind::Alpha, 26);
    // a comes before Shift, B with it and c after it; D comes under Caps, e with Caps plus Shift,
    // and F under Caps again; Z comes after Shift went on and off.
    EXPECT_EQ(raised, (QStringList{"a", "B", "c", "D", "e", "F", "Z"}));
    EXPECT_FALSE(board.shift());
    EXPECT_TRUE(board.capsLock());
}

TEST_F(KeyboardTest, OtherKeysRaiseTheirTextAndLeaveShiftOn)
{
    click(KeyKind::Shift);
    for (const auto& [kind, index] : std::initializer_list<std::pair<KeyKind, int>>{
             {KeyKind::Numeric, 7}, {KeyKind::Numeric, 0}, {KeyKind::Space, 0}, {KeyKind::Comma, 0}, {KeyKind::Dot, 0},
             {KeyKind::Hyphen, 0}, {KeyKind::Apost, 0}, {KeyKind::BackSpace, 0}, {KeyKind::Enter, 0}})
        click(kind, index);
    // None of these keys uses up the one-shot Shift, so the following Q is still upper case.
    EXPECT_EQ(raised, (QStringList{"7", "0", " ", ",", ".", "-", "'", "BS", "CR"}));
    EXPECT_TRUE(board.shift());
    click(KeyKind::Alpha, 17);
    EXPECT_EQ(raised.last(), "Q");
}

TEST_F(KeyboardTest, KeysLieWhereTheDesignPutsThem)
{
    // At 800 by 400 the rows start 48 pixels apart: numbers at 0, Q at 48, A at 96 and Enter at
    // 192.
    EXPECT_EQ(board.button(KeyKind::Numeric, 1)->geometry(), QRect(0, 0, 57, 41));
    EXPECT_EQ(board.button(KeyKind::Alpha, 17)->geometry().topLeft(), QPoint(16, 48)); // Q
    EXPECT_EQ(board.button(KeyKind::Alpha, 1)->geometry().topLeft(), QPoint(32, 96));  // A
    EXPECT_EQ(board.button(KeyKind::Enter)->geometry(), QRect(544, 192, 125, 41));
    EXPECT_EQ(board.button(KeyKind::CapsLock)->geometry().topLeft(), QPoint(228, 270));
}

TEST_F(KeyboardTest, StoredDesignSetsTheStatesAndAHostMayCloseItInsideTheEvent)
{
    // Caps and Shift both loaded as on give lower case, the same as when they are clicked on.
    board.readProperties(QVariantMap{{"capslock", "True"}, {"shift", true}});
    click(KeyKind::Alpha, 1);
    EXPECT_EQ(raised.last(), "a");
    auto* hosted = new ozKeyboard;
    // The handler deletes its own keyboard during the click; the test only asks that the click
    // return.
    QObject::connect(hosted, &ozKeyboard::Keyboard, [hosted](QString&) { delete hosted; });
    hosted->show();
    QPushButton* key = hosted->button(KeyKind::Enter);
    QTest::mouseClick(key, Qt::LeftButton, {}, key->rect().center());
}

} // namespace
