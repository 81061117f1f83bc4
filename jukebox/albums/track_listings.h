#pragma once
// The audio files of every album folder, for the search's track pass. Listing thousands of
// folders takes seconds, so they are listed once, on a thread of their own from the moment the
// albums are known, and each listing is kept until its folder changes on disk: a search then
// compares names in memory. Telling a changed folder takes a look at each folder's times, which
// costs about what comparing its names does, so each search shares those looks with threads of
// its own: the search takes the folders from the first, the threads from the last, until they
// meet. The first listing is shared among the same threads, and the first search's own.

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

    // Starts listing the folders (paths on disk) with the pattern's files on threads of its own.
    TrackListings(std::vector<QString> folders, QString pattern, Clock now = files::nowNs);
    TrackListings(const TrackListings&) = delete;
    TrackListings& operator=(const TrackListings&) = delete;

    // A search begins: lists with the threads until the first listing ends, then has the folders
    // looked at from the last on the listings' threads. A folder is stale when it has changed
    // since its listing, or when it was listed so soon after a change that a second one could
    // have kept its times.
    void check();
    // The files of folder i in listing order, also those that may not be read (see mayRead);
    // none for a folder that cannot be listed. Each search calls check() first (the first one
    // here begins it otherwise), then asks for the folders in order. A folder the thread has not
    // looked at yet is looked at here; a stale folder is listed again.
    const QStringList& files(int folder);
    // Whether file f of files(folder) may be read, asked of the system once per listing: a search
    // needs it for the few names that match, the listing would pay it for every name.
    bool mayRead(int folder, int file);
    // Ends the threads' work now, whatever they have reached: a folder they have not reached is
    // listed when its files are asked for.
    void stop();
    // How many times a folder was listed (for checks of the cache).
    int listings() const { return listingCount; }

private:
    struct Listing {
        std::optional<files::Identity> identity; // none: the folder was missing
        bool settled = false; // false also for a folder not listed yet
        bool duringFirstSearch = false; // begun after the first search began: needs no look then
        QStringList names;
        enum Reading : char { Unasked, Readable, Unreadable };
        std::vector<Reading> reading; // of each name
    };
    Listing listed(int folder, const forms::FileList& list);
    bool isStale(int folder) const;
    // On the threads: the folders listed from the first, each by whoever takes it.
    void listFromTheFirst(const std::stop_token& stop);
    // On the threads: the folders' staleness from the last, until one is taken by the search.
    void lookFromTheLast(const std::stop_token& stop);
    template <typename Work>
    void startWorkers(Work work);
    void joinWorkers();
    void stopWorkers();

    // Current: listed during this search, not to be looked at; only the search changes it.
    enum Look : char { NotLooked, Looking, Looked, Current };

    const std::vector<QString> folders;
    std::vector<QByteArray> encodedFolders; // the same, encoded once for the many looks
    const QString pattern;
    const Clock now;
    std::vector<Listing> kept;
    // Whoever moves a folder's look from NotLooked to Looking (the search or a thread) tells its
    // staleness; the others touch neither its listing nor its staleness until it is Looked.
    // A Current folder is not stale.
    std::vector<std::atomic<Look>> looks;
    std::vector<char> stale;
    bool checking = false; // a check has begun since the first listing
    std::atomic<int> listingCount = 0;
    std::atomic<bool> firstSearchBegun = false;
    std::atomic<int> nextToList = 0; // the threads' next folder of the first listing
    std::atomic<int> nextToLook = 0; // the threads' next folder to look at, counting down
    // Last, so that they are stopped and joined before anything they fill goes.
    std::vector<std::jthread> workers;
};

} // namespace search
