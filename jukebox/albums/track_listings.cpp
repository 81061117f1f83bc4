#include "jukebox/albums/track_listings.h"

#include "platform/files/folder_files.h"
#include "platform/forms/file_list.h"

#include <QFile>
#include <algorithm>
#include <sched.h>

namespace search {
namespace {

// The cores this process may run on, which a taskset or a container can make fewer than the
// machine's.
int usableCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0)
        return CPU_COUNT(&cores);
    return int(std::thread::hardware_concurrency());
}

} // namespace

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
    // The threads touch nothing but the folders' names, the listings and the counters: no
    // widget and no catalogue connection, which belong to the screen's thread.
    startWorkers([this](std::stop_token stop) { listFromTheFirst(stop); });
}

template <typename Work>
void TrackListings::startWorkers(Work work)
{
    // Looks at folders' times wait on the system more than on a core: a thread for each core
    // beside the screen's own, a few at most.
    const int count = std::clamp(usableCores() - 1, 1, 3);
    for (int w = 0; w < count; ++w)
        workers.emplace_back(work);
}

void TrackListings::joinWorkers()
{
    // Joined before they go: a thread that goes is told to stop first.
    for (std::jthread& worker : workers)
        worker.join();
    workers.clear();
}

void TrackListings::stopWorkers()
{
    for (std::jthread& worker : workers)
        worker.request_stop();
    joinWorkers();
}

void TrackListings::listFromTheFirst(const std::stop_token& stop)
{
    forms::FileList list;
    list.setPattern(pattern);
    for (int i = 0; !stop.stop_requested() && (i = nextToList.fetch_add(1)) < int(folders.size());) {
        const bool duringSearch = firstSearchBegun; // taken first, as the listing's time is
        kept[size_t(i)] = listed(i, list);
        kept[size_t(i)].duringFirstSearch = duringSearch;
    }
}

void TrackListings::check()
{
    // Looks left running by an earlier search are not waited for. The first listing is, and this
    // thread, which would only wait, lists beside the others meanwhile.
    const bool first = !checking;
    if (checking) {
        stopWorkers();
    } else {
        firstSearchBegun = true;
        listFromTheFirst(std::stop_token());
        joinWorkers();
    }
    checking = true;
    // A folder listed since this search began is as this search should see it.
    for (size_t i = 0; i < looks.size(); ++i)
        looks[i].store(first && kept[i].duringFirstSearch ? Current : NotLooked, std::memory_order_relaxed);
    nextToLook = int(folders.size()) - 1;
    startWorkers([this](std::stop_token stop) { lookFromTheLast(stop); });
}

bool TrackListings::isStale(int folder) const
{
    const Listing& listing = kept[size_t(folder)];
    return !listing.settled || files::identityOfEncoded(encodedFolders[size_t(folder)]) != listing.identity;
}

void TrackListings::lookFromTheLast(const std::stop_token& stop)
{
    for (int i = 0; !stop.stop_requested() && (i = nextToLook.fetch_sub(1)) >= 0;) {
        Look expected = NotLooked;
        // The search takes the folders in order: once it has one, it has every one before it.
        if (!looks[size_t(i)].compare_exchange_strong(expected, Looking, std::memory_order_acquire)) {
            if (expected == Current)
                continue;
            return;
        }
        stale[size_t(i)] = isStale(i);
        looks[size_t(i)].store(Looked, std::memory_order_release);
    }
}

void TrackListings::stop()
{
    nextToList = int(folders.size()); // nor does the next search take the first listing on
    stopWorkers();
}

const QStringList& TrackListings::files(int folder)
{
    if (!checking)
        check();
    std::atomic<Look>& look = looks[size_t(folder)];
    Look expected = NotLooked;
    if (look.compare_exchange_strong(expected, Looking, std::memory_order_acquire))
        stale[size_t(folder)] = isStale(folder);
    else if (expected != Current)
        while (look.load(std::memory_order_acquire) != Looked)
            std::this_thread::yield(); // the thread is at this very folder: one look at its times
    look.store(Looked, std::memory_order_relaxed);
    Listing& listing = kept[size_t(folder)];
    if (stale[size_t(folder)]) {
        forms::FileList list;
        list.setPattern(pattern);
        listing = listed(folder, list);
        stale[size_t(folder)] = false;
    }
    return listing.names;
}

bool TrackListings::mayRead(int folder, int file)
{
    Listing& listing = kept[size_t(folder)];
    Listing::Reading& reading = listing.reading[size_t(file)];
    if (reading == Listing::Unasked)
        reading = files::mayRead(encodedFolders[size_t(folder)], listing.names[file]) ? Listing::Readable
                                                                                      : Listing::Unreadable;
    return reading == Listing::Readable;
}

TrackListings::Listing TrackListings::listed(int folder, const forms::FileList& list)
{
    // The time is taken first: a change during the listing then counts as too recent to trust.
    const qint64 startedNs = now();
    Listing listing;
    listing.identity = files::identityOfEncoded(encodedFolders[size_t(folder)]);
    // A missing folder cannot change without coming back, which its identity shows.
    listing.settled = !listing.identity || files::settled(*listing.identity, startedNs);
    // A folder that cannot be listed has no tracks, not the listing of the folder before it.
    if (std::optional<QStringList> names = files::listFiles(
            encodedFolders[size_t(folder)], [&list](const QString& name) { return list.matches(name); },
            files::Reading::Unchecked)) {
        listing.names = std::move(*names);
        listing.reading.assign(size_t(listing.names.size()), Listing::Unasked);
    }
    ++listingCount;
    return listing;
}

} // namespace search
