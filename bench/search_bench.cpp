// The search screen over a library of 10,000 albums of 12 tracks each (catalogue and folders on
// disk), against the bare minimum of the same work, the two sides taking turns in one run:
// - a search on the open screen against the same comparisons making the same rows over names
//   already in memory, for texts the size of what a person has typed after a few keys. Each text is
//   timed the first time it is searched on a freshly opened screen (the files it matches are checked
//   for readability then), and again right after, repeated (those checks already made);
// - the first search, typed as the screen opens, from the opening to its rows, against a bare
//   readdir of every album folder on one thread keeping the same file names; goal: 1.5 or less.
// Medians of a few runs each; the ratios come last.
#include "bench/bench_world.h"
#include "bench/generated_library.h"
#include "jukebox/albums/search_finder.h"
#include "jukebox/albums/ui/search.h"
#include "jukebox/core/module1.h"
#include "jukebox/core/relative_path.h"
#include "jukebox/core/ui/form1.h"
#include "tests/support/scripted_engine.h"

#include <QApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int albums = 10000;
constexpr int tracksPerAlbum = 12;
constexpr int searchRuns = 7;
constexpr int firstSearchRuns = 5;
const char* const texts[] = {"n", "ni", "nig", "night", "rain", "tide", "echo", "zzz"};
const char* const matchesNothing = "qqqq"; // in no generated folder or file name

struct Album {
    QString folder, name;
};

std::vector<Album> readAlbumsBare(const QString& path)
{
    std::vector<Album> list;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT Path, Album FROM songs ORDER BY ID", -1, &statement, nullptr);
        while (statement && sqlite3_step(statement) == SQLITE_ROW)
            list.push_back({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))),
                            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)))});
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return list;
}

// The audio files of every album folder (paths already in the file system's encoding), read with
// nothing but readdir on one thread: the names with one of the search's endings, decoded, in the
// folders' own order.
std::vector<QStringList> listFoldersBare(const std::vector<QByteArray>& folders)
{
    QStringList endings = search::audioPattern.split(QLatin1Char(';'));
    for (QString& ending : endings)
        ending.remove(0, 1); // "*.mp3" is a test of the ending ".mp3"
    std::vector<QStringList> files;
    files.reserve(folders.size());
    for (const QByteArray& folder : folders) {
        QStringList audio;
        if (DIR* dir = opendir(folder.constData())) {
            while (const dirent* entry = readdir(dir)) {
                if (entry->d_name[0] == '.' || entry->d_type == DT_DIR)
                    continue;
                const QString file = QFile::decodeName(entry->d_name);
                if (std::any_of(endings.begin(), endings.end(), [&](const QString& e) { return file.endsWith(e, Qt::CaseInsensitive); }))
                    audio << file;
            }
            closedir(dir);
        }
        files.push_back(std::move(audio));
    }
    return files;
}

// The rows of a search, worked out with string comparisons over names in memory.
int searchBare(const std::vector<Album>& list, const std::vector<QStringList>& files, const QString& text)
{
    const QString wanted = text.toUpper();
    QStringList rows, names;
    for (const Album& album : list)
        if (album.folder.toUpper().contains(wanted)) {
            if (rows.size() == search::maxRows)
                return int(rows.size());
            rows << search::albumRow(album.name);
            names << album.name;
        }
    for (size_t i = 0; i < list.size(); ++i)
        for (const QString& file : files[i])
            if (file.toUpper().contains(wanted)) {
                if (rows.size() == search::maxRows)
                    return int(rows.size());
                rows << search::trackRow(search::trackTitle(file), list[i].name);
                names << list[i].name;
            }
    return int(rows.size());
}

std::unique_ptr<Search> openScreen(Form1& main, const QString& text)
{
    auto screen = std::make_unique<Search>();
    screen->load(main);
    screen->Text3->setText(text);
    return screen;
}

} // namespace

