#include "jukebox/albums/track_listings.h"

#include "platform/forms/file_list.h"

namespace search {
namespace {

// The check tells how far it has got after this many folders, so that a search waiting on it is
// not woken for every one.
constexpr int checkStep = 64;

} // namespace

TrackListings::TrackListings(std::vector<QString> folders, QString pattern, Clock now)
    : folders(std::move(folders))
    , pattern(std::move(pattern))
    , now(now)
    , kept(this->folders.size())
    , stale(this->folders.size())
{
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
    // The first listing is waited for; a check left running by an earlier search is not.
    if (checking)
        worker.request_stop();
    if (worker.joinable())
        worker.join();
    checking = true;
    checkedCount = 0;
    worker = std::jthread([this](std::stop_token stop) { lookAtFolders(stop); });
}

void TrackListings::lookAtFolders(const std::stop_token& stop)
{
    const int count = int(folders.size());
    for (int i = 0; i < count; ++i) {
        // Once stopped, every folder left counts as stale: it is listed if it is asked for.
        const Listing& listing = kept[size_t(i)];
        stale[size_t(i)] = stop.stop_requested() || !listing.settled
            || files::identityOf(folders[size_t(i)]) != listing.identity;
        if ((i + 1) % checkStep == 0 || i + 1 == count) {
            checkedCount.store(i + 1, std::memory_order_release);
            checkedCount.notify_all();
        }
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
    for (int reached = checkedCount.load(std::memory_order_acquire); reached <= folder;
         reached = checkedCount.load(std::memory_order_acquire))
        checkedCount.wait(reached, std::memory_order_acquire);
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
    list.setPath(folder);
    for (int f = 0; f < list.ListCount(); ++f)
        listing.names << list.List(f);
    ++listingCount;
    return listing;
}

} // namespace search
