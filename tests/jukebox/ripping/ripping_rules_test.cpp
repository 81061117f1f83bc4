// The ripping rules that need no window: names, the destination, the files a rip would replace,
// the encoder walk and the poll.
#include "jukebox/core/safe_file_name.h"
#include "jukebox/ripping/encoder_lists.h"
#include "jukebox/ripping/folder_lock.h"
#include "jukebox/ripping/lookup_poll.h"
#include "jukebox/ripping/replaced_files.h"
#include "jukebox/ripping/rip_names.h"
#include "tests/jukebox/ripping/other_rip.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace ripping;
using Outcome = LookupPoll::Outcome;

TEST(RipNames, CleaningReplacesWhatNoFileNameMayHold)
{
    const struct {
        QString given, cleaned;
    } cases[] = {
        {"AC/DC", "AC-DC"},
        {"Live: 1991?", "Live- 1991"},
        {"a\\b*c<d>e|f", "a-b-c-d-e-f"},
        {"\"Quoted\"", "'Quoted'"},
        {"Rock''n", "Rock''n"},
        {"line\nbreak\ttab", "line-break-tab"},
        {"??", ""},
        {"Ünïcode ok", "Ünïcode ok"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cleanName(c.given), c.cleaned) << c.given.toStdString();
}

TEST(RipNames, TrackFilesAreNumberedAndFitTheFileSystem)
{
    EXPECT_EQ(trackFileName("07", "Title", ".mp3"), "07.  Title.mp3");
    EXPECT_EQ(trackFileName("01", "", ".wma"), "01.  .wma");
    // Two-byte letters, and a four-byte one that must not be split where the cut falls.
    for (const QString& title : {QString(300, QChar(0xE9)), QString(200, 'x') + QString::fromUtf8("😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀")}) {
        const QString name = trackFileName("02", title, ".mp3");
        EXPECT_TRUE(paths::isSafeFileName(name)) << name.toStdString();
        EXPECT_GE(name.toUtf8().size(), 251);
        EXPECT_TRUE(name.startsWith("02.  ") && name.endsWith(".mp3"));
        EXPECT_TRUE(name.isValidUtf16());
    }
}

// No track file is named by its number alone, whatever the row's title was.
TEST(RipNames, ARipsTrackHasACleanTitleThatIsNeverBlank)
{
    const struct {
        QString title, written;
    } cases[] = {
        {"Intro?", "Intro"},
        {"", "Track 3"},
        {"   ", "Track 3"},
        {"??", "Track 3"},
        {" Spaced ", " Spaced "},
    };
    for (const auto& c : cases) {
        const RipTrack track = ripTrack(3, "03", c.title, ".mp3");
        EXPECT_EQ(track.title, c.written) << c.title.toStdString();
        EXPECT_EQ(track.fileName, "03.  " + c.written + ".mp3");
        EXPECT_EQ(track.row, 3);
        EXPECT_EQ(track.number, "03");
    }
    RipNames names;
    names.tracks = {ripTrack(1, "01", "A", ".wma"), ripTrack(4, "04", "", ".wma")};
    EXPECT_EQ(fileNames(names), QStringList({"01.  A.wma", "04.  Track 4.wma"}));
}

TEST(RipNames, RootAndDestination)
{
    EXPECT_EQ(ripRoot("", "/docs"), "/docs/Brisela/Music");
    EXPECT_EQ(ripRoot("(Brisela default)", "/docs"), "/docs/Brisela/Music");
    EXPECT_EQ(ripRoot("/m", "/docs"), "/m");
    EXPECT_EQ(pickedRoot("/data/"), "/data");
    EXPECT_EQ(pickedRoot("/"), "/");
    EXPECT_EQ(destinationText("/m", "Artist", "Album"), "/m/Artist - Album/");
    EXPECT_EQ(destinationText("/", "Artist", "Album"), "/Artist - Album/");
}

TEST(ReplacedFiles, OnlyNamesTheFolderHoldsAreAskedAbout)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + "/Album";
    const QStringList names{"01.  Track 1.mp3", "02.  Track 2.mp3", "03.  Track 3.mp3"};
    EXPECT_EQ(presentIn(folder, names), QStringList());
    ASSERT_TRUE(QDir().mkpath(folder + "/03.  Track 3.mp3"));
    for (const char* name : {"02.  Track 2.mp3", "01.  Track 1.wma", "01.  track 1.mp3"}) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(folder + "/gone", folder + "/01.  Track 1.mp3"));
    EXPECT_EQ(presentIn(folder, names), names);
    EXPECT_EQ(presentIn(folder + "/", {"01.  Track 1.wma", "04.  Track 4.mp3"}), QStringList({"01.  Track 1.wma"}));
    EXPECT_EQ(replaceQuestion("/m/A - B", {"02.  x.mp3", "03.  y.mp3"}),
              "The folder \"/m/A - B\" already holds 2 file(s) of the names this rip writes, the first being "
              "\"02.  x.mp3\".  Replace them?");
}

using LockState = FolderLock::State;

