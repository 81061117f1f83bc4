// The album screens' rules on names and files, and copying into album folders on real files.
#include "jukebox/albums/album_names.h"
#include "jukebox/albums/track_copy.h"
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

namespace {

using namespace albums;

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

struct TrackCopyTest : ::testing::Test {
    TempEnvironment env;
    QString album() const { return env.root() + "/album"; }
    QString source(const QString& name, const QByteArray& bytes) const
    {
        return writeFile(env.root() + "/from/" + name, bytes);
    }
    QStringList albumFiles() const
    {
        return QDir(album()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    void SetUp() override { QDir().mkpath(album()); }
    // One add of one file.
    static QString copyIntoFolder(const QString& source, const QString& folder)
    {
        return TrackCopier(folder).copy(source);
    }
};

// The copy takes the name in the album folder whatever has it there; a link there is replaced,
// and the track it led to, another album's, keeps its bytes. The copy has the source's
// permission bits.
TEST_F(TrackCopyTest, TheCopyReplacesWhatHasItsNameThereAndNeverWritesThroughALink)
{
    struct Case {
        const char* there;
        std::function<void(const QString& name)> arrange;
        mode_t sourceMode;
    };
    const QString otherTrack = env.root() + "/other album/07.  Shared.mp3";
    const Case cases[] = {
        {"nothing", [](const QString&) {}, 0600},
        {"a file", [](const QString& name) { writeFile(name, "old take"); }, 0644},
        {"a link to another album's track", [&](const QString& name) { QFile::link(otherTrack, name); }, 0600},
        {"a dangling link", [&](const QString& name) { QFile::link(env.root() + "/gone.mp3", name); }, 0640},
    };
    const QByteArray tune = QByteArray(3 * 1024 * 1024 + 17, 'x') + "new take";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.there);
        QDir(album()).removeRecursively();
        QDir().mkpath(album());
        writeFile(otherTrack, "the other album's take");
        const QString name = album() + "/07.  Shared.mp3";
        c.arrange(name);
        const QString from = source("07.  Shared.mp3", tune);
        ASSERT_EQ(::chmod(QFile::encodeName(from).constData(), c.sourceMode), 0);

        EXPECT_EQ(copyIntoFolder(from, album()), "");
        EXPECT_FALSE(QFileInfo(name).isSymLink());
        EXPECT_TRUE(readFile(name) == tune);
        struct stat copied {};
        ASSERT_EQ(::lstat(QFile::encodeName(name).constData(), &copied), 0);
        EXPECT_EQ(copied.st_mode & 07777, c.sourceMode);
        EXPECT_EQ(readFile(otherTrack), "the other album's take");
        EXPECT_EQ(albumFiles(), QStringList{"07.  Shared.mp3"});
    }
}

TEST_F(TrackCopyTest, CopiesUnderItsOwnNameReplacingAFileOfThatName)
{
    writeFile(album() + "/Song ä.mp3", "old");
    EXPECT_EQ(copyIntoFolder(source("Song ä.mp3", "new tune"), album()), "");
    EXPECT_EQ(copyIntoFolder(source("other.wav", "wave"), album() + "/"), "");
    EXPECT_EQ(readFile(album() + "/Song ä.mp3"), "new tune");
    EXPECT_EQ(readFile(album() + "/other.wav"), "wave");
    EXPECT_EQ(albumFiles(), (QStringList{"Song ä.mp3", "other.wav"}));
}

TEST_F(TrackCopyTest, AFileCopiedOntoItselfIsKept)
{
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
    const auto killedSaves = [this] {
        return albumFiles().filter(QRegularExpression("^\\.brisela-[0-9a-f]{16}\\.part$")).size();
    };
    ASSERT_TRUE(killSaveMidway(album() + "/00-Album.jpg"));
    writeFile(album() + "/.brisela-notes.part", "not ours");
    ASSERT_EQ(killedSaves(), 1);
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
        FileSizeLimit limit(64 * 1024);
        problem = copyIntoFolder(big, album());
    }
    EXPECT_NE(problem, "");
    EXPECT_EQ(readFile(album() + "/long.flac"), "old");
    EXPECT_EQ(albumFiles(), QStringList{"long.flac"});
}

} // namespace
