/*
 * Registers a ModalBoxAnswer that inspects the dialog aboutbox shows (title, tool-window flag,
 * fixed size, label texts, web address label) and clicks its button; answer.shown is checked
 * afterwards, so a box that never appears fails even though none of the inner checks ran.
 */
#include "platform/dialogs/ui/about_box.h"
#include "tests/support/modal_box.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(AboutBox, SmallFixedToolWindowWithAnInertBlueLinkAndOk)
{
    const ModalBoxAnswer answer([&](QWidget* shown) {
        auto* box = qobject_cast<QDialog*>(shown);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->windowTitle(), "About Sample");
        EXPECT_TRUE(box->windowFlags().testFlag(Qt::Tool)) << "no entry in the task bar";
        EXPECT_EQ(box->layout()->sizeConstraint(), QLayout::SetFixedSize);
        QStringList texts;
        for (const QLabel* label : box->findChildren<QLabel*>())
            texts << label->text();
        // The order is the order findChildren returns, and "<b>" must come through as given.
        EXPECT_EQ(texts, QStringList({"Sample product", "Line <b>two</b>", "www.sample.example"}));
        const auto* link = box->findChild<QLabel*>("webAddress");
        ASSERT_TRUE(link);
        EXPECT_TRUE(link->font().underline());
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        // With plain text and no external links, the address only looks like a link; clicking it
        // opens nothing.
        EXPECT_EQ(link->textFormat(), Qt::PlainText);
        EXPECT_FALSE(link->openExternalLinks());
        box->findChild<QPushButton*>()->click();
    });
    dialogs::aboutbox({"About Sample", {"Sample product", "Line <b>two</b>"}, "www.sample.example"});
    EXPECT_TRUE(answer.shown);
}

} // namespace
