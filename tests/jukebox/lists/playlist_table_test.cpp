// The playlist table on a real catalogue file: playlists and entries made, listed, found and
// removed, with names that are hostile to SQL text.
#include "jukebox/lists/menu_sources.h"
#include "jukebox/lists/playlist_table.h"
#include "platform/jet/database.h"
#include "tests/jukebox/core/catalogue_fixture.h"

namespace {

using PlaylistTable = CatalogueFixture;
using lists::PlaylistEntry;

// Builds an entry whose track is the title plus ".mp3" and whose folder is "/music/<album>/", so
// tests give only what they compare.
PlaylistEntry entry(const QString& playlist, const QString& title, const QString& album = "Album")
{
    return {playlist, title, title + ".mp3", album, "/music/" + album + "/"};
}

QStringList names(const QString& catalogue)
{
    QStringList list;
    for (const auto& name : lists::playlistNames(catalogue))
        list << name.value_or("<none>");
    return list;
}

TEST_F(PlaylistTable, PlaylistsWithAnyNameRoundTrip)
{
    // Quotes, an SQL statement, the LIKE wildcards % and _, and a bracketed menu-like text must
    // all be stored and matched as plain text.
    const QStringList hostile{"Marnoq's Songs", "R&B \"night\"", "Ünïcödé — 夜の歌", "x'); DROP TABLE Playlists; --",
                              "100%_like", "[Add New]"};
    for (const QString& name : hostile) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(lists::createPlaylist(catalogue, name));
        EXPECT_EQ(lists::entryDisplays(catalogue, name), QStringList());
        ASSERT_TRUE(lists::addEntry(catalogue, entry(name, "b'side", "It's \"Live\"")));
        ASSERT_TRUE(lists::addEntry(catalogue, entry(name, "A-side")));
        // An entry's display is its title, " - ", then its album; the listing is sorted, so
        // "A-side" comes first though it was added second.
        EXPECT_EQ(lists::entryDisplays(catalogue, name), (QStringList{"A-side - Album", "b'side - It's \"Live\""}));
        // entryFile looks up by display text alone, across playlists; every playlist here holds
        // this text, and the first row's track comes back.
        EXPECT_EQ(lists::entryFile(catalogue, "b'side - It's \"Live\"")->track, "b'side.mp3");
    }
    EXPECT_EQ(names(catalogue).size(), hostile.size());
    // A pattern character in a name matches only itself.
    EXPECT_EQ(lists::entryDisplays(catalogue, "100%")->size(), 0);

    for (const QString& name : hostile)
        ASSERT_TRUE(lists::deletePlaylist(catalogue, name));
    // Once every playlist is deleted no row is left, placeholders included.
    EXPECT_EQ(stored("SELECT count(*) FROM Playlists"), "0");
}

TEST_F(PlaylistTable, EntryRowsHoldWhatThePlayerAndTheListsRead)
{
    ASSERT_TRUE(lists::createPlaylist(catalogue, "Party"));
    ASSERT_TRUE(lists::addEntry(catalogue, {"Party", "01 Intro", "01 Intro.flac", "Some - Album", "/music/Some/"}));
    // `||` yields NULL if any part is NULL, hence the ifnull on each nullable column.
    // createPlaylist stores a placeholder row holding only the display "MyPlayList", while
    // addEntry also stores the album, the joined display and Played as "False".
    EXPECT_EQ(stored("SELECT Playlist || '|' || ifnull(Album, 'NULL') || '|' || Display || '|' || ifnull(Played, 'NULL') "
                     "|| '|' || ifnull(Title, 'NULL') || '|' || ifnull(Track, 'NULL') || '|' || ifnull(Path, 'NULL') "
                     "FROM Playlists ORDER BY rowid"),
              "Party|NULL|MyPlayList|NULL|NULL|NULL|NULL,"
              "Party|Some - Album|01 Intro - Some - Album|False|01 Intro|01 Intro.flac|/music/Some/");
}

