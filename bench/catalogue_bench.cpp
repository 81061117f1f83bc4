// How long filling the album list of a 20,000-album catalogue takes through the record-access
// layer (OpenRecordset, walked field by field) against the same query run on the bare SQLite C
// API. The figure that matters is the ratio printed at the end; it should stay at 1.2 or below.
#include "jukebox/core/catalogue.h"
#include "platform/jet/albumsort.h"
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

constexpr int albumCount = 20000;
const QString albumListQuery = QStringLiteral("SELECT * FROM songs ") + catalogue::albumOrder;

// Album names of mixed letter case, accents and punctuation, the same every run.
QString albumName(std::mt19937& random)
{
    static const QStringList syllables{"ab", "ba", "Zap", "pa", "Ó", "la", "fur", "é", "mi", "le", "O'", "Bri",
                                       "en", "the", " ", "Ä", "ngel", "Sig", "ur", "rós", "100%", "_", "Best", "of"};
    QString name;
    const int parts = 2 + int(random() % 5);
    for (int i = 0; i < parts; ++i)
        name += syllables[int(random() % syllables.size())];
    return name;
}

QString makeCatalogue(const QString& folder)
{
    const QString path = folder + "/tracks.jkd";
    QFile schema(QStringLiteral(BRISELA_CATALOGUE_SCHEMA));
    schema.open(QIODevice::ReadOnly);
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_exec(db, schema.readAll().constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO songs (Path, Album, Artist, Picture, Track, TrackNo, Probability) "
                           "VALUES (?1, ?2, 'Some Artist', 'folder.jpg', 'Rock/Pop', ?3, 'False')",
                       -1, &insert, nullptr);
    std::mt19937 random(20000);
    for (int i = 0; i < albumCount; ++i) {
        const QByteArray album = albumName(random).toUtf8();
        const QByteArray folder = "/music/" + album + "/";
        sqlite3_bind_text(insert, 1, folder.constData(), int(folder.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, album.constData(), int(album.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 3, int(random() % 50));
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
}

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

const QString& cataloguePath()
{
    static const QString path = makeCatalogue(folder().path());
    return path;
}

void BM_AlbumListThroughOpenRecordset(benchmark::State& state)
{
    jet::Database db = jet::OpenDatabase(cataloguePath());
    for (auto _ : state) {
        QStringList albumlist;
        jet::Recordset rs = db.OpenRecordset(albumListQuery);
        while (!rs.IsEOF()) {
            const QString album = rs.Fields(QStringLiteral("Album")).toString();
            if (!album.isEmpty())
                albumlist << album;
            rs.MoveNext();
        }
        benchmark::DoNotOptimize(albumlist);
        if (albumlist.size() != albumCount)
            state.SkipWithError("the list is incomplete");
    }
}
// Other programs on the machine only ever slow a run down, so the fastest of several runs is
// the figure compared.
double fastest(const std::vector<double>& times)
{
    return *std::min_element(times.begin(), times.end());
}

BENCHMARK(BM_AlbumListThroughOpenRecordset)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ComputeStatistics("min", fastest)
    ->ReportAggregatesOnly();

void BM_AlbumListThroughSqliteApi(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(cataloguePath().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    jet::installAlbumSort(db);
    const QByteArray sql = albumListQuery.toUtf8();
    for (auto _ : state) {
        QStringList albumlist;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
        const int albumColumn = 2;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, albumColumn));
            if (text && *text)
                albumlist << QString::fromUtf8(text, sqlite3_column_bytes(statement, albumColumn));
        }
        sqlite3_finalize(statement);
        benchmark::DoNotOptimize(albumlist);
        if (albumlist.size() != albumCount)
            state.SkipWithError("the list is incomplete");
    }
    sqlite3_close(db);
}
BENCHMARK(BM_AlbumListThroughSqliteApi)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ComputeStatistics("min", fastest)
    ->ReportAggregatesOnly();

// Prints the usual table and keeps each benchmark's fastest time for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min" && !run.error_occurred)
                seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> seconds;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The two sides' runs take turns, so a busy moment on the machine falls on both alike.
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    cataloguePath(); // built before the clock runs for either side
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double layer = reporter.seconds["BM_AlbumListThroughOpenRecordset"];
    const double bare = reporter.seconds["BM_AlbumListThroughSqliteApi"];
    if (layer > 0 && bare > 0)
        std::printf("OpenRecordset / bare SQLite API for %d albums: %.2f (aim: 1.2 or less)\n", albumCount,
                    layer / bare);
    return 0;
}
