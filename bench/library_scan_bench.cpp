// A rebuild scan of a generated music tree of 10,000 albums (2,500 artists × 4 albums × 12 tracks
// and a cover each) against the bare minimum of the same work: a sorted walk of the tree and the
// same rows inserted in one SQLite transaction. Also the addition over the same tree with nothing
// new. The scan's side yields to the event loop as the settings screen's scan does. The ratio
// printed last (rebuild / bare minimum) should stay under 2.
#include "bench/fastest_runs.h"
#include "jukebox/core/module1.h"
#include "jukebox/settings/library_scan.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <sqlite3.h>
#include <string>
#include <strings.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int artists = 2500;
constexpr int albumsPerArtist = 4;
constexpr int tracksPerAlbum = 12;
constexpr int albumCount = artists * albumsPerArtist;

struct World {
    QTemporaryDir dir;
    QString root;
    QString catalogue;

    World()
    {
        root = dir.path() + "/music/Library";
        qputenv("BRISELA_APPDATA", (dir.path() + "/appdata").toUtf8());
        QDir().mkpath(dir.path() + "/appdata/Brisela");
        Module1::writesetting(settingkeys::PathToMusic, root);
        makeTree();
        makeCatalogue();
    }

    void makeTree() const
    {
        const std::string base = QFile::encodeName(root).toStdString();
        for (int a = 0; a < artists; ++a) {
            const std::string artist = base + "/Artist " + std::to_string(a);
            for (int b = 0; b < albumsPerArtist; ++b) {
                const std::string album = artist + "/Album " + std::to_string(b) + "/";
                QDir().mkpath(QString::fromStdString(album));
                for (int t = 1; t <= tracksPerAlbum; ++t)
                    ::close(::open((album + (t < 10 ? "0" : "") + std::to_string(t) + " Track.mp3").c_str(),
                                   O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
                ::close(::open((album + "cover.jpg").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
            }
        }
    }

    void makeCatalogue()
    {
        catalogue = dir.path() + "/appdata/Brisela/tracks.jkd";
        QFile schema(QStringLiteral(BRISELA_CATALOGUE_SCHEMA));
        schema.open(QIODevice::ReadOnly);
        sqlite3* db = nullptr;
        sqlite3_open_v2(catalogue.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_exec(db, schema.readAll().constData(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

World& world()
{
    static World w;
    return w;
}

MainRecords& records()
{
    static MainRecords* r = [] {
        auto* made = new MainRecords;
        made->Data1.setDatabaseName(world().catalogue);
        made->Data1.Refresh();
        return made;
    }();
    return *r;
}

void scan(benchmark::State& state, bool rebuild)
{
    for (auto _ : state) {
        libraryscan::Records opening;
        libraryscan::EventLoopYield events(nullptr);
        const auto catalogued = libraryscan::cataloguedFolders(records());
        const auto walked = libraryscan::walk(world().root, catalogued.value_or(QSet<QString>{}), [&](const QString& folder) {
            events(folder);
            return true;
        });
        if (!walked || !opening.write(records(), walked->albums, libraryscan::Layout::Nested, rebuild, false, {}).ok)
            state.SkipWithError("the scan failed");
        if (rebuild && records().Data1.Recordset().RecordCount() != albumCount)
            state.SkipWithError("the catalogue is incomplete");
    }
}

void BM_RebuildScan(benchmark::State& state)
{
    scan(state, true);
}

void BM_AdditionNothingNew(benchmark::State& state)
{
    scan(state, false);
    if (records().Data1.Recordset().RecordCount() != albumCount)
        state.SkipWithError("the addition added something");
}

// The least the same rebuild can be: each folder's names read and sorted, its first audio file
// and first picture picked, and the rows replaced in one transaction.
struct BareAlbum {
    std::string folder, album, artist, picture;
};

bool endsWithNoCase(const std::string& name, const char* ending)
{
    const size_t n = std::strlen(ending);
    return name.size() >= n && strcasecmp(name.c_str() + name.size() - n, ending) == 0;
}

void BM_BareMinimum(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(world().catalogue.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    for (auto _ : state) {
        std::vector<BareAlbum> albums;
        std::deque<std::string> queue{QFile::encodeName(world().root).toStdString() + "/"};
        while (!queue.empty()) {
            const std::string folder = queue.front();
            queue.pop_front();
            DIR* dir = opendir(folder.c_str());
            if (!dir)
                continue;
            std::vector<std::pair<std::string, unsigned char>> entries;
            while (const dirent* d = readdir(dir))
                if (d->d_name[0] != '.')
                    entries.emplace_back(d->d_name, d->d_type);
            closedir(dir);
            std::sort(entries.begin(), entries.end(),
                      [](const auto& a, const auto& b) { return strcasecmp(a.first.c_str(), b.first.c_str()) < 0; });
            bool done = false;
            for (const auto& [name, type] : entries) {
                if (type == DT_DIR) {
                    queue.push_back(folder + name + "/");
                } else if (!done && endsWithNoCase(name, ".mp3")) {
                    done = true;
                    const size_t cut = folder.rfind('/', folder.size() - 2);
                    const size_t parentCut = folder.rfind('/', cut - 1);
                    BareAlbum album{folder, {}, folder.substr(parentCut + 1, cut - parentCut - 1), {}};
                    album.album = album.artist + ", " + folder.substr(cut + 1, folder.size() - cut - 2);
                    for (const auto& [picture, pictureType] : entries)
                        if (pictureType == DT_REG && endsWithNoCase(picture, ".jpg")) {
                            album.picture = picture;
                            break;
                        }
                    albums.push_back(std::move(album));
                }
            }
        }
        sqlite3_exec(db, "BEGIN; DELETE FROM songs;", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO songs (Path, Album, Artist, Picture) VALUES (?1, ?2, ?3, ?4)", -1, &insert,
                           nullptr);
        for (const BareAlbum& a : albums) {
            sqlite3_bind_text(insert, 1, a.folder.c_str(), int(a.folder.size()), SQLITE_STATIC);
            sqlite3_bind_text(insert, 2, a.album.c_str(), int(a.album.size()), SQLITE_STATIC);
            sqlite3_bind_text(insert, 3, a.artist.c_str(), int(a.artist.size()), SQLITE_STATIC);
            sqlite3_bind_text(insert, 4, a.picture.c_str(), int(a.picture.size()), SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
        if (albums.size() != size_t(albumCount))
            state.SkipWithError("the walk missed albums");
    }
    sqlite3_close(db);
}

BENCHMARK(BM_RebuildScan)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)
    ->ComputeStatistics("min", fastest)->ReportAggregatesOnly();
BENCHMARK(BM_BareMinimum)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)
    ->ComputeStatistics("min", fastest)->ReportAggregatesOnly();
BENCHMARK(BM_AdditionNothingNew)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)
    ->ComputeStatistics("min", fastest)->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initializeInterleaved(argc, argv);
    // The tree and a catalogue of it are made before the clock runs for any side, so the
    // addition finds nothing new and every side starts from a warm disk cache.
    libraryscan::Records first;
    const auto walked = libraryscan::walk(world().root, {}, [](const QString&) { return true; });
    if (!walked || !first.write(records(), walked->albums, libraryscan::Layout::Nested, true, false, {}).ok)
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double rebuild = reporter.seconds["BM_RebuildScan"];
    const double bare = reporter.seconds["BM_BareMinimum"];
    const double addition = reporter.seconds["BM_AdditionNothingNew"];
    std::printf("Addition over the same %d albums with nothing new: %.0f ms\n", albumCount, addition);
    if (rebuild > 0 && bare > 0)
        std::printf("Rebuild scan / bare minimum for %d albums: %.2f (aim: under 2)\n", albumCount, rebuild / bare);
    return 0;
}
