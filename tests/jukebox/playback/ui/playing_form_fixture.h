#pragma once
// A started main screen whose player plays through a scripted engine, on a catalogue of the
// first run plus the albums a test adds. Albums are opened by a click on their cover. The opening
// and the catalogue helpers serve the test on the real engine as well.

#include "jukebox/core/ui/form1.h"
#include "jukebox/core/module1.h"
#include "tests/support/event_loop.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_engine.h"
#include "tests/support/sqlite_files.h"
#include "tests/support/temp_environment.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

// Opens the album as a user does: the album list reloaded, the page that begins with it shown,
// and a left click on its cover, which runs the screen's own album opening.
inline void openAlbum(Form1& form, const QString& name)
{
    form.populate();
    const int entry = int(form.albumlist.indexOf(name));
    ASSERT_GE(entry, 0) << name.toStdString();
    form.albumx = entry;
    form.display();
    if (!form.isVisible()) {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    QTest::mouseClick(form.Image1[0], Qt::LeftButton, {}, form.Image1[0]->rect().center());
}

// The catalogue row of an album whose Path is stored as given.
inline void addAlbumRow(const QString& name, const QString& path, const QString& trackNo)
{
    EXPECT_TRUE(executeSql(Module1::dbpath, QString("INSERT INTO songs (Path, Album, TrackNo) VALUES ('%1', '%2', %3)")
                                                .arg(path, name, trackNo)));
}

inline QString playCount(const QString& album)
{
    return queryColumn(Module1::dbpath, QString("SELECT ifnull(TrackNo, 'NULL') FROM songs WHERE Album = '%1'").arg(album))
        .join(',');
}

struct PlayingFormFixture : ::testing::Test {
    TempEnvironment env;
    ScriptedEngine::Scope engines; // made before the form, whose player takes one
    Form1* form = nullptr;
    ScriptedEngine* engine = nullptr;

    void SetUp() override
    {
        env.installProgramFiles();
        Module1::resetShared();
        form = new Form1;
        form->Form_Load();
        engine = engines.engine();
        ASSERT_NE(engine, nullptr);
        drainPostedEvents();
        env.dialogs.shown.clear();
    }
    void TearDown() override
    {
        delete form;
        Module1::resetShared();
    }

    QString musicFolder() const { return env.music() + "/Brisela/Music"; }

    // An album folder of (empty) track files under the music folder and its catalogue row, the
    // Path absolute or relative to the music folder; answers the folder with its separator.
    enum class Stored { Absolute, Relative };
    QString addAlbum(const QString& name, const QStringList& files, const QString& trackNo = "NULL",
                     Stored stored = Stored::Absolute)
    {
        const QString folder = musicFolder() + "/" + name + "/";
        for (const QString& file : files)
            writeFile(folder + file, "");
        addAlbumRow(name, stored == Stored::Absolute ? folder : "\\" + name + "/", trackNo);
        return folder;
    }

    void openAlbum(const QString& name)
    {
        ::openAlbum(*form, name);
        drainPostedEvents();
    }

    // The playing media runs out; the player announces its end.
    void playToEnd()
    {
        engine->finish();
        drainPostedEvents();
    }

    // Every file the engine was asked to start, as "folder name/file name" under the music folder.
    QStringList started() const { return engine->startedUnder(musicFolder()); }

    QString plays(const QString& album) const { return playCount(album); }
};
