#pragma once
// The audio files of every album folder, for the search's track pass. Listing thousands of
// folders takes seconds, so they are listed once, on a thread of their own from the moment the
// albums are known, and each listing is kept until its folder changes on disk: a search then
// compares names in memory. Telling a changed folder takes a look at each folder's times, which
// costs about what comparing its names does, so each search shares those looks with the thread:
// the search takes the folders from the first, the thread from the last, until they meet.

#include "platform/files/regular_file.h"

#include <QByteArray>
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

    // A search begins: waits for the first listing to end, then has the folders looked at from
    // the last on the listings' thread. A folder is stale when it has changed since its listing,
    // or when it was listed so soon after a change that a second one could have kept its times.
    void check();
    // The files of folder i in listing order; none for a folder that cannot be listed. Each
    // search calls check() first (the first one here begins it otherwise), then asks for the
    // folders in order. A folder the thread has not looked at yet is looked at here; a stale
    // folder is listed again.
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
    bool isStale(int folder) const;
    // On the thread: the folders' staleness from the last, until one is taken by the search.
    void lookFromTheLast(const std::stop_token& stop);

    enum Look : char { NotLooked, Looking, Looked };

    const std::vector<QString> folders;
    std::vector<QByteArray> encodedFolders; // the same, encoded once for the many looks
    const QString pattern;
    const Clock now;
    std::vector<Listing> kept;
    // Whoever moves a folder's look from NotLooked to Looking (the search or the thread) tells
    // its staleness; the other touches neither its listing nor its staleness until it is Looked.
    std::vector<std::atomic<Look>> looks;
    std::vector<char> stale;
    bool checking = false; // a check has begun since the first listing
    std::atomic<int> listingCount = 0;
    // Last, so that it is stopped and joined before anything it fills goes.
    std::jthread worker;
};

} // namespace search
