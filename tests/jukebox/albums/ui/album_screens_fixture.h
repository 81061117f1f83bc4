#pragma once
// A started main screen over albums on disk, shown, with the album screens reached and driven
// through real pointer and key events as a user would.

#include "tests/jukebox/core/ui/album_shelf.h"
#include "tests/support/file_drops.h"
#include "tests/support/qt_printers.h"
#include "tests/support/sqlite_files.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

struct AlbumScreensTest : ::testing::Test {
    AlbumShelf shelf;

    Form1& startShown()
    {
        Form1& main = shelf.start();
        main.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
        return main;
    }

    void TearDown() override
    {
        for (forms::Form* screen : forms::loadedForms())
            if (screen != &shelf.form())
                screen->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseMove(w, w->rect().center());
        QTest::mouseClick(w, button, {}, w->rect().center());
    }

    // Picks the item of the popup menu on show.
    static bool chooseFromPopup(const QString& caption)
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        for (QAction* action : menu->actions()) {
            if (action->text() == caption && action->isEnabled()) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return true;
            }
        }
        return false;
    }

    // Options > an item, through the button bar's Options button.
    bool chooseOption(const QString& caption)
    {
        Form1& main = shelf.form();
        QTest::mouseMove(main.Image9, main.Image9->rect().center());
        click(main.Image10);
        return chooseFromPopup(caption);
    }

    // What the catalogue holds, one "Path|Album|Artist" line per record in ID order.
    QStringList records() const
    {
        return queryColumn(shelf.catalogue(),
                           "SELECT Path || '|' || Album || '|' || ifnull(Artist, 'NULL') FROM songs ORDER BY ID");
    }
    static QStringList entries(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    static QStringList rows(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
};
