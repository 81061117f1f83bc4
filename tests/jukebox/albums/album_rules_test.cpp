// The album screens' rules on names and files, and copying into album folders on real files.
#include "jukebox/albums/album_names.h"
#include "jukebox/albums/track_copy.h"
#include "tests/support/as_normal_user.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/killed_save.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace albums;

// The extension match is case-sensitive and only the last extension counts, so "a.mp3.txt" and
// "a.MP3" are not tracks, while ".mp3", a name that is nothing but the extension, is one and a
// bare "mp3" or an empty name is not.
TEST(AlbumNames, AudioTracksAreTheSevenTypesInLowerCase)
{
    struct Case {
        const char* name;
        bool track;
    };
    const Case cases[] = {
        {"a.mp3", true},   {"a.wma", true},      {"a.ogg", true},   {"a.m4a", true},      {"a.m4b", true},
        {"a.wav", true},   {"a.flac", true},     {"a.MP3", false},  {"a.Flac", false},    {"a.mp3.txt", false},
        {"cover.jpg", false}, {"mp3", false},    {".mp3", true},    {"a.mp4", false},     {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isAudioTrackName(c.name), c.track) << c.name;
}

// Any three-letter extension passes, a cover image included, while four letters ("flac"), a name
// without a dot or one ending in a slash does not.
TEST(AlbumNames, AddTracksTakesThreeLetterExtensionsForTracks)
{
    struct Case {
        const char* entry;
        bool track;
    };
    const Case cases[] = {
        {"/m/a.mp3", true}, {"/m/cover.jpg", true}, {"/m/a.flac", false}, {"/m/Album", false},
        {"/m/Album/", false}, {".mp3", true}, {"mp3", false}, {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hasThreeLetterExtension(c.entry), c.track) << c.entry;
}

// The cases show each "&" becoming "and", each "*" a "-" and each ":" a ",", with apostrophes and
// slashes kept; an empty artist still keeps the " - " separator, and pathIn adds a slash only when
// the folder lacks one.
TEST(AlbumNames, AlbumNamesAreCleanedAndComposed)
{
    EXPECT_EQ(cleanAlbumName("Rock & Roll: Live*"), "Rock and Roll, Live-");
    EXPECT_EQ(cleanAlbumName("A&B&C**::"), "AandBandC--,,");
    EXPECT_EQ(cleanAlbumName("O'Brien / x"), "O'Brien / x");
    EXPECT_EQ(displayName("Artist", "Album"), "Artist - Album");
    EXPECT_EQ(displayName("", "Album"), " - Album");
    EXPECT_EQ(fileNameOf("/music/a b/ä.mp3"), "ä.mp3");
    EXPECT_EQ(fileNameOf("plain"), "plain");
    EXPECT_EQ(pathIn("/m", "a"), "/m/a");
    EXPECT_EQ(pathIn("/m/", "a"), "/m/a");
    EXPECT_EQ(pathIn("/m", ""), "/m/");
}

// Each test gets its own temporary root, and SetUp makes the album folder in it before the test
// body runs.
struct TrackCopyTest : ::testing::Test {
    TempEnvironment env;
    QString album() const { return env.root() + "/album"; }
    QString source(const QString& name, const QByteArray& bytes) const
    {
        return writeFile(env.root() + "/from/" + name, bytes);
    }
    QStringList albumFiles() const
    {
        // Only files, hidden ones included, sorted by name, so a leftover temporary or hidden file
        // shows up in the comparisons.
        return QDir(album()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    void SetUp() override { QDir().mkpath(album()); }
    // One add of one file.
    static QString copyIntoFolder(const QString& source, const QString& folder)
    {
        // A new copier for each call, so each call is an add of its own; the result is the problem
        // text, empty when the copy was made.
        return TrackCopier(folder).copy(source);
    }
};

// The copy takes the name in the album folder whatever file has it there, read-only or not, as a
// normal user (the folder alone decides); a link there is replaced, and the track it led to,
// another album's, keeps its bytes. The copy has the source's permission bits, and of same-named
// sources in one add the last wins. What the album folder refuses (a folder of the name, a folder
// the user may not write) is told of that entry or folder, and leaves the folder as it was.
TEST_F(TrackCopyTest, TheCopyReplacesWhatHasItsNameThereAndNeverWritesThroughALink)
{
    struct Case {
        const char* there;
        std::function<void(const QString& name)> arrange;
        std::vector<mode_t> sourceModes; // same-named sources of one add, in order
        std::function<QString(const QString& name)> refusal; // none: the last source is in place
    };
    // The link cases point here, outside the album folder, so a copy that wrote through a link
    // would change these bytes.
    const QString otherTrack = env.root() + "/other album/07.  Shared.mp3";
    const auto nothing = [](const QString&) {};
    const auto readOnlyFile = [](const QString& name) {
        writeFile(name, "old take");
        ::chmod(QFile::encodeName(name).constData(), 0444);
    };
    const Case cases[] = {
        {"nothing", nothing, {0600}, {}},
        {"a file", [](const QString& name) { writeFile(name, "old take"); }, {0644}, {}},
        {"a link to another album's track", [&](const QString& name) { QFile::link(otherTrack, name); }, {0600}, {}},
        {"a dangling link", [&](const QString& name) { QFile::link(env.root() + "/gone.mp3", name); }, {0640}, {}},
        {"a read-only file", readOnlyFile, {0444}, {}},
        {"nothing, and two same-named read-only sources", nothing, {0444, 0444}, {}},
        {"a folder", [](const QString& name) { QDir().mkpath(name); }, {0644},
         [](const QString& name) { return name + " is a folder"; }},
        {"a file in an album folder the user may not write",
         [&](const QString& name) {
             writeFile(name, "old take");
             ::chmod(QFile::encodeName(album()).constData(), 0555);
         },
         {0644}, [&](const QString&) { return album() + ": Permission denied"; }},
    };
    const auto entries = [this] {
        return QDir(album()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                       QDir::Name);
    };
    // Several megabytes, so the copy cannot be one small write; each source gets its index
    // appended so the last can be told from the earlier ones.
    const QByteArray tune = QByteArray(3 * 1024 * 1024 + 17, 'x') + "new take ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.there);
        // A folder left at 0555 by the case before could not be emptied, so write access comes
        // back before the folder is removed.
        if (QFileInfo::exists(album()))
            ::chmod(QFile::encodeName(album()).constData(), 0755);
        QDir(album()).removeRecursively();
        QDir(env.root() + "/from").removeRecursively();
        QDir().mkpath(album());
        writeFile(otherTrack, "the other album's take");
        const QString name = album() + "/07.  Shared.mp3";
        QStringList sources;
        for (const mode_t mode : c.sourceModes) {
            const QString from = source(QString::number(sources.size()) + "/07.  Shared.mp3",
                                        tune + QByteArray::number(sources.size()));
            ASSERT_EQ(::chmod(QFile::encodeName(from).constData(), mode), 0);
            sources << from;
        }
        c.arrange(name);
        const QStringList before = entries();
        // Bytes are kept only for a regular file; for a link, a folder or nothing there the
        // refusal check has nothing to compare.
        const QByteArray kept = QFileInfo(name).isFile() ? readFile(name) : QByteArray();

        // Each copy's problem text is joined with newlines and split back afterwards; an empty
        // optional means the run as a normal user never happened.
        const std::optional<QString> told = asNormalUser(env.root(), [&] {
            TrackCopier add(album());
            QStringList problems;
            for (const QString& from : sources)
                problems << add.copy(from);
            return problems.join(QLatin1Char('\n'));
        });
        ASSERT_TRUE(told) << "the add as a normal user did not run";
        QStringList problems = told->split(QLatin1Char('\n'));
        // The last source's result is the one each case judges; every earlier one must be an empty
        // string.
        const QString last = problems.takeLast();
        EXPECT_EQ(problems, QStringList(problems.size(), QString())) << "an earlier source was refused";
        EXPECT_EQ(readFile(otherTrack), "the other album's take");
        if (c.refusal) {
            EXPECT_EQ(last, c.refusal(name));
            // A refusal must leave the folder's entries exactly as arranged, with nothing
            // half-made beside them.
            EXPECT_EQ(entries(), before);
            if (QFileInfo(name).isFile())
                EXPECT_EQ(readFile(name), kept);
            continue;
        }
        EXPECT_EQ(last, "");
        // The link itself must be gone, not followed: otherTrack was checked above to keep its
        // bytes.
        EXPECT_FALSE(QFileInfo(name).isSymLink());
        EXPECT_TRUE(readFile(name) == readFile(sources.last()));
        struct stat copied {};
        // lstat, so a link left in place would be examined itself; masking with 07777 compares the
        // permission, set-id and sticky bits with the last source's mode.
        ASSERT_EQ(::lstat(QFile::encodeName(name).constData(), &copied), 0);
        EXPECT_EQ(copied.st_mode & 07777, c.sourceModes.back());
        // One entry only: no temporary of the copy stays behind.
        EXPECT_EQ(entries(), QStringList{"07.  Shared.mp3"});
    }
    ::chmod(QFile::encodeName(album()).constData(), 0755);
}

TEST_F(TrackCopyTest, CopiesUnderItsOwnNameReplacingAFileOfThatName)
{
    writeFile(album() + "/Song ä.mp3", "old");
    EXPECT_EQ(copyIntoFolder(source("Song ä.mp3", "new tune"), album()), "");
    // A folder given with a trailing slash is taken the same as one without.
    EXPECT_EQ(copyIntoFolder(source("other.wav", "wave"), album() + "/"), "");
    EXPECT_EQ(readFile(album() + "/Song ä.mp3"), "new tune");
    EXPECT_EQ(readFile(album() + "/other.wav"), "wave");
    EXPECT_EQ(albumFiles(), (QStringList{"Song ä.mp3", "other.wav"}));
}

TEST_F(TrackCopyTest, AFileCopiedOntoItselfIsKept)
{
    // Copying a file onto itself must not empty it, which a copy that truncated the target first
    // would do.
    const QString own = writeFile(album() + "/own.mp3", "the only copy");
    EXPECT_EQ(copyIntoFolder(own, album()), "");
    // The same file reached by another spelling of the folder.
    EXPECT_EQ(copyIntoFolder(env.root() + "/album/../album/own.mp3", album() + "/"), "");
    EXPECT_EQ(readFile(own), "the only copy");
    EXPECT_EQ(albumFiles(), QStringList{"own.mp3"});
}

TEST_F(TrackCopyTest, AFailedCopyKeepsTheOldFileAndLeavesNothingBehind)
{
    writeFile(album() + "/gone.mp3", "old");
    writeFile(album() + "/folder.mp3", "old");
    // Three failures: a source that does not exist, a source that is a folder, and an album folder
    // that does not exist.
    QDir().mkpath(env.root() + "/from/folder.mp3");
    EXPECT_NE(copyIntoFolder(env.root() + "/from/gone.mp3", album()), "");
    EXPECT_NE(copyIntoFolder(env.root() + "/from/folder.mp3", album()), "");
    EXPECT_NE(copyIntoFolder(source("a.mp3", "x"), env.root() + "/no such album"), "");
    EXPECT_EQ(readFile(album() + "/gone.mp3"), "old");
    EXPECT_EQ(readFile(album() + "/folder.mp3"), "old");
    EXPECT_EQ(albumFiles(), (QStringList{"folder.mp3", "gone.mp3"}));
}

// A cover save killed part-way into the album left its hidden file; an add takes it away before
// its first copy, once for all its files, and leaves a look-alike of another program alone.
TEST_F(TrackCopyTest, AnAddTakesAwayAKilledSavesHiddenFileOnce)
{
    // Counts hidden names with exactly sixteen lowercase hex digits, so ".brisela-notes.part" is
    // never counted.
    const auto killedSaves = [this] {
        return albumFiles().filter(QRegularExpression("^\\.brisela-[0-9a-f]{16}\\.part$")).size();
    };
    ASSERT_TRUE(killSaveMidway(album() + "/00-Album.jpg"));
    writeFile(album() + "/.brisela-notes.part", "not ours");
    ASSERT_EQ(killedSaves(), 1);
    // One copier is used for both copies below: its sweep happens before its first copy only, so
    // the second killed save outlives it until a new copier runs at the end.
    TrackCopier add(album());
    EXPECT_EQ(add.copy(source("song.mp3", "tune")), "");
    EXPECT_EQ(albumFiles(), (QStringList{".brisela-notes.part", "song.mp3"}));

    ASSERT_TRUE(killSaveMidway(album() + "/00-Album.jpg"));
    EXPECT_EQ(add.copy(source("song 2.mp3", "tune")), "");
    EXPECT_EQ(killedSaves(), 1) << "the add's one sweep is done";
    EXPECT_EQ(TrackCopier(album()).copy(source("song 3.mp3", "tune")), "");
    EXPECT_EQ(albumFiles(), (QStringList{".brisela-notes.part", "song 2.mp3", "song 3.mp3", "song.mp3"}));
}

TEST_F(TrackCopyTest, ACopyCutShortPartWayKeepsTheOldFile)
{
    const QString big = source("long.flac", QByteArray(256 * 1024, 'x'));
    writeFile(album() + "/long.flac", "old");
    QString problem;
    {
        // The limit lives only in this block, so the later reads and listings run without it; a
        // 256 KiB source against a 64 KiB limit fails part-way.
        FileSizeLimit limit(64 * 1024);
        problem = copyIntoFolder(big, album());
    }
    EXPECT_NE(problem, "");
    EXPECT_EQ(readFile(album() + "/long.flac"), "old");
    EXPECT_EQ(albumFiles(), QStringList{"long.flac"});
}

} // namespace
