// How long one search of the search screen takes over a library of 10,000 albums of 12 tracks
// each (catalogue and folders on disk), for texts the size of what a person has typed after a
// few keys, against the bare minimum of the same work: the same SQL read through SQLite
// directly, the same folder listings with QDir and the same comparisons, without the screen.
// Printed per text: the bare work, a search on the open screen (the album lists were read when
// it opened) and an opening followed by a search (the lists read again). The ratio printed
// last, of the opening and search to the bare work with its SQL, should stay under 1.5.
#include "bench/bench_world.h"
#include "bench/generated_library.h"
#include "jukebox/albums/search_finder.h"
#include "jukebox/albums/ui/search.h"
#include "jukebox/core/module1.h"
#include "jukebox/core/ui/form1.h"
#include "tests/support/scripted_engine.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <sqlite3.h>

namespace {

constexpr int albums = 10000;
constexpr int tracksPerAlbum = 12;
constexpr int runs = 5;

double medianOf(const std::function<void()>& work)
{
    work(); // warms the folder caches up
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(milliseconds(work));
    return median(times);
}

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

// The rows of a search, worked out with nothing but QDir and string comparisons.
int searchBare(const std::vector<Album>& list, const QString& text)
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
    QStringList endings = search::audioPattern.split(QLatin1Char(';'));
    for (QString& ending : endings)
        ending.remove(0, 1); // "*.mp3" is a test of the ending ".mp3"
    const auto audio = [&](const QString& file) {
        return std::any_of(endings.begin(), endings.end(), [&](const QString& e) { return file.endsWith(e, Qt::CaseInsensitive); });
    };
    for (const Album& album : list) {
        QDir dir(album.folder);
        dir.setFilter(QDir::Files | QDir::Readable);
        dir.setSorting(QDir::Name | QDir::IgnoreCase);
        for (const QString& file : dir.entryList())
            if (audio(file) && file.toUpper().contains(wanted)) {
                if (rows.size() == search::maxRows)
                    return int(rows.size());
                rows << search::trackRow(search::trackTitle(file), album.name);
                names << album.name;
            }
    }
    return int(rows.size());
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
    const QString catalogue = Module1::dbpath;

    std::printf("one search over %d albums x %d tracks, median of %d runs, milliseconds\n", albums, tracksPerAlbum, runs);
    std::printf("%-8s %7s %10s %10s %10s %12s\n", "text", "rows", "bare", "bare+SQL", "search", "open+search");
    double bareTotal = 0, openTotal = 0, searchTotal = 0, bareListsTotal = 0;
    for (const char* typed : {"n", "ni", "nig", "night", "rain", "tide", "echo", "zzz"}) {
        const QString text = QString::fromLatin1(typed);
        const std::vector<Album> list = readAlbumsBare(catalogue);
        int rows = 0;
        const double bare = medianOf([&] { rows = searchBare(list, text); });
        const double bareWithSql = medianOf([&] { searchBare(readAlbumsBare(catalogue), text); });

        auto open = std::make_unique<Search>();
        open->load(main);
        open->Text3->setText(text);
        const double onOpenScreen = medianOf([&] { open->finder(); });
        if (open->List3->count() != rows)
            std::fprintf(stderr, "the screen found %d rows for \"%s\", the bare search %d\n", open->List3->count(), typed, rows);
        open.reset();
        const double openAndSearch = medianOf([&] {
            Search screen;
            screen.load(main);
            screen.Text3->setText(text);
            screen.finder();
        });
        std::printf("%-8s %7d %10.1f %10.1f %10.1f %12.1f\n", typed, rows, bare, bareWithSql, onOpenScreen, openAndSearch);
        bareListsTotal += bare;
        bareTotal += bareWithSql;
        searchTotal += onOpenScreen;
        openTotal += openAndSearch;
    }
    std::printf("ratio search on the open screen : bare = %.2f\n", searchTotal / bareListsTotal);
    std::printf("ratio open+search : bare+SQL = %.2f (target under 1.5)\n", openTotal / bareTotal);
    return 0;
}
