/*
 * Checks files::listFiles against a reference listing made with QDir. Folders are built on disk
 * with odd and non-UTF-8 names, hidden entries, unreadable files, subfolders, pipes and symbolic
 * links, and both listings must give the same files in the same order for two name tests. It also
 * checks that an unchecked listing, once the names mayRead refuses are dropped, matches the
 * checked one. A path that is missing, names a file or is empty must give nullopt.
 */
#include "platform/files/folder_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// What the listing stands in for: QDir's readable files sorted without regard to case, the
// wanted names picked afterwards.
std::optional<QStringList> listedByQDir(const QString& folder, const files::NameTest& wanted)
{
    QDir dir(folder);
    dir.setFilter(QDir::Files | QDir::Readable);
    // Only regular files the process may read are kept, sorted by name without regard to case. The
    // name test runs after sorting, so it cannot change the order.
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    // A missing or unlistable folder gives nullopt, the answer listFiles is expected to give too.
    if (!dir.exists() || !dir.isReadable())
        return std::nullopt;
    QStringList names;
    for (const QString& name : dir.entryList())
        if (wanted(name))
            names << name;
    return names;
}

// Unreadable is a regular file created with no permission bits.
enum class Kind { File, Unreadable, Folder, Link, Fifo };

struct Entry {
    std::string name; // bytes, not always UTF-8
    Kind kind = Kind::File;
    std::string target = {}; // of a link
};

void make(const std::string& folder, const Entry& entry)
{
    // The raw bytes of folder and name are joined, so names need not be valid UTF-8.
    const std::string path = folder + "/" + entry.name;
    switch (entry.kind) {
    case Kind::File:
    case Kind::Unreadable:
        ::close(::open(path.c_str(), O_CREAT | O_WRONLY, entry.kind == Kind::File ? 0644 : 0));
        break;
    case Kind::Folder:
        ::mkdir(path.c_str(), 0755);
        break;
    case Kind::Link:
        // A failing ASSERT here ends only make, but gtest still marks the test failed.
        ASSERT_EQ(::symlink(entry.target.c_str(), path.c_str()), 0) << path;
        break;
    case Kind::Fifo:
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path;
        break;
    }
}

// Names equal but for letter case, more than the few a sort orders one by one, among names the
// search does not want: QDir's order of such ties depends on every file of the folder.
std::vector<Entry> manyTies()
{
    const char* const stems[] = {"Song", "song", "SONG", "sOnG"};
    const char* const endings[] = {".mp3", ".MP3", ".Mp3", ".mP3"};
    std::vector<Entry> entries;
    for (int i = 0; i < 28; ++i) {
        // i / 7 picks one of four stem and ending pairs and i % 7 the digit. This gives seven sets
        // of four names that differ only in case, such as Song3.mp3, song3.MP3, SONG3.Mp3 and
        // sOnG3.mP3.
        entries.push_back({stems[i / 7] + std::to_string(i % 7) + endings[i / 7]});
        // Every third .txt file (i = 0, 3, …, 27) is unreadable, so ten of the 28 are left out of
        // both listings.
        entries.push_back({"song" + std::to_string(i) + ".txt", i % 3 ? Kind::File : Kind::Unreadable});
    }
    return entries;
}

bool audio(const QString& name)
{
    // Matches .mp3 and .flac endings in any letter case.
    return name.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive) || name.endsWith(QLatin1String(".flac"), Qt::CaseInsensitive);
}

TEST(FolderFiles, ListsTheSameFilesInTheSameOrderAsQDir)
{
    const struct {
        const char* what;
        std::vector<Entry> entries;
    } cases[] = {
        {"letter case and non-ASCII letters",
         {{"b.mp3"}, {"B.MP3"}, {"a.Mp3"}, {"A.mp3"}, {"ß.mp3"}, {"SS.mp3"}, {"ss.Mp3"}, {"É.mp3"}, {"é.mp3"},
          {"e.mp3"}, {"İ.mp3"}, {"i.mp3"}, {"ǅ.mp3"}, {"ǆ.mp3"}, {"Ǆ.mp3"}, {"z.FLAC"}, {"_x.mp3"}, {"[x].mp3"},
          {"10.mp3"}, {"9.mp3"}, {"cover.jpg"}, {"Cover.JPG"}, {"日本語.mp3"}}},
        {"hidden, unreadable and what is no file",
         {{".hidden.mp3"}, {"..mp3"}, {"locked.mp3", Kind::Unreadable}, {"folder.mp3", Kind::Folder},
          {"pipe.mp3", Kind::Fifo}, {"track.mp3"}, {"notes.txt"}}},
        {"links",
         {{"track.mp3"}, {"sub", Kind::Folder}, {"pipe", Kind::Fifo}, {"link.mp3", Kind::Link, "track.mp3"},
          {"broken.mp3", Kind::Link, "missing.mp3"}, {"folder.mp3", Kind::Link, "sub"},
          {"fifo.mp3", Kind::Link, "pipe"}, {".hidden.mp3", Kind::Link, "track.mp3"},
          {"Link.MP3", Kind::Link, "link.mp3"}}},
        {"names that are not UTF-8", {{"\xff\xfe.mp3"}, {"caf\xe9.mp3"}, {"Caf\xc9.mp3"}, {"ok.mp3"}}},
        {"many names equal but for letter case", manyTies()},
        {"nothing", {}},
    };
    for (const auto& [what, entries] : cases) {
        SCOPED_TRACE(what);
        QTemporaryDir dir;
        // POSIX calls take paths as bytes in the local file name encoding.
        const std::string folder = QFile::encodeName(dir.path()).toStdString();
        for (const Entry& entry : entries)
            make(folder, entry);
        // Each folder is listed twice: once keeping audio names only, once keeping every name.
        for (const files::NameTest& wanted : {files::NameTest(audio), files::NameTest([](const QString&) { return true; })}) {
            const std::optional<QStringList> expected = listedByQDir(dir.path(), wanted);
            const std::optional<QStringList> listed = files::listFiles(QFile::encodeName(dir.path()), wanted);
            // Both must list the folder; ASSERT stops the test before an empty optional is
            // dereferenced.
            ASSERT_TRUE(expected && listed);
            EXPECT_EQ(listed->join(" | ").toStdString(), expected->join(" | ").toStdString());
            const QByteArray encoded = QFile::encodeName(dir.path());
            // Unchecked lists without the readability test. Applying mayRead name by name
            // afterwards must remove exactly what the checked listing leaves out, and keep the
            // order.
            QStringList readable = files::listFiles(encoded, wanted, files::Reading::Unchecked).value();
            readable.removeIf([&](const QString& name) { return !files::mayRead(encoded, name); });
            EXPECT_EQ(readable.join(" | ").toStdString(), expected->join(" | ").toStdString()) << "unchecked";
        }
        for (const Entry& entry : entries) // names that are no text are beyond QTemporaryDir
            std::remove((folder + "/" + entry.name).c_str());
    }
}

TEST(FolderFiles, AFolderThatCannotBeListedGivesNothing)
{
    QTemporaryDir dir;
    make(QFile::encodeName(dir.path()).toStdString(), {"file.mp3"});
    // A missing path, a path naming a regular file and an empty path are each refused.
    for (const QString& refused : {dir.path() + "/missing", dir.path() + "/file.mp3", QString()}) {
        SCOPED_TRACE(refused.toStdString());
        EXPECT_EQ(files::listFiles(QFile::encodeName(refused), audio), std::nullopt);
    }
}

} // namespace
