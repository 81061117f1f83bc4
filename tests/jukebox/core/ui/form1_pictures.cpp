// Pictures of the main screen written for people to look at (into the test output folder). They
// check nothing that the other tests do not; they run so that each build leaves fresh pictures.
#include "tests/jukebox/core/ui/album_shelf.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureForPeople, FirstStart)
{
    AlbumShelf shelf;
    shelf.setting("Program", "First Run", QStringLiteral("True"));
    Form1& form = shelf.start();
    ASSERT_TRUE(form.grab().save(testOutputFolder() + "/form1_first_start.png"));
}

TEST(PictureForPeople, TwentyAlbumsWithGenres)
{
    AlbumShelf shelf;
    for (int n = 0; n < 20; ++n)
        shelf.addAlbum(QStringLiteral("Album %1").arg(n, 3, 10, QLatin1Char('0')), colourOf(n));
    shelf.setting("Genres", "Show Genres", QStringLiteral("True"));
    Form1& form = shelf.start();
    form.resize(1280, 1024);
    ASSERT_TRUE(form.grab().save(testOutputFolder() + "/grid_20_albums.png"));
}

} // namespace
