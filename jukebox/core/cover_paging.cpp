#include "jukebox/core/cover_paging.h"

namespace coverpaging {

Page fillPage(int albumx, int slots, int albumCount, bool stopAtEnd)
{
    Page page;
    for (int i = 0; i < slots; ++i) {
        if (!stopAtEnd && albumx == albumCount)
            albumx = 0;
        std::optional<int> entry;
        if (albumCount > 0 && !(stopAtEnd && albumx >= albumCount)) {
            // An index outside the list (a list that shrank, or a step back past the
            // start) wraps round like one inside it rather than showing a stale album.
            entry = ((albumx % albumCount) + albumCount) % albumCount;
        }
        page.entries.push_back(entry);
        ++albumx;
    }
    page.albumxAfter = albumx;
    return page;
}

int previousPageStart(int albumx, int slots, int albumCount, bool stopAtEnd)
{
    albumx -= 2 * slots;
    if (stopAtEnd)
        return albumx <= 0 ? 0 : albumx;
    if (albumx <= 0)
        albumx += albumCount;
    if (albumx <= 0)
        albumx += albumCount;
    return albumx;
}

bool hasNextPage(int albumx, int albumCount, bool stopAtEnd)
{
    return !(stopAtEnd && albumx >= albumCount);
}

} // namespace coverpaging
