// The window-free rules of the jukebox queue, the random pickers and the mode switches.
#include "jukebox/playback/jukebox_queue.h"
#include "jukebox/playback/play_modes.h"
#include "jukebox/playback/random_picks.h"
#include "jukebox/playback/track_paths.h"

#include "tests/jukebox/playback/mode_flags_text.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

using playback::JukeboxQueue;
using playback::ModeFlags;

using modetext::flags;
using modetext::text;

// Each row gives a starting mode and the flags expected after Normal Play, Shuffle All, Favourite
// Albums and the jukebox layout, in modetext's eight places "nsjceafp". For example, from playlist
// ".......p", Normal Play clears p and sets n. From jukebox "..j.....", Shuffle All clears j
// without yet setting s.
TEST(PlayModes, EachSwitchFromEachMode)
{
    // The modes as their flags stand while they play.
    const std::map<std::string, std::string> modes{
        {"normal", "n......."},        {"album shuffle", "n....a.."}, {"shuffle all", "ns......"},
        {"favourites", "ns....f."},    {"jukebox", "..j....."},       {"jukebox, shuffle chosen", "..j..a.."},
        {"playlist", ".......p"},      {"collections", "n..c...."},   {"collection edit", "n..ce..."},
    };
    struct Row {
        const char* mode;
        std::string normal, shuffle, favourites, jukeboxLayout;
    };
    // Shuffle All and Favourite Albums turn shuffleall on with their first pick, not here; the
    // jukebox layout leaves album shuffle and playlist mode to the Jukebox item.
    const std::vector<Row> rows{
        {"normal", "n.......", "n.......", "n.....f.", "..j....."},
        // Normal Play keeps album shuffle: the next album opened ends it.
        {"album shuffle", "n....a..", "n.......", "n.....f.", "..j..a.."},
        {"shuffle all", "n.......", "ns......", "ns....f.", "..j....."},
        {"favourites", "n.......", "ns......", "ns....f.", "..j....."},
        {"jukebox", "n.......", "........", "......f.", "..j....."},
        // Leaving the jukebox ends album shuffle too.
        {"jukebox, shuffle chosen", "n.......", "........", "......f.", "..j..a.."},
        {"playlist", "n.......", "........", "......f.", "..j....p"},
        {"collections", "n.......", "n.......", "n.....f.", "..j....."},
        {"collection edit", "n.......", "n.......", "n.....f.", "..j....."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        // map::at throws if a row names a mode missing from the map, so the two tables must use
        // the same names.
        const ModeFlags from = flags(modes.at(row.mode));
        EXPECT_EQ(text(playback::normalPlay(from)), row.normal);
        EXPECT_EQ(text(playback::shuffleAll(from)), row.shuffle);
        EXPECT_EQ(text(playback::favouriteAlbums(from)), row.favourites);
        EXPECT_EQ(text(playback::jukeboxLayout(from)), row.jukeboxLayout);
    }
}

// Gives each title t the path "/music/t.mp3", so a move or removal that splits texts from paths
// shows up in rowsOf.
JukeboxQueue queueOf(const QStringList& titles)
{
    JukeboxQueue q;
    for (const QString& t : titles)
        q.append(t, "/music/" + t + ".mp3");
    return q;
}

// The queue's rows as "text=path" pairs: the two lists must stay in step.
QStringList rowsOf(const JukeboxQueue& q)
{
    // QList::value returns an empty string past the end, so a shorter paths list shows as "text="
    // rather than crashing, and the size check then reports it.
    QStringList rows;
    for (int i = 0; i < q.count(); ++i)
        rows << q.texts[i] + "=" + q.paths.value(i);
    EXPECT_EQ(q.texts.size(), q.paths.size());
    return rows;
}

TEST(JukeboxQueue, MovesAndRemovalsCheckTheirRows)
{
    struct Case {
        const char* what;
        QStringList queue;
        bool move; // else remove
        int row;
        bool done;
        QStringList after;
    };
    // moveBehindHead puts the chosen row at index 1, just behind the playing head at 0. Row 2 of
    // a,b,c,d gives a,c,b,d. It reports false for row 0, row 1, a negative row or one past the
    // end. removeAt does accept the head.
    const std::vector<Case> cases{
        {"third of four to the top", {"a", "b", "c", "d"}, true, 2, true, {"a", "c", "b", "d"}},
        {"last of four to the top", {"a", "b", "c", "d"}, true, 3, true, {"a", "d", "b", "c"}},
        {"second is already there", {"a", "b", "c"}, true, 1, false, {"a", "b", "c"}},
        // The playing entry stays the head, and no entry is dropped unplayed.
        {"playing entry", {"a", "b"}, true, 0, false, {"a", "b"}},
        {"playing entry, alone", {"a"}, true, 0, false, {"a"}},
        {"no row selected", {"a", "b", "c"}, true, -1, false, {"a", "b", "c"}},
        {"row past the end", {"a", "b", "c"}, true, 3, false, {"a", "b", "c"}},
        {"remove a middle row", {"a", "b", "c"}, false, 1, true, {"a", "c"}},
        {"remove the head", {"a", "b"}, false, 0, true, {"b"}},
        {"remove without a row", {"a", "b"}, false, -1, false, {"a", "b"}},
        {"remove from an empty queue", {}, false, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JukeboxQueue q = queueOf(c.queue);
        // Comparing against queueOf(after) checks that the paths followed their texts.
        EXPECT_EQ(c.move ? q.moveBehindHead(c.row) : q.removeAt(c.row), c.done);
        EXPECT_EQ(rowsOf(q), rowsOf(queueOf(c.after)));
    }
}

TEST(JukeboxQueue, ShuffleBringsARandomEntryToTheHeadWithOneDraw)
{
    struct Case {
        QStringList queue;
        double draw;
        int draws;
        QStringList after;
    };
    // The draw times the count, rounded down, picks the entry moved to the head, and the others
    // keep their order. 0.7 * 3 gives c, so c,a,b; 0.4 * 3 gives b, so b,a,c. An empty queue still
    // takes its draw.
    const std::vector<Case> cases{
        {{"a", "b", "c"}, 0.7, 1, {"c", "a", "b"}},
        {{"a", "b", "c"}, 0.4, 1, {"b", "a", "c"}},
        {{"a", "b"}, 0.2, 1, {"a", "b"}}, // the head itself may come out
        {{"a"}, 0.9, 0, {"a"}},           // a queue of one: not even a draw
        {{}, 0.9, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue.join(",").toStdString());
        ScriptedRandom::Scope random({c.draw});
        JukeboxQueue q = queueOf(c.queue);
        q.shuffleToHead();
        EXPECT_EQ(rowsOf(q), rowsOf(queueOf(c.after)));
        EXPECT_EQ(random.random->count, c.draws);
    }
}

TEST(JukeboxQueue, TappedTrackEntries)
{
    // The tap carries a title, a file name, an album, and the folder twice, once without and once
    // with its closing separator.
    const playback::TrackTap tap{"Hello", "01 Hello.ogg", "Blue Album", "/music/Blue", "/music/Blue/"};
    struct Case {
        const char* what;
        QString lastQueued;
        bool refillFoundNothing;
        std::optional<QString> text;
        QString path;
    };
    // A normal entry reads "title  -  album" with two spaces on each side. Its path joins the
    // folder that has the separator to the file name. The repeat guard compares exactly, so
    // "hello" does not block "Hello".
    const std::vector<Case> cases{
        {"first tap", "", false, QString("Hello  -  Blue Album"), "/music/Blue/01 Hello.ogg"},
        {"another title queued last", "Goodbye", false, QString("Hello  -  Blue Album"), "/music/Blue/01 Hello.ogg"},
        // The guard compares titles only, whichever album the last one came from.
        {"same title again", "Hello", false, std::nullopt, "/music/Blue/01 Hello.ogg"},
        {"title in other letters", "hello", false, QString("Hello  -  Blue Album"), "/music/Blue/01 Hello.ogg"},
        // The refill found nothing: no repeat test, and the record's folder, separator doubled.
        {"refill found nothing", "Hello", true,
         QString("Hello - Added by Brisela - Hey, Nothing was waiting in the queue..."), "/music/Blue//01 Hello.ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(playback::tappedEntryText(tap, c.lastQueued, c.refillFoundNothing), c.text);
        EXPECT_EQ(playback::tappedEntryPath(tap, c.refillFoundNothing), c.path);
    }
    // A random entry's text takes only the title, without the album.
    EXPECT_EQ(playback::randomEntryText("Hello"), "Hello - Random track added by Brisela");
}

// The name may sit at either end of the entry, and matching is letter-case exact. Any entry
// containing the name counts, including a title that merely contains it.
TEST(JukeboxQueue, OnlyTheProgramsNameInItsOwnLettersMarksItsEntries)
{
    EXPECT_TRUE(playback::queuedByProgram("x - Random track added by Brisela"));
    EXPECT_TRUE(playback::queuedByProgram("Brisela Sessions  -  Live"));
    EXPECT_FALSE(playback::queuedByProgram("Live  -  brisela tapes"));
    EXPECT_FALSE(playback::queuedByProgram("BRISELA"));
    EXPECT_FALSE(playback::queuedByProgram(""));
}

TEST(TrackPaths, SeparatorsAndFolders)
{
    // Pairs collapse in one pass from the left, so "///" leaves "//". A leading "//" collapses
    // too.
    EXPECT_EQ(playback::collapseDoubledSeparators("/a//b///c.mp3"), "/a/b//c.mp3"); // pairs, left to right
    EXPECT_EQ(playback::collapseDoubledSeparators("//srv/a/b.mp3"), "/srv/a/b.mp3");
    // folderOf keeps the closing separator and gives an empty string when there is none.
    EXPECT_EQ(playback::folderOf("/music/Blue/01 One.mp3"), "/music/Blue/");
    EXPECT_EQ(playback::folderOf("01 One.mp3"), "");
    EXPECT_EQ(playback::folderOf(""), "");
    // Every closing separator goes, not just the last one.
    EXPECT_EQ(playback::withoutClosingSeparator("/music/Blue//"), "/music/Blue");
    EXPECT_EQ(playback::withoutClosingSeparator("/music/Blue"), "/music/Blue");
}

TEST(RandomPicks, OnlyTheExactTextTrueSkipsAnAlbum)
{
    // Surrounding spaces and every other spelling of the word leave the album in the shuffle.
    for (const char* flag : {"true", "TRUE", "False", "false", "No", "", " True", "True "})
        EXPECT_FALSE(playback::skippedInShuffle(flag)) << flag;
    EXPECT_TRUE(playback::skippedInShuffle("True"));
    EXPECT_EQ(playback::skippedCaption("Rock 'n' Roll"),
              "Rock 'n' Roll was skipped because it is set not to play in Random mode.");
}

// skipAnother counts one more skip and returns true on the tenth, setting the count back to 0.
// reset also sets it to 0, as a pick that plays does.
TEST(RandomPicks, TenSkipsInARowReachTheLimitAndStartAgain)
{
    playback::SkipCount count;
    for (int skip = 1; skip < 10; ++skip) {
        EXPECT_FALSE(count.skipAnother()) << skip;
        EXPECT_EQ(count.value(), skip);
    }
    EXPECT_TRUE(count.skipAnother());
    EXPECT_EQ(count.value(), 0);
    count.skipAnother();
    count.reset(); // a pick that plays
    EXPECT_EQ(count.value(), 0);
}

} // namespace
