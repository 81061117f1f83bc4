#include "platform/dialogs/ui/qt_dialogs.h"
#include "platform/forms/forms.h"
#include "tests/support/temp_environment.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Once the modal dialog is up, lets `act` work on it as a user would.
void whenShown(std::function<void(QWidget*)> act, bool* looked)
{
    QTimer::singleShot(0, [act, looked] {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000));
        *looked = true;
        act(QApplication::activeModalWidget());
    });
}

void press(QWidget* dialog, Qt::Key key)
{
    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, key);
}

// Return takes the default button, the first or the one asked for; Esc the cancelling one.
TEST(QtDialogs, AMessageBoxAnswersReturnWithItsDefaultButton)
{
    dialogs::QtDialogs boxes;
    const struct {
        int buttons;
        Qt::Key key;
        int answer;
    } cases[] = {
        {dialogs::YesNo | dialogs::Question, Qt::Key_Return, dialogs::Yes},
        {dialogs::YesNo | dialogs::Question | dialogs::DefaultButton2, Qt::Key_Return, dialogs::No},
        {dialogs::YesNo | dialogs::Question | dialogs::DefaultButton2, Qt::Key_Escape, dialogs::No},
        {dialogs::OKCancel | dialogs::DefaultButton2, Qt::Key_Return, dialogs::Cancel},
        {dialogs::YesNoCancel | dialogs::DefaultButton2, Qt::Key_Return, dialogs::No},
        {dialogs::OKOnly | dialogs::DefaultButton2, Qt::Key_Return, dialogs::OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.buttons << " " << c.key);
        bool looked = false;
        whenShown([&](QWidget* d) { press(d, c.key); }, &looked);
        EXPECT_EQ(boxes.msgbox("Replace them?", c.buttons, "Brisela"), c.answer);
        EXPECT_TRUE(looked);
    }
}

TEST(QtDialogs, ColourPickerAnswersTheChosenColourNumberOrNothing)
{
    dialogs::QtDialogs boxes;
    bool looked = false;
    whenShown([](QWidget* d) {
        EXPECT_EQ(qobject_cast<QColorDialog*>(d)->currentColor(), QColor(70, 152, 191));
        press(d, Qt::Key_Return);
    }, &looked);
    EXPECT_EQ(boxes.colour(12556358), 12556358u);
    EXPECT_TRUE(looked);

    whenShown([](QWidget* d) { press(d, Qt::Key_Escape); }, &looked);
    EXPECT_EQ(boxes.colour(255), std::nullopt);
}

TEST(QtDialogs, FontPickerStartsFromTheGivenFont)
{
    dialogs::QtDialogs boxes;
    bool looked = false;
    whenShown([](QWidget* d) {
        const QFont shown = qobject_cast<QFontDialog*>(d)->currentFont();
        EXPECT_TRUE(shown.bold());
        EXPECT_EQ(shown.pointSizeF(), 12.0);
        press(d, Qt::Key_Return);
    }, &looked);
    const auto chosen = boxes.font({"DejaVu Sans", 12, true});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->size, 12.0);
    EXPECT_TRUE(chosen->bold);
    EXPECT_TRUE(looked);

    whenShown([](QWidget* d) { press(d, Qt::Key_Escape); }, &looked);
    EXPECT_EQ(boxes.font({"DejaVu Sans", 8, false}), std::nullopt);
}

TEST(QtDialogs, FolderAndFilePickersAnswerThePathOrTheEmptyText)
{
    TempEnvironment env;
    writeFile(env.root() + "/pictures/a.jpg", "x");
    dialogs::QtDialogs boxes;
    bool looked = false;
    whenShown([](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Locate it");
        press(d, Qt::Key_Return);
    }, &looked);
    EXPECT_EQ(boxes.folder("Locate it", env.root() + "/pictures"), env.root() + "/pictures");
    whenShown([](QWidget* d) { press(d, Qt::Key_Escape); }, &looked);
    EXPECT_EQ(boxes.folder("Locate it", env.root()), "");

    whenShown([](QWidget* d) {
        auto* name = d->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_TRUE(name);
        QTest::keyClicks(name, "a.jpg");
        QTest::keyClick(name, Qt::Key_Return);
    }, &looked);
    EXPECT_EQ(boxes.openFile("Picture", env.root() + "/pictures", "Pictures (*.jpg)"), env.root() + "/pictures/a.jpg");
    whenShown([](QWidget* d) { press(d, Qt::Key_Escape); }, &looked);
    EXPECT_EQ(boxes.openFile("Picture", env.root(), "Pictures (*.jpg)"), "");
}

// Told to end with nobody at the screen: a box open inside another closes, and the outer one with
// it, each as if closed without a button; every box opened later closes as it shows.
TEST(QtDialogs, CloseAllEndsTheOpenBoxesAndEveryLaterOne)
{
    dialogs::QtDialogs boxes;
    const auto boxSaying = [](const QString& text) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        return box && box->text() == text;
    };
    int inner = 0;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return boxSaying("Outer"); }, 5000));
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(QTest::qWaitFor([&] { return boxSaying("Inner"); }, 5000));
            boxes.closeAll();
        });
        inner = boxes.msgbox("Inner", dialogs::OKCancel, "Brisela");
    });
    EXPECT_EQ(boxes.msgbox("Outer", dialogs::YesNo, "Brisela"), dialogs::No);
    EXPECT_EQ(inner, dialogs::Cancel);

    EXPECT_EQ(boxes.msgbox("Later", dialogs::OKOnly, "Brisela"), dialogs::OK);
    EXPECT_EQ(boxes.inputbox("Name?", "Brisela", "x"), "");
    EXPECT_EQ(boxes.colour(255), std::nullopt);
    EXPECT_EQ(boxes.folder("Locate it", QDir::tempPath()), "");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A window manager makes a screen just shown active only later. A box asked for meanwhile still
// opens over that screen: over the window still active, its closing would hand the focus back to
// that window and raise it over the new screen. Once the user works in another screen again, its
// boxes open over it. A window shown without activating (a touch keyboard) takes none.
TEST(QtDialogs, ABoxOpensOverTheScreenShownOrActivatedLast)
{
    forms::Form main;
    forms::setMainScreen(&main);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    forms::Form editor;
    forms::showInFront(editor);
    forms::Form keyboard(&editor, Qt::Window);
    keyboard.setAttribute(Qt::WA_ShowWithoutActivating);
    forms::showInFront(keyboard);
    ASSERT_EQ(QApplication::activeWindow(), &main); // the activation of the editor is still to come
    dialogs::QtDialogs boxes;
    bool looked = false;
    whenShown([&](QWidget* box) {
        EXPECT_EQ(box->parentWidget(), &editor);
        press(box, Qt::Key_Return);
    }, &looked);
    boxes.msgbox("Over the editor", dialogs::OKOnly, "Brisela");
    EXPECT_TRUE(looked);

    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    looked = false;
    whenShown([&](QWidget* box) {
        EXPECT_EQ(box->parentWidget(), &main);
        press(box, Qt::Key_Escape);
    }, &looked);
    EXPECT_EQ(boxes.inputbox("Over the main screen", "Brisela", "text"), "");
    EXPECT_TRUE(looked);

    keyboard.hide();
    editor.hide();
    main.hide();
    EXPECT_EQ(forms::frontScreen(), nullptr);
    forms::setMainScreen(nullptr);
}

} // namespace
