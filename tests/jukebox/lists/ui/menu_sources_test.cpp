/*
 * Checks how Form1 builds its genre and playlist menus straight from a catalogue file, with a
 * scripted engine and without showing the form. Each test rebuilds the menus twice, so that a
 * rebuild is shown to replace items rather than add to them. An unreadable catalogue must leave
 * only the items the form starts with.
 */
#include "jukebox/core/ui/form1.h"
#include "jukebox/lists/menu_sources.h"
#include "tests/jukebox/core/catalogue_fixture.h"
#include "tests/support/scripted_engine.h"

namespace {

using MenuSources = CatalogueFixture;

QStringList captions(const std::vector<QAction*>& items)
{
    QStringList list;
    for (const QAction* a : items)
        list << (a ? a->text() : QStringLiteral("<none>"));
    return list;
}

TEST_F(MenuSources, GenreFiltersListGenresInUseMostUsedFirst)
{
    // Five, three and one songs per genre. The NULL genres must not appear, and the order follows
    // the counts.
    executeSql(catalogue, "INSERT INTO songs (Album, Track) VALUES "
                          "('a','Rock/Pop'),('b','Rock/Pop'),('c','Rock/Pop'),('d','Rock/Pop'),('e','Rock/Pop'),"
                          "('f','R&B'),('g','R&B'),('h','R&B'),('i',NULL),('j',NULL),('k','Soundtrack (Film)')");
    ScriptedEngine::Scope engines;
    Form1 form;
    form.updategenres();
    form.updategenres(); // a second rebuild leaves one item per genre
    // "&" is doubled in captions because Qt reads a single one as a mnemonic marker. The item's
    // data keeps the raw caption, which is checked next.
    const QStringList expected{"All Albums", "Rock/Pop   (5)", "R&&B   (3)", "<none>", "Soundtrack (Film)   (1)"};
    EXPECT_EQ(captions(form.mnufg1), expected);
    EXPECT_EQ(captions(form.mnugensel), expected);
    EXPECT_EQ(form.mnufg1[2]->data().toString(), "R&B   (3)");
    // Strips the "   (n)" count suffix back to the genre name.
    EXPECT_EQ(lists::genreOfFilterCaption("Soundtrack (Film)   (1)"), "Soundtrack (Film)");
    EXPECT_EQ(lists::genreOfFilterCaption("R&B   (3)"), "R&B");
}

TEST_F(MenuSources, PlaylistMenusListEachNameOnceAndEndWithAllPlaylists)
{
    // A placeholder row per playlist plus one entry. Each name must be listed once, in name order.
    executeSql(catalogue, "INSERT INTO Playlists (Playlist, Display) VALUES "
                          "('Road trip','MyPlayList'),('Road trip','Song - Album'),('Quiet','MyPlayList')");
    ScriptedEngine::Scope engines;
    Form1 form;
    form.updateplaylists();
    form.updateplaylists();
    EXPECT_EQ(captions(form.mnuplay2), (QStringList{"[Add New]", "Quiet", "Road trip", "<none>", "All Playlists"}));
    EXPECT_EQ(captions(form.mnupldel2), (QStringList{"[Cancel]", "Quiet", "Road trip"}));
    EXPECT_EQ(captions(form.mnuplyright), (QStringList{"Select a List:", "Quiet", "Road trip"}));
    EXPECT_FALSE(form.mnuplyright[0]->isVisible());
    // "[Delete a Playlist]" still follows the playlists.
    EXPECT_EQ(form.mnupl->actions().last(), form.mnupldel->menuAction());
}

TEST_F(MenuSources, UnreadableCatalogueLeavesTheDesignItemsAlone)
{
    // Overwriting the file with text makes the catalogue unreadable.
    writeFile(catalogue, "garbage");
    ScriptedEngine::Scope engines;
    Form1 form;
    form.updategenres();
    form.updateplaylists();
    EXPECT_EQ(captions(form.mnufg1), QStringList{"All Albums"});
    EXPECT_EQ(captions(form.mnuplay2), (QStringList{"[Add New]", "<none>", "All Playlists"}));
}

} // namespace