// Two copies of the program, in this process or another, cannot both hold the folder; the lock goes
// with its holder and leaves nothing in the folder.
TEST(FolderLock, OneHolderAtATimeAcrossProcesses)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + "/Album";
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        FolderLock first(folder);
        EXPECT_EQ(first.state(), LockState::Held);
        EXPECT_EQ(FolderLock(folder + "/").state(), LockState::HeldElsewhere);
        OtherRip other(folder);
        EXPECT_EQ(other.lock(), "held elsewhere");
    }
    {
        OtherRip other(folder);
        ASSERT_EQ(other.lock(), "held");
        EXPECT_EQ(FolderLock(folder).state(), LockState::HeldElsewhere);
        ASSERT_TRUE(other.end());
        EXPECT_EQ(FolderLock(folder).state(), LockState::Held);
    }
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    // Another folder is another lock.
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/Other"));
    const FolderLock held(folder);
    EXPECT_EQ(FolderLock(dir.path() + "/Other").state(), LockState::Held);
}

TEST(FolderLock, WhatIsNoFolderHoldsNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.path() + "/file");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (const QString& path : {dir.path() + "/missing", file.fileName()})
        EXPECT_EQ(FolderLock(path).state(), LockState::NotHeld) << path.toStdString();
    EXPECT_TRUE(folderBusyText("/m/A - B").startsWith("Another rip is writing into the folder \"/m/A - B\""));
}

TEST(EncoderLists, TheWalkStopsAtTheWantedEntryOrTheLast)
{
    EXPECT_EQ(walkTo({"a", PreferredCodec, "c"}, PreferredCodec), 1);
    EXPECT_EQ(walkTo({"a", "b", "c"}, PreferredCodec), 2);
    EXPECT_EQ(walkTo({}, PreferredCodec), -1);
}

// Runs ticks with the status given for each; answers the outcome of every tick.
std::vector<Outcome> ticks(LookupPoll& poll, const QStringList& statuses, bool titles = false)
{
    std::vector<Outcome> outcomes;
    for (const QString& status : statuses)
        outcomes.push_back(poll.tick(titles, status));
    return outcomes;
}

TEST(LookupPoll, GivesUpAfterClosingFromTheFourthTickAndInSilenceFromTheSixth)
{
    LookupPoll closing;
    EXPECT_EQ(ticks(closing, {"Closing", "Closing", "Closing", "Closing"}),
              (std::vector{Outcome::Waiting, Outcome::Waiting, Outcome::Waiting, Outcome::NotFound}));
    EXPECT_EQ(closing.ticks(), 0);

    LookupPoll silent;
    EXPECT_EQ(ticks(silent, QStringList(5, CheckingStatus)), std::vector<Outcome>(5, Outcome::Waiting));
    EXPECT_EQ(silent.tick(false, CheckingStatus), Outcome::NotConnected);

    // Still talking: the poll waits however long that takes.
    LookupPoll talking;
    EXPECT_EQ(ticks(talking, QStringList(20, "Recieving...")), std::vector<Outcome>(20, Outcome::Waiting));
}

TEST(LookupPoll, TitlesEndItAtOnceAndTheCountCarriesOnToTheNextLookup)
{
    LookupPoll poll;
    EXPECT_EQ(poll.tick(true, "Closing"), Outcome::TitlesArrived);
    EXPECT_EQ(poll.ticks(), 1);
    poll.lookupStarted();
    EXPECT_EQ(ticks(poll, {"Closing", "Closing", "Closing"}),
              (std::vector{Outcome::Waiting, Outcome::Waiting, Outcome::NotFound}));
}

TEST(LookupPoll, AFailedLookupEndsAtTheNextTick)
{
    // Failed after the server had answered: no entry. Failed without a word: no connection.
    LookupPoll answered;
    answered.lookupFailed();
    EXPECT_EQ(answered.tick(false, "Handshake"), Outcome::NotFound);
    LookupPoll unanswered;
    unanswered.lookupFailed();
    EXPECT_EQ(unanswered.tick(false, CheckingStatus), Outcome::NotConnected);
    // A failure of an earlier lookup does not end the next one, even when it is reported after the
    // next one started (a lookup abandoned for a new one).
    LookupPoll next;
    next.lookupFailed();
    next.lookupStarted();
    EXPECT_EQ(next.tick(false, "Handshake"), Outcome::Waiting);
    LookupPoll abandoned;
    abandoned.lookupStarted();
    abandoned.lookupStarted();
    abandoned.lookupFailed();
    EXPECT_FALSE(abandoned.failureReported());
    EXPECT_EQ(abandoned.tick(false, "Handshake"), Outcome::Waiting);
    abandoned.lookupFailed();
    EXPECT_EQ(abandoned.tick(false, "Handshake"), Outcome::NotFound);
    // The titles of the one before, then the failure of the next.
    LookupPoll found;
    found.lookupStarted();
    found.lookupDone();
    found.lookupStarted();
    found.lookupFailed();
    EXPECT_TRUE(found.failureReported());
}

} // namespace