int main(int argc, char* argv[])
{
    BenchWorld bench(argc, argv);
    TempEnvironment& world = bench.world;
    std::fprintf(stderr, "generating %d albums of %d tracks...\n", albums, tracksPerAlbum);
    GeneratedLibrary library(world, QStringLiteral("library"), albums, 32, tracksPerAlbum);
    Module1::resetShared();
    ScriptedEngine::Scope engines;
    Form1 main;
    main.Form_Load();
    const std::vector<Album> list = readAlbumsBare(Module1::dbpath);
    const QString musicRoot = Module1::readsetting(settingkeys::PathToMusic);
    std::vector<QByteArray> folders;
    for (const Album& album : list)
        folders.push_back(QFile::encodeName(paths::expandRelative(musicRoot, album.folder)));
    std::vector<QStringList> files = listFoldersBare(folders); // also warms the folder caches up

    // A search on the open screen, each text in turn against its bare twin: first on a screen
    // whose own first search matched nothing, so that no file's readability is known yet, then
    // the same text again.
    std::map<QString, std::vector<double>> bareTimes, firstTimes, repeatedTimes;
    std::map<QString, int> rows;
    for (int run = 0; run <= searchRuns; ++run)
        for (const char* typed : texts) {
            const QString text = QString::fromLatin1(typed);
            const double bare = milliseconds([&] { rows[text] = searchBare(list, files, text); });
            auto screen = openScreen(main, QString::fromLatin1(matchesNothing));
            screen->finder(); // waits for the folders' listing, untimed
            screen->Text3->setText(text);
            const double first = milliseconds([&] { screen->finder(); });
            const double repeated = milliseconds([&] { screen->finder(); });
            if (screen->List3->count() != rows[text])
                std::fprintf(stderr, "the screen found %d rows for \"%s\", the bare search %d\n", screen->List3->count(),
                             typed, rows[text]);
            if (run > 0) { // the first round warms up
                bareTimes[text].push_back(bare);
                firstTimes[text].push_back(first);
                repeatedTimes[text].push_back(repeated);
            }
        }

    // The first search, typed as the screen opens, against one bare listing of the folders.
    std::vector<double> listingTimes, firstSearchTimes;
    for (int run = 0; run <= firstSearchRuns; ++run) {
        const double listing = milliseconds([&] { files = listFoldersBare(folders); });
        std::unique_ptr<Search> opened;
        const double first = milliseconds([&] {
            opened = openScreen(main, QStringLiteral("night"));
            opened->finder();
        });
        opened.reset();
        if (run > 0) {
            listingTimes.push_back(listing);
            firstSearchTimes.push_back(first);
        }
    }

    std::printf("the search screen over %d albums x %d tracks, medians of %d runs, milliseconds\n", albums,
                tracksPerAlbum, searchRuns);
    std::printf("%-8s %7s %12s %14s %14s\n", "text", "rows", "bare", "first search", "repeated");
    double bareTotal = 0, firstTotal = 0, repeatedTotal = 0;
    for (const char* typed : texts) {
        const QString text = QString::fromLatin1(typed);
        const double bare = median(bareTimes[text]), first = median(firstTimes[text]),
                     repeated = median(repeatedTimes[text]);
        std::printf("%-8s %7d %12.1f %14.1f %14.1f\n", typed, rows[text], bare, first, repeated);
        bareTotal += bare;
        firstTotal += first;
        repeatedTotal += repeated;
    }
    const double listing = median(listingTimes), first = median(firstSearchTimes);
    std::printf("bare readdir listing of the folders: %.1f ms; opening and first search: %.1f ms (medians of %d runs)\n",
                listing, first, firstSearchRuns);
    std::printf("first search after opening / bare readdir listing: %.2f (goal 1.5 or less)\n", first / listing);
    std::printf("ratio search on the open screen : bare comparisons in memory = %.2f for each text searched the "
                "first time, %.2f repeated\n",
                firstTotal / bareTotal, repeatedTotal / bareTotal);
    return 0;
}
