// Genres on a started main screen over a real catalogue: setting an album's genre from its
// popup, and the two genre filters, all chosen with the pointer.
#include "platform/jet/database.h"
#include "tests/jukebox/lists/ui/shown_shelf.h"

#include <algorithm>

namespace {

// The filter items after "All Albums", most used first. Genres of equal counts come in the
// database's order, so those are compared sorted.
QStringList filterItems(const std::vector<QAction*>& items)
{
    QStringList loaded;
    for (size_t i = 1; i < items.size(); ++i)
        if (items[i])
            loaded << shownCaption(items[i]);
    if (loaded.size() > 1)
        std::sort(loaded.begin() + 1, loaded.end());
    return items.empty() ? loaded : QStringList{shownCaption(items[0])} + loaded;
}

struct GenreShelf : ShownShelf {
    // Five albums of three genres and one without, and a genre list with awkward names.
    void SetUp() override
    {
        jet::setLockWait(50); // a catalogue another program holds fails at once
        writeFile(shelf.env.program() + "/genres.txt", "Jazz\r\nR&B\r\nSoundtrack (Film)\r\n");
        shelf.setting("Genres", "Show Genres", "True");
        shelf.addRecord(shelf.folderOf("Blue Train"), "Blue Train", "front.jpg", "Jazz");
        shelf.addRecord(shelf.folderOf("Kind of Blue"), "Kind of Blue", "front.jpg", "Jazz");
        shelf.addRecord(shelf.folderOf("So Far"), "So Far", "front.jpg", "Soundtrack (Film)");
        shelf.addRecord(shelf.folderOf("Velvet"), "Velvet", "front.jpg", "R&B");
        shelf.addRecord(shelf.folderOf("Unsorted"), "Unsorted", "front.jpg");
        startShown();
    }

