// How long entering Favourite Albums takes on a library of 20,000 generated albums, from the
// Mode menu's item to the first track the player starts (the favourites read, the grid rebuilt
// over them, a random favourite opened and its track started), against what no implementation
// can skip: a bare SQLite walk of the catalogue in play-count order up to the tenth album, plus
// the look-up of one album. The figure that matters is the ratio printed last; it should stay
// under 2. The two take turns in one run, so both meet the process in the same state.
#include "bench/generated_library.h"
#include "jukebox/core/catalogue.h"
#include "jukebox/core/module1.h"
#include "jukebox/core/ui/form1.h"
#include "tests/support/scripted_engine.h"
#include "tests/support/sqlite_files.h"

#include <QApplication>
#include <QThread>
#include <QElapsedTimer>
#include <cstdio>
#include <sqlite3.h>

namespace {

constexpr int runs = 15;
constexpr int favourites = 10;

// The walk of the favourites without any of the program: step the ordered rows until ten albums
// or one never played, then find one of them by name.
double bareWalkMilliseconds(sqlite3* db)
{
    QElapsedTimer clock;
    clock.start();
    sqlite3_stmt* walk = nullptr;
    sqlite3_prepare_v2(db, "SELECT Album, TrackNo FROM songs ORDER BY TrackNo DESC", -1, &walk, nullptr);
    QByteArray last;
    for (int n = 0; n < favourites && sqlite3_step(walk) == SQLITE_ROW && sqlite3_column_int(walk, 1) != 0; ++n)
        last = reinterpret_cast<const char*>(sqlite3_column_text(walk, 0));
    sqlite3_finalize(walk);
    sqlite3_stmt* find = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM songs WHERE Album = ?1", -1, &find, nullptr);
    sqlite3_bind_text(find, 1, last.constData(), int(last.size()), SQLITE_TRANSIENT);
    const bool found = sqlite3_step(find) == SQLITE_ROW;
    sqlite3_finalize(find);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (!found)
        std::fprintf(stderr, "the bare walk found no favourite\n");
    return ms;
}

double favouritesMilliseconds(Form1& form, ScriptedEngine& engine)
{
    form.mnunormal_Click(); // all albums again, untimed
    engine.calls.clear();
    QElapsedTimer clock;
    clock.start();
    form.mnufaves->trigger();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (engine.calls.filter(QStringLiteral("start ")).size() != 1 || form.albumlist.size() != favourites)
        std::fprintf(stderr, "unexpected favourites: %lld albums, %s\n", qlonglong(form.albumlist.size()),
                     qPrintable(engine.calls.join(QLatin1Char(' '))));
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TempEnvironment world(QStringLiteral("1280x1024"));
    world.installProgramFiles();
    GeneratedLibrary library(world, QStringLiteral("large"), 20000, 300);
    library.makeCurrent();
    Module1::resetShared();
    const QString catalogue = catalogue::workingPath();
    // Fifty albums spread over the catalogue have been played, all but ten of them less often.
    executeSql(catalogue, QStringLiteral("UPDATE songs SET TrackNo = CASE WHEN ID % 2000 = 0 THEN 100 + ID / 2000 "
                                         "ELSE ID % 7 + 1 END WHERE ID % 400 = 0"));

    ScriptedEngine::Scope engines;
    Form1 form;
    form.Form_Load();
    // The start writes settings back; a file changed a moment ago is read afresh (it may change
    // again within the same tick), which no one choosing a mode seconds later pays.
    QThread::sleep(3);
    sqlite3* db = nullptr;
    sqlite3_open_v2(catalogue.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);

    std::vector<double> programTimes, bareTimes;
    for (int run = 0; run <= runs; ++run) {
        const double program = favouritesMilliseconds(form, *engines.engine());
        const double bare = bareWalkMilliseconds(db);
        if (run > 0) { // the first round warms the caches up
            programTimes.push_back(program);
            bareTimes.push_back(bare);
        }
    }
    sqlite3_close(db);
    const double programMs = median(programTimes);
    const double bareMs = median(bareTimes);
    std::printf("Favourite Albums on 20,000 albums, menu to first track, median of %d runs each\n", runs);
    std::printf("            program: %8.2f ms\n", programMs);
    std::printf("bare walk + look-up: %8.2f ms\n", bareMs);
    std::printf("ratio program : bare = %.2f (target under 2)\n", programMs / bareMs);
    return 0;
}