TEST_F(PlaylistTable, ListingsLeaveOutPlaceholdersAndSortByTitle)
{
    // A second playlist of the same name adds a second placeholder; the name is still listed once.
    for (const char* name : {"Rock", "Rock", "Calm"})
        ASSERT_TRUE(lists::createPlaylist(catalogue, name));
    ASSERT_TRUE(lists::addEntry(catalogue, entry("Rock", "Zebra")));
    ASSERT_TRUE(lists::addEntry(catalogue, entry("Calm", "Moon")));
    ASSERT_TRUE(lists::addEntry(catalogue, entry("Rock", "Moon")));
    // Rows a hand or an older program left: a placeholder in other letters, an entry without a text.
    executeSql(catalogue, "INSERT INTO Playlists (Playlist, Display, Title) VALUES ('Calm', 'myplaylist', 'A'), "
                          "('Calm', NULL, 'B'), (NULL, 'Orphan - X', 'C')");
    EXPECT_EQ(names(catalogue), (QStringList{"<none>", "Calm", "Rock"}));
    // Entries sort by their Title column, not their display: across all playlists "Orphan - X"
    // leads because its Title is 'C', ahead of 'Moon'.
    EXPECT_EQ(lists::entryDisplays(catalogue, "Rock"), (QStringList{"Moon - Album", "Zebra - Album"}));
    EXPECT_EQ(lists::entryDisplays(catalogue, "Calm"), QStringList{"Moon - Album"});
    // Every playlist together, a track of two playlists twice.
    EXPECT_EQ(lists::entryDisplays(catalogue, lists::allPlaylists),
              (QStringList{"Orphan - X", "Moon - Album", "Moon - Album", "Zebra - Album"}));
    // A playlist that does not exist gives an empty list, not a failure.
    EXPECT_EQ(lists::entryDisplays(catalogue, "Nobody"), QStringList());
}

TEST_F(PlaylistTable, DeletingAnEntryRemovesOneRowOfThatPlaylistOnly)
{
    ASSERT_TRUE(lists::createPlaylist(catalogue, "Mine"));
    ASSERT_TRUE(lists::createPlaylist(catalogue, "Yours"));
    for (const char* name : {"Mine", "Mine", "Yours"})
        ASSERT_TRUE(lists::addEntry(catalogue, entry(name, "Twice")));
    // Deleting by playlist and display removes one matching row, so one of the two "Twice" rows in
    // "Mine" stays and "Yours" is untouched.
    ASSERT_TRUE(lists::deleteEntry(catalogue, "Mine", "Twice - Album"));
    EXPECT_EQ(lists::entryDisplays(catalogue, "Mine"), QStringList{"Twice - Album"});
    EXPECT_EQ(lists::entryDisplays(catalogue, "Yours"), QStringList{"Twice - Album"});
    ASSERT_TRUE(lists::deleteEntry(catalogue, "Mine", "Twice - Album"));
    ASSERT_TRUE(lists::deleteEntry(catalogue, "Mine", "Twice - Album")); // nothing left to remove
    // The playlist without entries stays, with its placeholder.
    EXPECT_EQ(lists::entryDisplays(catalogue, "Mine"), QStringList());
    EXPECT_EQ(names(catalogue), (QStringList{"Mine", "Yours"}));
}

TEST_F(PlaylistTable, AnEntrysFileIsTheFirstRowShowingItsText)
{
    ASSERT_TRUE(lists::addEntry(catalogue, {"B", "Song", "Song.mp3", "Album", "/first/"}));
    ASSERT_TRUE(lists::addEntry(catalogue, {"A", "Song", "Song.ogg", "Album", "/second/"}));
    const auto file = lists::entryFile(catalogue, "Song - Album");
    ASSERT_TRUE(file);
    // The first row by insertion wins: "B" was added first, so its folder comes back although "A"
    // sorts ahead.
    EXPECT_EQ(file->path + file->track, "/first/Song.mp3");
    EXPECT_FALSE(lists::entryFile(catalogue, "Song - Other"));
    EXPECT_FALSE(lists::entryFile(catalogue, ""));
}

TEST_F(PlaylistTable, ACatalogueThatCannotBeUsedIsReportedNotTakenAsEmpty)
{
    jet::setLockWait(0);
    // With no bytes, the removed catalogue is left missing; otherwise it is replaced by text that
    // is no catalogue.
    for (const QByteArray& bytes : {QByteArray("not a catalogue at all, not even close to one....."), QByteArray()}) {
        SCOPED_TRACE(bytes.isEmpty() ? "missing" : "garbage");
        QFile::remove(catalogue);
        if (!bytes.isEmpty())
            writeFile(catalogue, bytes);
        // Every call must fail: a read gives nullopt rather than an empty list, and createPlaylist
        // does not make a catalogue where none exists.
        EXPECT_FALSE(lists::entryDisplays(catalogue, "Mine"));
        EXPECT_FALSE(lists::createPlaylist(catalogue, "Mine"));
        EXPECT_FALSE(lists::addEntry(catalogue, entry("Mine", "Song")));
        EXPECT_FALSE(lists::deletePlaylist(catalogue, "Mine"));
        EXPECT_FALSE(lists::entryFile(catalogue, "Song - Album"));
    }
}

} // namespace
