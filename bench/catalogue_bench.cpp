// The album list of a 20,000-album catalogue against the bare minimum of the same work: a plain
// read of the same one column on the bare SQLite C API. Two figures, the sides' runs taking turns:
// - the program's ordered album list (albumlist::all) : the plain read (goal: 2 or less);
// - the record-access layer reading the column without any order (OpenRecordset, walked field
//   by field) : the plain read (goal: 1.2 or less).
#include "bench/fastest_runs.h"
#include "jukebox/core/album_list.h"
#include "platform/jet/database.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <random>
#include <vector>
#include <sqlite3.h>

namespace {

// Both the number of rows written and the list length that check() demands from every side.
constexpr int albumCount = 20000;
// Shared by the record-layer and bare sides, so both read the same column with no ordering.
const char* const plainRead = "SELECT Album FROM songs";

// Album names of mixed letter case, accents and punctuation, the same every run.
QString albumName(std::mt19937& random)
{
    static const QStringList syllables{"ab", "ba", "Zap", "pa", "Ó", "la", "fur", "é", "mi", "le", "O'", "Bri",
                                       "en", "the", " ", "Ä", "ngel", "Sig", "ur", "rós", "100%", "_", "Best", "of"};
    QString name;
    // Two to six picks from the syllables; the fixed-seed generator passed in makes the names the
    // same on every run.
    const int parts = 2 + int(random() % 5);
    for (int i = 0; i < parts; ++i)
        name += syllables[int(random() % syllables.size())];
    return name;
}

QString makeCatalogue(const QString& folder)
{
    const QString path = folder + "/tracks.jkd";
    // The schema path comes from BRISELA_CATALOGUE_SCHEMA at build time, and the script is
    // executed as it stands to create the tables.
    QFile schema(QStringLiteral(BRISELA_CATALOGUE_SCHEMA));
    schema.open(QIODevice::ReadOnly);
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_exec(db, schema.readAll().constData(), nullptr, nullptr, nullptr);
    // One transaction wraps all the inserts, so the rows are committed once rather than one by
    // one.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO songs (Path, Album, Artist, Picture, Track, TrackNo, Probability) "
                           "VALUES (?1, ?2, 'Some Artist', 'folder.jpg', 'Rock/Pop', ?3, 'False')",
                       -1, &insert, nullptr);
    std::mt19937 random(20000);
    for (int i = 0; i < albumCount; ++i) {
        const QByteArray album = albumName(random).toUtf8();
        const QByteArray folder = "/music/" + album + "/";
        // SQLITE_TRANSIENT makes SQLite copy the text, because these byte arrays go out of scope
        // at the end of each iteration.
        sqlite3_bind_text(insert, 1, folder.constData(), int(folder.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, album.constData(), int(album.size()), SQLITE_TRANSIENT);
        // TrackNo gets a value from 0 to 49, and Path is "/music/<album>/".
        sqlite3_bind_int(insert, 3, int(random() % 50));
        sqlite3_step(insert);
        // Resetting lets the one prepared statement be stepped again with new bindings.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
}

QTemporaryDir& folder()
{
    // The folder lives until the program ends and is removed with it.
    static QTemporaryDir dir;
    return dir;
}

const QString& cataloguePath()
{
    // Built on the first call only; later calls return the same path.
    static const QString path = makeCatalogue(folder().path());
    return path;
}

void check(benchmark::State& state, const QStringList& albumlist)
{
    // A skipped run counts as an error, which RatioReporter ignores, so that side keeps no time
    // and the ratios are not printed.
    if (albumlist.size() != albumCount)
        state.SkipWithError("the list is incomplete");
}

void BM_OrderedAlbumList(benchmark::State& state)
{
    // The program keeps the catalogue open all along (its data controls).
    jet::Database open = jet::OpenDatabase(cataloguePath());
    for (auto _ : state) {
        // The path goes to albumlist::all on every iteration, so all of its work on the catalogue
        // falls inside the timed loop.
        const QStringList albumlist = albumlist::all(cataloguePath());
        benchmark::DoNotOptimize(albumlist);
        check(state, albumlist);
    }
}

void BM_RecordLayerPlainRead(benchmark::State& state)
{
    jet::Database db = jet::OpenDatabase(cataloguePath());
    for (auto _ : state) {
        QStringList albumlist;
        // The field is looked up by name on every row.
        for (jet::Recordset rs = db.OpenRecordset(QString::fromLatin1(plainRead)); !rs.IsEOF(); rs.MoveNext())
            albumlist << rs.Fields(QStringLiteral("Album")).toString();
        benchmark::DoNotOptimize(albumlist);
        check(state, albumlist);
    }
}

void BM_BareSqlitePlainRead(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(cataloguePath().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    for (auto _ : state) {
        QStringList albumlist;
        sqlite3_stmt* statement = nullptr;
        // Preparing inside the loop also times the statement's compilation, as the other sides
        // issue their query afresh on each iteration.
        sqlite3_prepare_v2(db, plainRead, -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            albumlist << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                                           sqlite3_column_bytes(statement, 0));
        sqlite3_finalize(statement);
        benchmark::DoNotOptimize(albumlist);
        check(state, albumlist);
    }
    sqlite3_close(db);
}

// Seven repetitions are reduced by fastest() to a "min" aggregate; only the aggregates are
// reported, and RatioReporter keeps just the "min" one.
#define FASTEST_OF_SEVEN(name)                                                                                  \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)->Repetitions(7)->ComputeStatistics("min", fastest)->ReportAggregatesOnly()
FASTEST_OF_SEVEN(BM_OrderedAlbumList);
FASTEST_OF_SEVEN(BM_RecordLayerPlainRead);
FASTEST_OF_SEVEN(BM_BareSqlitePlainRead);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Adds random interleaving before Google Benchmark reads the flags, so the repetitions of the
    // three benchmarks are mixed together.
    initializeInterleaved(argc, argv);
    cataloguePath(); // built before the clock runs for either side
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The map's operator[] gives 0 for a benchmark with no kept time, and the test below then
    // prints no ratio lines. The values are in milliseconds, the unit set on each benchmark.
    const double ordered = reporter.seconds["BM_OrderedAlbumList"];
    const double layer = reporter.seconds["BM_RecordLayerPlainRead"];
    const double bare = reporter.seconds["BM_BareSqlitePlainRead"];
    if (ordered > 0 && layer > 0 && bare > 0) {
        std::printf("%d albums, fastest of 7 runs each\n", albumCount);
        // For example, 30 ms for the ordered list against 12 ms for the bare read prints 2.50,
        // which is above the goal.
        std::printf("ordered album list : plain read on the bare C API   %.2f (goal: 2 or less)\n", ordered / bare);
        std::printf("record layer plain read : the same on the bare C API  %.2f (goal: 1.2 or less)\n", layer / bare);
    }
    // Returns 0 even when a ratio misses its goal or is not printed.
    return 0;
}
