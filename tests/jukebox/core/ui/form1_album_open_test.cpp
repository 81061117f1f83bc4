// Opening an album from its cover, and the album popup, on a real catalogue and real folders.
#include "jukebox/core/module1.h"
#include "tests/jukebox/core/ui/album_shelf.h"
#include "tests/support/qt_printers.h"
#include "tests/support/sqlite_files.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Gathers the track list's row texts in row order, so a test can compare the whole list, order
// included, with one expected list.
QStringList listed(const Form1& form)
{
    QStringList names;
    for (int i = 0; i < form.List1->count(); ++i)
        names << form.List1->item(i)->text();
    return names;
}

// Builds the entry the scripted engine records when a file starts, so an expected call can be
// compared with the entries in engine().calls.
QString start(const QString& path)
{
    return QStringLiteral("start ") + path;
}

// Audio files in every letter case, files that are not audio, a hidden file and a folder
// whose name looks like a track.
const QStringList mixedFolder{"Track.MP3", "b.mp3",         "A.flac",   "x.txt",     "Zed.Ogg",
                              "ähnlich.wav", ".hidden.mp3", "Live.M4B", "notes.mp3.txt", "song.wma", "Mixed.M4a",
                              "sub.mp3/inner.mp3"};
// The expected list for mixedFolder: the extension is dropped and letter case is ignored in the
// order, with "ähnlich" after the plain letters. x.txt and notes.mp3.txt, which end in no audio
// extension, are left out, and so are .hidden.mp3 and the sub.mp3 folder.
const QStringList mixedListed{"A", "b", "Live", "Mixed", "song", "Track", "Zed", "ähnlich"};

TEST(Form1AlbumOpen, ListsTheFolderAndPlaysTheFirstTrackWhenAsked)
{
    // autoplay is the stored setting text; fromSearch and jukebox set sentfromsearch and jukeboxon
    // before the press; plays tells whether the open starts a track.
    struct Case {
        const char* autoplay;
        bool fromSearch;
        bool jukebox;
        bool plays;
    };
    // Only the first case plays. Autoplay "True" with sentfromsearch set starts nothing even
    // outside jukebox mode.
    const Case cases[] = {
        {"True", false, false, true},
        {"False", false, false, false},
        {"True", true, false, false},
        // In jukebox mode the user queues tracks from the list; an opening from the search
        // stays pending for the next opening outside it.
        {"True", false, true, false},
        {"True", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "autoplay " << c.autoplay << (c.fromSearch ? ", from the search" : "")
                                        << (c.jukebox ? ", jukebox" : ""));
        AlbumShelf shelf;
        shelf.setting("Display", "Autoplay on Click", c.autoplay);
        shelf.addAlbum("Before", colourOf(0));
        shelf.addAlbum("Mixed Bag", colourOf(1), mixedFolder, "cover.jpg");
        Form1& form = shelf.start();
        // A URL set before the press lets the cases that do not play show that the current track
        // is left alone.
        form.media1.setURL("/elsewhere/already playing.mp3");
        // Taken after start(), so the comparisons below see only the calls that the press itself
        // makes.
        const QStringList callsBefore = shelf.engine().calls;
        form.sentfromsearch = c.fromSearch;
        form.jukeboxon = c.jukebox;

        const int slot = shelf.slotOf("Mixed Bag");
        ASSERT_GE(slot, 0);
        form.Image1_MouseDown(slot, forms::LeftButton);

        const QString folder = shelf.folderOf("Mixed Bag");
        EXPECT_EQ(listed(form), mixedListed);
        EXPECT_EQ(form.Label9->text(), "Mixed Bag");
        EXPECT_EQ(form.selected, "Mixed Bag");
        // bText15 holds the album's folder, and Label2 holds the library path joined with the
        // album name.
        EXPECT_EQ(form.bText15, folder);
        EXPECT_EQ(form.Label2, shelf.library() + "/Mixed Bag");
        EXPECT_EQ(form.openalbumslot, slot);
        EXPECT_TRUE(sameColour(centreColour(form.Image2->picture()), colourOf(1)));
        // The opening clears sentfromsearch in every case but search plus jukebox. For example,
        // fromSearch true and jukebox false expects false.
        EXPECT_EQ(form.sentfromsearch, c.fromSearch && c.jukebox);
        if (c.plays) {
            // The file started is A.flac, the first row of the sorted list. It is not Track.MP3,
            // which comes first in mixedFolder, and exactly one start call is added.
            EXPECT_EQ(shelf.engine().calls, callsBefore + QStringList{start(folder + "A.flac")});
            EXPECT_EQ(form.media1.URL(), folder + "A.flac");
            EXPECT_EQ(form.List1->currentRow(), 0);
        } else {
            // Nothing is chosen and the track that was playing goes on.
            EXPECT_EQ(shelf.engine().calls, callsBefore);
            EXPECT_EQ(form.media1.URL(), "/elsewhere/already playing.mp3");
            EXPECT_EQ(form.List1->currentRow(), -1);
        }
    }
}

