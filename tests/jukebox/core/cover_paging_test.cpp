/*
 * Checks how albums are paged across a fixed number of cover slots. fillPage fills a page from a
 * start index and returns the index after it, previousPageStart finds where the page before the
 * shown one starts, and hasNextPage says whether next may move on. letterJump finds the first
 * album under a letter. In wrap mode indices run round the list; with the stop at the end, the
 * last page is padded with blanks.
 */
#include "jukebox/core/cover_paging.h"

#include <gtest/gtest.h>

namespace {

using namespace coverpaging;

std::vector<std::optional<int>> range(int first, int count)
{
    std::vector<std::optional<int>> v;
    for (int i = 0; i < count; ++i)
        v.push_back(first + i);
    return v;
}

// 95 albums, 10 slots: each row is one step of a user paging through the grid.
TEST(CoverPaging, NinetyFiveAlbumsTenSlots)
{
    // albumx is the index just past the page on screen, so previous goes back two pages: 20 gives
    // 0, and 10 in wrap mode gives 95 − 20 wrapped, which is 85.
    struct Step {
        int albumxBefore;
        bool next; // else previous
        bool stopAtEnd;
        int firstShown; // -1: nothing happens
        int blanks;
        int albumxAfter;
    };
    const Step steps[] = {
        {10, false, false, 85, 0, 95},  // first page, wrap mode, previous
        {95, true, false, 0, 0, 10},    // last page, wrap mode, next wraps at slot 0
        {20, false, false, 0, 0, 10},   // page 10-19, previous
        {90, true, true, 90, 5, 100},   // last page with the stop at the end
        {100, true, true, -1, 0, 100},  // after it, next does nothing
        {100, false, true, 80, 0, 90},  // after it, previous
        {10, false, true, 0, 0, 10},    // first page, previous stays there
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "albumx " << s.albumxBefore << (s.next ? " next" : " previous"));
        int albumx = s.albumxBefore;
        // With the stop at the end, next at 100 (past the 95 albums) is refused, and the row must
        // say that nothing is shown.
        if (s.next && !hasNextPage(albumx, 95, s.stopAtEnd)) {
            EXPECT_EQ(s.firstShown, -1);
            continue;
        }
        if (!s.next)
            albumx = previousPageStart(albumx, 10, 95, s.stopAtEnd);
        const Page page = fillPage(albumx, 10, 95, s.stopAtEnd);
        // Shown indices run on from firstShown, and the blank slots at the end are empty
        // optionals.
        auto expected = range(s.firstShown, 10 - s.blanks);
        expected.resize(10);
        EXPECT_EQ(page.entries, expected);
        EXPECT_EQ(page.albumxAfter, s.albumxAfter);
    }
    const Page start = fillPage(0, 10, 95, true);
    EXPECT_EQ(start.entries, range(0, 10));
    EXPECT_EQ(start.albumxAfter, 10);
}

TEST(CoverPaging, FewerAlbumsThanSlotsRepeatsTheListWhenWrapping)
{
    // Three albums in eight slots repeat 0, 1, 2, and albumx is left at (0 + 8) mod 3 = 2.
    const Page page = fillPage(0, 8, 3, false);
    EXPECT_EQ(page.entries, (std::vector<std::optional<int>>{0, 1, 2, 0, 1, 2, 0, 1}));
    EXPECT_EQ(page.albumxAfter, 2);
}

TEST(CoverPaging, IndicesOutsideTheListWrapAndAnEmptyListIsBlank)
{
    EXPECT_EQ(fillPage(-3, 2, 5, false).entries, (std::vector<std::optional<int>>{2, 3}));
    EXPECT_EQ(fillPage(7, 2, 5, false).entries, (std::vector<std::optional<int>>{2, 3}));
    EXPECT_EQ(fillPage(0, 3, 0, false).entries, (std::vector<std::optional<int>>(3)));
    EXPECT_EQ(previousPageStart(10, 10, 5, false), 0);
}

TEST(CoverPaging, LetterJumps)
{
    const QStringList albums{"01 Hits", "abba", "Beach", "bowie", "Zappa"};
    EXPECT_EQ(letterJump(albums, "B"), 2);
    EXPECT_EQ(letterJump(albums, "A"), 1);
    EXPECT_EQ(letterJump(albums, "Q"), std::nullopt);
    EXPECT_EQ(letterJump(albums, ""), std::nullopt);
    EXPECT_EQ(letterJump(QStringList{"x", ""}, ""), 1);
    EXPECT_EQ(letterJump(QStringList{}, "A"), std::nullopt);
    EXPECT_TRUE(firstAlbumIsNotALetter(albums));
    EXPECT_FALSE(firstAlbumIsNotALetter(QStringList{"abba"}));
    EXPECT_FALSE(firstAlbumIsNotALetter(QStringList{}));
}

} // namespace
