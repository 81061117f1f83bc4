#include "jukebox/albums/track_listings.h"

#include "platform/forms/file_list.h"

#include <QFile>

namespace search {

TrackListings::TrackListings(std::vector<QString> folders, QString pattern, Clock now)
    : folders(std::move(folders))
    , pattern(std::move(pattern))
    , now(now)
    , kept(this->folders.size())
    , looks(this->folders.size())
    , stale(this->folders.size())
{
    for (const QString& folder : this->folders)
        encodedFolders.push_back(QFile::encodeName(folder));
    // The thread touches nothing but the folders' names, the listings and the counters: no
    // widget and no catalogue connection, which belong to the screen's thread.
    worker = std::jthread([this](std::stop_token stop) {
        forms::FileList list;
        list.setPattern(this->pattern);
        for (size_t i = 0; i < this->folders.size() && !stop.stop_requested(); ++i)
            kept[i] = listed(this->folders[i], list);
    });
}

void TrackListings::check()
{
    // The first listing is waited for; looks left running by an earlier search are not.
    if (checking)
        worker.request_stop();
    if (worker.joinable())
        worker.join();
    checking = true;
    for (std::atomic<Look>& look : looks)
        look.store(NotLooked, std::memory_order_relaxed);
    worker = std::jthread([this](std::stop_token stop) { lookFromTheLast(stop); });
}

bool TrackListings::isStale(int folder) const
{
    const Listing& listing = kept[size_t(folder)];
    return !listing.settled || files::identityOfEncoded(encodedFolders[size_t(folder)]) != listing.identity;
}

void TrackListings::lookFromTheLast(const std::stop_token& stop)
{
    for (int i = int(folders.size()) - 1; i >= 0 && !stop.stop_requested(); --i) {
        Look expected = NotLooked;
        if (!looks[size_t(i)].compare_exchange_strong(expected, Looking, std::memory_order_acquire))
            return; // the search has got here
        stale[size_t(i)] = isStale(i);
        looks[size_t(i)].store(Looked, std::memory_order_release);
    }
}

void TrackListings::stop()
{
    worker.request_stop();
    if (worker.joinable())
        worker.join();
}

const QStringList& TrackListings::files(int folder)
{
    if (!checking)
        check();
    std::atomic<Look>& look = looks[size_t(folder)];
    Look expected = NotLooked;
    if (look.compare_exchange_strong(expected, Looking, std::memory_order_acquire))
        stale[size_t(folder)] = isStale(folder);
    else
        while (look.load(std::memory_order_acquire) != Looked)
            std::this_thread::yield(); // the thread is at this very folder: one look at its times
    look.store(Looked, std::memory_order_relaxed);
    Listing& listing = kept[size_t(folder)];
    if (stale[size_t(folder)]) {
        forms::FileList list;
        list.setPattern(pattern);
        listing = listed(folders[size_t(folder)], list);
        stale[size_t(folder)] = false;
    }
    return listing.names;
}

TrackListings::Listing TrackListings::listed(const QString& folder, forms::FileList& list)
{
    // The time is taken first: a change during the listing then counts as too recent to trust.
    const qint64 startedNs = now();
    Listing listing;
    listing.identity = files::identityOf(folder);
    // A missing folder cannot change without coming back, which its identity shows.
    listing.settled = !listing.identity || files::settled(*listing.identity, startedNs);
    // A folder that cannot be listed has no tracks, not the listing of the folder before it.
    if (list.setPath(folder))
        for (int f = 0; f < list.ListCount(); ++f)
            listing.names << list.List(f);
    ++listingCount;
    return listing;
}

} // namespace search