TEST(Form1AlbumOpen, PopupMarksTheSkipFlagAndTheAlbumsGenre)
{
    struct Case {
        const char* album;
        std::optional<QString> probability;
        QString genre;
        bool skipped;
        const char* stored;
        QStringList genreChecked;
    };
    // Only "No" and "True" tick the skip item and are stored as "True"; lowercase "true", "yes",
    // empty and null all give "false". A genre is ticked only on an exact, case-sensitive match
    // with a menu item, so "jazz" and "Polka" tick nothing.
    const Case cases[] = {
        {"Skip No", QString("No"), "R&B", true, "True", {"R&B"}},
        {"Skip True", QString("True"), "Rock/Pop", true, "True", {"Rock/Pop"}},
        {"Skip False", QString("False"), "jazz", false, "false", {}},
        {"Skip empty", QString(""), "", false, "false", {}},
        {"Skip lower true", QString("true"), "Polka", false, "false", {}},
        {"Skip null", std::nullopt, QString(), false, "false", {}},
        {"Skip yes", QString("yes"), "Jazz", false, "false", {"Jazz"}},
    };
    AlbumShelf shelf;
    // Three genres in the file give four menu items (Rock/Pop first, as the grid test shows),
    // which is checked just after start.
    writeFile(shelf.env.program() + "/genres.txt", "Jazz\r\nR&B\r\nBlues\r\n");
    QList<int> ids;
    // The record IDs are kept so that each record's stored flag can be queried after its popup.
    for (const Case& c : cases)
        ids << shelf.addRecord(shelf.folderOf(c.album), c.album, "front.jpg", c.genre, c.probability);
    Form1& form = shelf.start();
    ASSERT_EQ(form.mnugenre1.size(), 4u);

    for (size_t n = 0; n < std::size(cases); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(c.album);
        const int slot = shelf.slotOf(c.album);
        ASSERT_GE(slot, 0);
        form.Image1_MouseDown(slot, forms::RightButton);
        EXPECT_EQ(form.clickedslot, slot);
        EXPECT_TRUE(form.mnurt->isVisible());
        EXPECT_EQ(form.mnushuff->isChecked(), c.skipped);
        QStringList checked;
        for (QAction* item : form.mnugenre1)
            if (item->isChecked())
                checked << item->data().toString();
        EXPECT_EQ(checked, c.genreChecked);
        // Hiding the popup lets the next case's visibility check see only its own press.
        form.mnurt->hide();
        // The normalised flag is stored with the record when the record set next moves.
        form.Data1.Recordset().MoveFirst();
        EXPECT_EQ(queryValue(shelf.catalogue(), QString("SELECT Probability FROM songs WHERE ID = %1").arg(ids[int(n)])).toString(),
                  QString(c.stored));
    }
}