    QString genreOf(const QString& album) const
    {
        return stored("SELECT ifnull(Track, 'NULL') FROM songs WHERE Album = '" + album + "'");
    }
};

TEST_F(GenreShelf, SettingAGenreStoresItRelabelsTheCoverAndRecounts)
{
    ASSERT_EQ(filterItems(form->mnufg1), (QStringList{"All Albums", "Jazz   (2)", "R&B   (1)", "Soundtrack (Film)   (1)"}));

    // Velvet moves from R&B, which then has no album and leaves both filter menus, to Jazz.
    EXPECT_EQ(fromAlbumPopup("Velvet", {"Set Genre for Album", "Jazz"}), "");
    EXPECT_EQ(genreOf("Velvet"), "Jazz");
    EXPECT_EQ(form->lblgenre[size_t(shelf.slotOf("Velvet"))]->text(), "Jazz");
    const QStringList after{"All Albums", "Jazz   (3)", "Soundtrack (Film)   (1)"};
    EXPECT_EQ(filterItems(form->mnufg1), after);
    EXPECT_EQ(filterItems(form->mnugensel), after);

    // The same genre again changes nothing; a genre with "&" and the built-in one store as written.
    EXPECT_EQ(fromAlbumPopup("Velvet", {"Set Genre for Album", "Jazz"}), "");
    EXPECT_EQ(filterItems(form->mnufg1), after);
    EXPECT_EQ(fromAlbumPopup("Unsorted", {"Set Genre for Album", "R&B"}), "");
    EXPECT_EQ(genreOf("Unsorted"), "R&B");
    EXPECT_EQ(fromAlbumPopup("Blue Train", {"Set Genre for Album", "Rock/Pop"}), "");
    EXPECT_EQ(genreOf("Blue Train"), "Rock/Pop");
    EXPECT_EQ(form->lblgenre[size_t(shelf.slotOf("Blue Train"))]->text(), "Rock/Pop");
    EXPECT_EQ(filterItems(form->mnugensel),
              (QStringList{"All Albums", "Jazz   (2)", "R&B   (1)", "Rock/Pop   (1)", "Soundtrack (Film)   (1)"}));
    // The other albums kept their genres.
    EXPECT_EQ(genreOf("Kind of Blue"), "Jazz");
    EXPECT_EQ(genreOf("So Far"), "Soundtrack (Film)");
}

TEST_F(GenreShelf, FiltersShowOneGenreOrAllWithTheirCaptions)
{
    struct Step {
        const char* what;
        QStringList path;
        bool fromMode;
        QStringList grid; // the albums the grid shows, in order
        QString caption;
    };
    const Step steps[] = {
        {"a genre from the album popup", {"Filter by Genre", "Jazz   (2)"}, false, {"Blue Train", "Kind of Blue"},
         "Brisela Jukebox: 2 albums loaded.   **Showing only albums of genre: Jazz"},
        {"a genre with brackets from the Mode menu", {"Genres", "Soundtrack (Film)   (1)"}, true, {"So Far"},
         "Brisela Jukebox: 1 albums loaded.   **Showing only albums of genre: Soundtrack (Film)"},
        {"a genre with \"&\"", {"Filter by Genre", "R&B   (1)"}, false, {"Velvet"},
         "Brisela Jukebox: 1 albums loaded.   **Showing only albums of genre: R&B"},
        {"all albums from the Mode menu", {"Genres", "All Albums"}, true,
         {"Blue Train", "Kind of Blue", "So Far", "Unsorted", "Velvet"},
         "Brisela Jukebox: 5 albums loaded.   **Showing ALL albums."},
        {"all albums from the album popup", {"Filter by Genre", "All Albums"}, false,
         {"Blue Train", "Kind of Blue", "So Far", "Unsorted", "Velvet"},
         "Brisela Jukebox: 5 albums loaded.   **Showing ALL albums."},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // The album popup's filter does not depend on the album it was opened on.
        EXPECT_EQ(s.fromMode ? fromModeMenu(s.path) : fromAlbumPopup(shelf.names().first(), s.path), "");
        EXPECT_EQ(form->albumlist, s.grid);
        EXPECT_EQ(shelf.names().mid(0, int(s.grid.size())), s.grid);
        EXPECT_EQ(form->windowTitle(), s.caption);
    }
}

TEST_F(GenreShelf, OnlyTheModeMenusFilterLeavesFavouriteAlbums)
{
    form->favouritesmode = true;
    EXPECT_EQ(fromAlbumPopup("Velvet", {"Filter by Genre", "Jazz   (2)"}), "");
    EXPECT_TRUE(form->favouritesmode);
    EXPECT_EQ(form->albumlist, (QStringList{"Blue Train", "Kind of Blue"}));

    EXPECT_EQ(fromModeMenu({"Genres", "R&B   (1)"}), "");
    EXPECT_FALSE(form->favouritesmode);
    EXPECT_EQ(form->albumlist, QStringList{"Velvet"});
    EXPECT_EQ(form->windowTitle(), "Brisela Jukebox: 1 albums loaded.   **Showing only albums of genre: R&B");
}

TEST_F(GenreShelf, AGenreThatCannotBeStoredIsNotShown)
{
    const int slot = shelf.slotOf("Velvet");
    ASSERT_EQ(onCover("Velvet", Qt::RightButton), "");
    {
        ExclusiveLock lock(shelf.catalogue()); // another program writing to the catalogue
        ASSERT_TRUE(lock.locked());
        EXPECT_EQ(choosePopupItem({"Set Genre for Album", "Jazz"}), "");
        EXPECT_EQ(form->lblgenre[size_t(slot)]->text(), "R&B");
        EXPECT_EQ(form->genretext.Text(), "R&B");
        EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{"The album's genre could not be saved: database is locked"});
    }
    EXPECT_EQ(genreOf("Velvet"), "R&B");
    EXPECT_EQ(filterItems(form->mnufg1), (QStringList{"All Albums", "Jazz   (2)", "R&B   (1)", "Soundtrack (Film)   (1)"}));
}

} // namespace
