#pragma once
// The library scan without its screen: a breadth-first walk of a folder tree in which every
// folder holding an audio file is an album, and the album records that walk gives, written to
// the table of the main screen's album data control, which shows the last of them once they are
// all stored. A rebuild replaces the whole catalogue and carries each album's play count and
// genre over to the new record of the same folder; an addition adds the albums whose folders are
// not catalogued yet.
//
// The walk changes nothing: it only gathers the albums, yielding before every entry, so it can
// be cancelled at any moment. The records are written afterwards in one transaction without a
// yield, so a failure, a cancellation or the end of the program half-way keeps the catalogue
// as it was, and nothing else written meanwhile (a play count, the saved state at exit) is
// caught up in the scan's transaction.

#include "jukebox/core/main_records.h"
#include "jukebox/settings/catalogued_albums.h"
#include "jukebox/settings/staged_covers.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace jet {
class RecordAppender;
}

namespace libraryscan {

enum class Layout {
    Nested, // a music folder holding artist folders holding album folders
    Flat,   // a music folder holding album folders named by the user
};

// An audio file by its name's ending, in any letter case.
bool isAudioFile(const QString& name);
// A picture the scan takes for a cover, by its name's ending, in any letter case.
bool isCoverPicture(const QString& name);

// A folder that holds at least one audio file.
struct FoundAlbum {
    QString folder;       // ends with "/"
    QString firstAudio;   // full path of the audio file that made the folder an album
    QString firstPicture; // name of the folder's first picture in name order; empty when none
};

// The folder's own name and its parent's name ("/music/Artist/Album/" gives "Album" and
// "Artist"; the root folder "/" gives two empty names).
QString folderName(const QString& folder);
QString parentName(const QString& folder);

// The record fields an album gets.
QString albumName(Layout layout, const QString& folder);
// Without central covers the picture's file name; with them the album name followed by the
// last four characters of the picture's name (the album name alone when there is no picture).
QString pictureField(const QString& albumName, const QString& firstPicture, bool centralCovers);

// Why the root cannot be scanned, for the user; nullopt when it is a folder that can be listed.
std::optional<QString> rootProblem(const QString& root);

// Called before every entry with the folder being listed; false cancels the walk.
using Yield = std::function<bool(const QString& folder)>;

struct Walk {
    std::vector<FoundAlbum> albums; // in the order the walk found them
    // Names that are not readable text (bytes that are not UTF-8), passed over with what lies
    // below them; shown as well as they can be.
    QStringList unreadableNames;
    // Folders holding hidden files of the program's rewrites (a cover save killed part-way, or one
    // still running), for the scan to sweep: the walk itself changes nothing.
    QStringList foldersWithLeftovers;
};

// The folders of the catalogue's records, read afresh (CataloguedAlbums::folders);
// nullopt when they cannot be read.
std::optional<QSet<QString>> cataloguedFolders(MainRecords& records);

// Walks the tree breadth-first from the root: each folder's entries in name order without
// regard to letter case, its sub-folders queued behind the folders already waiting. Names that
// begin with "." (".git", a trash folder, hidden settings) are passed over, except a folder that
// is one of the catalogued folders or lies on the way to one: album creation and ripping make
// such names (".38 Special - Live"), and their albums must be found again. Symbolic links are
// followed; a folder reached a second time (a link or a bind mount that leads back) is not
// listed again. nullopt when cancelled.
std::optional<Walk> walk(const QString& root, const QSet<QString>& catalogued, const Yield& yield);

// The catalogued folders the walk found no album in, which a rebuild drops with their play
// counts and genres; in name order.
QStringList notFound(const QSet<QString>& catalogued, const std::vector<FoundAlbum>& albums);

// The scans' record-keeping across the scans of one opening of the settings screen.
class Records {
public:
    struct Written {
        bool ok = false;
        // Why nothing was written; a value a record could not take names the album that holds it.
        QString problem;
        // Central covers that could not be written, "name (why)"; the records of those not
        // copied name none.
        QStringList unwrittenCovers;
    };

    // Writes the albums in one transaction. A rebuild first forgets what earlier rebuilds
    // remembered, remembers the play count ("0" when empty), folder and genre of every record and
    // deletes it; an addition leaves out the albums whose folder is catalogued already. Each new
    // record takes the count and genre remembered for its exact folder. With central covers each
    // album's first picture is copied to `coversFolder` under the name the record stores, the
    // copies taking their names only once the records are stored. On failure nothing changes.
    // `catalogue` is the catalogue as this scan has read it; without it the records are read here.
    Written write(MainRecords& records, const std::vector<FoundAlbum>& albums, Layout layout, bool rebuild,
                  bool centralCovers, const QString& coversFolder, CataloguedAlbums* catalogue = nullptr);

    // Music folders found: the first audio file of every album written since the last rebuild.
    int foundCount() const { return int(found.size()); }

private:
    bool rememberAndDelete(MainRecords& records, CataloguedAlbums& catalogue);
    // `covers` is null without central covers; a cover that cannot be staged joins `unwritten`.
    // A text the catalogue cannot take leaves why in `unconverted`, naming the album.
    bool add(jet::RecordAppender& appender, const FoundAlbum& album, Layout layout, StagedCovers* covers,
             QStringList& unwritten, QString& unconverted);

    QStringList found;
    // By folder; the first record remembered for a folder is the one restored.
    QHash<QString, RememberedAlbum> remembered;
};

// The status line's text at the end of a scan.
QString doneText(qint64 elapsedMilliseconds, int foundCount);

// Lets the event loop run on the first call and then at most once per interval, so a scan of
// many small folders keeps the screen answering without spending its time there. `beforeEvents`
// is called with the folder just before the events run (to show it in a status line).
class EventLoopYield {
public:
    explicit EventLoopYield(std::function<void(const QString& folder)> beforeEvents, int intervalMilliseconds = 15);
    void operator()(const QString& folder);

private:
    std::function<void(const QString& folder)> beforeEvents;
    qint64 intervalNs;
    QElapsedTimer sinceEvents;
};

} // namespace libraryscan
