#include "jukebox/core/cover_paging.h"

namespace coverpaging {

Page fillPage(int albumx, int slotCount, int albumCount, bool stopAtEnd)
{
    Page page;
    for (int i = 0; i < slotCount; ++i) {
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

int previousPageStart(int albumx, int slotCount, int albumCount, bool stopAtEnd)
{
    albumx -= 2 * slotCount;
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

std::optional<int> letterJump(const QStringList& albums, const QString& letter)
{
    for (int i = 0; i < albums.size(); ++i)
        if (albums[i].left(1).toUpper() == letter)
            return i;
    return std::nullopt;
}

bool firstAlbumIsNotALetter(const QStringList& albums)
{
    if (albums.isEmpty())
        return false;
    const QString first = albums.front().left(1).toUpper();
    return first.isEmpty() || !QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ").contains(first);
}

} // namespace coverpaging
