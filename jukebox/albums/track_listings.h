#pragma once
// The audio files of every album folder, for the search's track pass. Listing thousands of
// folders takes seconds, so they are listed once, on a thread of their own from the moment the
// albums are known, and each listing is kept until its folder changes on disk: a search then
// compares names in memory. Telling a changed folder takes a look at each folder's times, which
// costs about what comparing its names does, so each search has that done on the same thread
// while it compares.

#include "platform/files/regular_file.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace forms {
class FileList;
}

namespace search {

class TrackListings {
public:
    // The time now in nanoseconds since the epoch; called from the listing thread too.
    using Clock = qint64 (*)();

    // Starts listing the folders (paths on disk) with the pattern's files on a thread of its own.
    TrackListings(std::vector<QString> folders, QString pattern, Clock now = files::nowNs);
    TrackListings(const TrackListings&) = delete;
    TrackListings& operator=(const TrackListings&) = delete;

    // A search begins: waits for the first listing to end, then has every folder looked at, in
    // order, on the listings' thread. A folder is stale when it has changed since its listing, or
    // when it was listed so soon after a change that a second one could have kept its times.
    void check();
    // The files of folder i in listing order; none for a folder that cannot be listed. Each
    // search calls check() first (the first one here begins it otherwise). Waits for the check to
    // reach the folder; a stale folder is listed again.
    const QStringList& files(int folder);
    // Ends the thread's work now, whatever it has reached: a folder it has not reached is listed
    // when its files are asked for.
    void stop();
    // How many times a folder was listed (for checks of the cache).
    int listings() const { return listingCount; }

private:
    struct Listing {
        std::optional<files::Identity> identity; // none: the folder was missing
        bool settled = false; // false also for a folder not listed yet
        QStringList names;
    };
    Listing listed(const QString& folder, forms::FileList& list);
    // On the thread: tells each folder's staleness, in order, and how far it has got.
    void lookAtFolders(const std::stop_token& stop);

    const std::vector<QString> folders;
    const QString pattern;
    const Clock now;
    // A folder's listing and staleness are the thread's until `checkedCount` has passed it.
    std::vector<Listing> kept;
    std::vector<char> stale;
    std::atomic<int> checkedCount = 0;
    bool checking = false; // a check has begun since the first listing
    std::atomic<int> listingCount = 0;
    // Last, so that it is stopped and joined before anything it fills goes.
    std::jthread worker;
};

} // namespace search