// Presses that must change nothing: a blank slot, the popup in collections and playlist
// modes, and a button that is neither left nor right.
TEST(Form1AlbumOpen, PressesThatDoNothing)
{
    AlbumShelf shelf;
    shelf.setting("Display", "Scroll Covers Z-A", "True");
    shelf.addAlbum("Playing", colourOf(0), {"01 One.mp3", "02 Two.mp3"});
    // This record starts at "No"; a popup that wrongly opened would normalise it to "True" at the
    // next MoveFirst, which each case checks for.
    const int skipped = shelf.addRecord(shelf.folderOf("Other"), "Other", "front.jpg", "Jazz", QString("No"));
    Form1& form = shelf.start();
    // Opening "Playing" first gives a track list and an engine call list that no case below may
    // change.
    form.Image1_MouseDown(shelf.slotOf("Playing"), forms::LeftButton);
    const QStringList calls = shelf.engine().calls;
    const QStringList tracks = listed(form);
    ASSERT_EQ(tracks, (QStringList{"01 One", "02 Two"}));
    const int other = shelf.slotOf("Other");

    struct Case {
        const char* what;
        std::function<void()> set;
        int slot;
        int button;
    };
    const Case cases[] = {
        {"middle button", [] {}, other, forms::MiddleButton},
        {"right press in collections mode", [&] { form.collectionmode = true; }, other, forms::RightButton},
        {"right press in playlist mode", [&] { form.modefave = true; }, other, forms::RightButton},
        {"slot outside the grid", [] {}, 57, forms::LeftButton},
        {"slot outside the grid, right", [] {}, -1, forms::RightButton},
        {"blank slot, left", [&] { form.albumx = 2; form.display(); }, 0, forms::LeftButton},
        {"blank slot, right", [&] { form.albumx = 2; form.display(); }, 1, forms::RightButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sentinel value 7 shows whether any press records a slot.
        form.clickedslot = 7;
        c.set();
        form.Image1_MouseDown(c.slot, c.button);
        EXPECT_EQ(form.clickedslot, 7);
        EXPECT_FALSE(form.mnurt->isVisible());
        EXPECT_EQ(listed(form), tracks);
        EXPECT_EQ(shelf.engine().calls, calls);
        form.Data1.Recordset().MoveFirst();
        EXPECT_EQ(queryValue(shelf.catalogue(), QString("SELECT Probability FROM songs WHERE ID = %1").arg(skipped)).toString(),
                  QString("No"));
        // The set lambdas leave these modes on, so they are reset here; otherwise later cases
        // would run in collections or playlist mode.
        form.collectionmode = false;
        form.modefave = false;
    }
}

// Album folders and names as they come from disks and other systems. Each shows what it
// holds, or nothing, or the no-cover picture, and nothing breaks.
TEST(Form1AlbumOpen, AwkwardFoldersAndNames)
{
    AlbumShelf shelf;
    const QString lib = shelf.library();
    struct Case {
        QString album;
        std::function<void(const QString& album)> make;
        QStringList tracks; // what the track list shows
        QString played;     // the file that starts, or empty
        bool ownCover;
        QString folder;     // the album folder it opens; its own under the library when empty
    };
    const QString awkward = QString::fromUtf8("O'Brien \"Live\" #1 at 100% – Ólafur");
    const QString awkwardTrack = QString::fromUtf8("01 It's \"#1\" – 100% Ä");
    QStringList thousands;
    QStringList thousandFiles;
    // Even numbers get "Track", odd ones "track", and every third file (i % 3 == 0) ends in
    // ".MP3". So i = 0 gives "Track 0000.MP3", the file expected to play, and the 400 .txt files
    // must not be listed.
    for (int i = 0; i < 3000; ++i) {
        const QString name = QString(i % 2 ? "track %1" : "Track %1").arg(i, 4, 10, QLatin1Char('0'));
        thousands << name;
        thousandFiles << name + (i % 3 ? ".mp3" : ".MP3");
    }
    for (int i = 0; i < 400; ++i)
        thousandFiles << QString("scan %1.txt").arg(i);
    // The path is taken before the cases run so that the permissions can be restored at the end.
    const QString unreadable = shelf.folderOf("Unreadable");

    std::vector<Case> cases = {
        {"Vanished", [&](const QString& a) { shelf.addRecord(shelf.folderOf(a), a, "front.jpg"); }, {}, {}, false, {}},
        {"A file, not a folder",
         [&](const QString& a) {
             // A plain file takes the place where the album folder would be.
             writeFile(lib + "/" + a, "plain file");
             shelf.addRecord(shelf.folderOf(a), a, "front.jpg");
         },
         {}, {}, false, {}},
        {"No audio", [&](const QString& a) { shelf.addAlbum(a, colourOf(2), {"notes.txt", "booklet.pdf"}); }, {}, {}, true, {}},
        {"Thousands", [&](const QString& a) { shelf.addAlbum(a, colourOf(3), thousandFiles); }, thousands,
         "Track 0000.MP3", true, {}},
        {awkward, [&](const QString& a) { shelf.addAlbum(a, colourOf(4), {awkwardTrack + ".mp3", "02 Ünïcödé ß.flac"}); },
         {awkwardTrack, QString::fromUtf8("02 Ünïcödé ß")}, awkwardTrack + ".mp3", true, {}},
        {"Relative",
         [&](const QString& a) {
             writeCover(lib + "/Rel/Sub Album/front.jpg", colourOf(5));
             writeFile(lib + "/Rel/Sub Album/01 One.mp3", "x");
             // The stored path uses backslashes and starts with one, yet the expected folder is
             // lib + "/Rel/Sub Album/", so such a path is resolved under the library.
             shelf.addRecord("\\Rel\\Sub Album/", a, "front.jpg");
         },
         {"01 One"}, "01 One.mp3", true, lib + "/Rel/Sub Album/"},
        {"Unreadable",
         [&](const QString& a) {
             shelf.addAlbum(a, colourOf(6), {"01 One.mp3"});
             // All permission bits are removed only after the cover and track were written, since
             // the folder cannot be filled after that.
             QFile::setPermissions(unreadable, QFileDevice::Permissions());
         },
         {"01 One"}, "01 One.mp3", true, {}},
    };
    // Every album is made before start() because the grid and its covers are filled when the form
    // loads.
    for (const Case& c : cases)
        c.make(c.album);
    // Permission bits do not keep every user out (an administrator reads anything).
    const bool unreadableIsReadable = ::access(unreadable.toLocal8Bit().constData(), R_OK | X_OK) == 0;
    Form1& form = shelf.start();

    for (size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(c.album.toStdString());
        const int slot = shelf.slotOf(c.album);
        ASSERT_GE(slot, 0);
        const QPixmap cover = form.Image1[size_t(slot)]->picture();
        bool ownCover = c.ownCover;
        QStringList tracks = c.tracks;
        QString played = c.played;
        // When the folder really cannot be read, the case expects the no-cover picture, an empty
        // list and no play.
        if (c.album == "Unreadable" && !unreadableIsReadable) {
            ownCover = false;
            tracks.clear();
            played.clear();
        }
        if (ownCover)
            EXPECT_TRUE(sameColour(centreColour(cover), colourOf(int(n))));
        else
            EXPECT_EQ(cover.cacheKey(), form.Image20.cacheKey());

        const QStringList callsBefore = shelf.engine().calls;
        form.Image1_MouseDown(slot, forms::LeftButton);
        EXPECT_EQ(listed(form), tracks);
        EXPECT_EQ(form.Label9->text(), c.album);
        // bText15 is set to the folder even when nothing is listed, as for "Vanished" and the
        // plain file.
        const QString folder = c.folder.isEmpty() ? shelf.folderOf(c.album) : c.folder;
        EXPECT_EQ(form.bText15, folder);
        if (played.isEmpty())
            EXPECT_EQ(shelf.engine().calls, callsBefore);
        else
            EXPECT_EQ(shelf.engine().calls.mid(callsBefore.size()), QStringList{start(folder + played)});
    }
    // Owner rights are given back so that the test's folders can be removed.
    QFile::setPermissions(unreadable, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The album was deleted after its page was filled: its cover opens nothing, shows no popup,
// and the album that plays keeps its track list and its record.
TEST(Form1AlbumOpen, AlbumWhoseRecordIsGoneOpensNothing)
{
    AlbumShelf shelf;
    const int playing = shelf.addRecord(shelf.folderOf("Playing"), "Playing", "front.jpg", "Jazz", QString("No"));
    writeFile(shelf.folderOf("Playing") + "01 One.mp3", "x");
    const int deleted = shelf.addAlbum("Deleted", colourOf(1));
    Form1& form = shelf.start();
    form.Image1_MouseDown(shelf.slotOf("Playing"), forms::LeftButton);
    const QStringList calls = shelf.engine().calls;
    // Opening "Playing" started its one track, so the call list holds exactly one entry.
    ASSERT_EQ(calls.size(), 1);
    ASSERT_EQ(listed(form), QStringList{"01 One"});
    // The record is deleted after start(), so the page and the album list still name "Deleted".
    executeSql(shelf.catalogue(), QString("DELETE FROM songs WHERE ID = %1").arg(deleted));

    const int slot = shelf.slotOf("Deleted");
    // The press is tried on the page as loaded and again after display() refills it from albumx 0.
    for (const bool refilled : {false, true}) {
        SCOPED_TRACE(refilled ? "after the page was filled again" : "with the page as it was");
        if (refilled) {
            form.albumx = 0;
            form.display();
            // The list still names it, so the slot shows the name but no cover and no ID.
            EXPECT_EQ(form.Label1[size_t(slot)]->text(), "Deleted");
            EXPECT_EQ(form.Label5[size_t(slot)]->text(), "");
            EXPECT_EQ(form.Image1[size_t(slot)]->picture().cacheKey(), form.Image20.cacheKey());
        }
        form.Image1_MouseDown(slot, forms::LeftButton);
        EXPECT_EQ(listed(form), QStringList{"01 One"});
        EXPECT_EQ(form.Label9->text(), "Playing");
        EXPECT_EQ(form.bText15, shelf.folderOf("Playing"));
        // SongList still points at the playing album's folder, so the open did not get as far as
        // reading a folder.
        EXPECT_EQ(form.SongList.Path(), shelf.folderOf("Playing"));
        EXPECT_EQ(shelf.engine().calls, calls);

        form.Image1_MouseDown(slot, forms::RightButton);
        EXPECT_FALSE(form.mnurt->isVisible());
        // MoveFirst writes any pending flag; the playing album's "No" still being there shows that
        // the right press set nothing.
        form.Data1.Recordset().MoveFirst();
        EXPECT_EQ(queryValue(shelf.catalogue(), QString("SELECT Probability FROM songs WHERE ID = %1").arg(playing)).toString(),
                  QString("No"));
    }
}

} // namespace
