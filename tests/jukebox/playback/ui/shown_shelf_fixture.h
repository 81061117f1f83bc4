#pragma once
// A main screen started over albums laid out on disk (covers of distinct colours, track files
// the scripted engine "plays"), shown and driven through real pointer and key input: covers,
// track rows, the Mode menu behind its button, the album and queue popups.

#include "jukebox/core/module1.h"
#include "tests/jukebox/core/ui/album_shelf.h"
#include "tests/support/event_loop.h"
#include "tests/support/qt_printers.h"
#include "tests/support/screen_input.h"
#include "tests/support/sqlite_files.h"

#include <QDir>
#include <gtest/gtest.h>

struct ShownShelf : ::testing::Test {
    AlbumShelf shelf;
    Form1* form = nullptr;
    ScriptedEngine* engine = nullptr;

    // Starts the main screen over the albums added so far and shows it.
    void start()
    {
        form = &shelf.start();
        engine = &shelf.engine();
        ASSERT_TRUE(screen_input::show(*form));
        drainPostedEvents();
        shelf.env.dialogs.shown.clear();
    }

    // The album's skip flag as stored.
    void setSkipFlag(const QString& album, const QString& flag) const
    {
        ASSERT_TRUE(executeSql(shelf.catalogue(), QString("UPDATE songs SET Probability = '%1' WHERE Album = '%2'")
                                                      .arg(flag, QString(album).replace("'", "''"))));
    }
    void setPlays(const QString& album, int plays) const
    {
        ASSERT_TRUE(executeSql(shelf.catalogue(),
                               QString("UPDATE songs SET TrackNo = %1 WHERE Album = '%2'").arg(plays).arg(album)));
    }
    QString plays(const QString& album) const
    {
        return queryColumn(shelf.catalogue(), QString("SELECT ifnull(TrackNo, 'NULL') FROM songs WHERE Album = '%1'")
                                                  .arg(QString(album).replace("'", "''")))
            .join(',');
    }

    // A tap on the album's cover in the grid.
    void tapCover(const QString& album)
    {
        const int slot = shelf.slotOf(album);
        ASSERT_GE(slot, 0) << album.toStdString();
        screen_input::click(form->Image1[size_t(slot)]);
        drainPostedEvents();
    }
    // The album popup on the album's cover, and one of its items chosen.
    void albumPopup(const QString& album, QAction* item)
    {
        const int slot = shelf.slotOf(album);
        ASSERT_GE(slot, 0) << album.toStdString();
        screen_input::click(form->Image1[size_t(slot)], Qt::RightButton);
        ASSERT_TRUE(screen_input::choose(form->mnurt, item));
        drainPostedEvents();
    }
    // The Mode button on the button bar (its down picture shows under the pointer), then an item.
    void chooseMode(QAction* item)
    {
        QTest::mouseMove(form->Image7);
        ASSERT_TRUE(form->Image8->isVisible());
        screen_input::click(form->Image8);
        ASSERT_TRUE(screen_input::choose(form->mnuMode, item));
        drainPostedEvents();
    }
    void tapTrack(int row)
    {
        ASSERT_LT(row, form->List1->count());
        screen_input::clickRow(form->List1, row);
        drainPostedEvents();
    }

    // The playing media runs out; the player announces its end.
    void playToEnd()
    {
        engine->finish();
        drainPostedEvents();
    }
    // Every file the engine was asked to start, as "album folder/file" under the library.
    QStringList started() const { return engine->startedUnder(shelf.library()); }
    QStringList rows(const QListWidget* list) const
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    QStringList messages() const { return shelf.env.dialogs.texts(); }
    // Whether a picture shows the album's cover colour (albums are numbered as they were added).
    static bool showsColour(const forms::Image* image, int colour)
    {
        return sameColour(centreColour(image->picture()), colourOf(colour));
    }
    bool showsIdlePicture(const forms::Image* image) const
    {
        const QImage idle(Form1::idlePicturePath());
        return !idle.isNull()
            && image->picture().toImage().convertToFormat(QImage::Format_RGB32) == idle.convertToFormat(QImage::Format_RGB32);
    }
};
