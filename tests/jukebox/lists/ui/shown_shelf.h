#pragma once
// A started main screen over albums made on disk, shown, and driven with the pointer: taps and
// right presses on covers, the Mode menu from the button bar, rows of the track list.

#include "tests/jukebox/core/ui/album_shelf.h"
#include "tests/support/pointer_input.h"
#include "tests/support/qt_printers.h"
#include "tests/support/sqlite_files.h"

#include <gtest/gtest.h>

struct ShownShelf : ::testing::Test {
    AlbumShelf shelf;
    Form1* form = nullptr;

    void startShown()
    {
        form = &shelf.start();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        shelf.env.dialogs.shown.clear();
    }

    // A press of the button on the album's cover.
    QString onCover(const QString& album, Qt::MouseButton button)
    {
        const int slot = shelf.slotOf(album);
        if (slot < 0)
            return album + " is not in the grid";
        clickWidget(form->Image1[size_t(slot)], button);
        return QString();
    }
    QString tapCover(const QString& album) { return onCover(album, Qt::LeftButton); }

    // A right press on the album's cover, then the album popup's items by their captions.
    QString fromAlbumPopup(const QString& album, const QStringList& path)
    {
        const QString missing = onCover(album, Qt::RightButton);
        return missing.isEmpty() ? choosePopupItem(path) : missing;
    }

    // The Mode button of the button bar, then the Mode menu's items by their captions.
    QString fromModeMenu(const QStringList& path)
    {
        QTest::mouseMove(form->Image7, form->Image7->rect().center());
        clickWidget(form->Image8);
        return choosePopupItem(path);
    }

    QStringList listed() const
    {
        QStringList rows;
        for (int i = 0; i < form->List1->count(); ++i)
            rows << form->List1->item(i)->text();
        return rows;
    }

    // The first column of every row of a query on the catalogue, joined with ",".
    QString stored(const QString& sql) const { return queryColumn(shelf.catalogue(), sql).join(','); }
};
