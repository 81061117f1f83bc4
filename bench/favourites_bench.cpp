// How long entering Favourite Albums takes on a library of 20,000 generated albums, from the
// Mode menu's item to the first track the player starts (the favourites read, the grid rebuilt
// over them, a random favourite opened and its track started), the first time: the favourites'
// covers have never been decoded. Against what no implementation can skip: a bare SQLite walk of
// the catalogue in play-count order up to the tenth album, the look-up of one album, and one
// decode of each cover shown at the size it is shown (the grid's ten and the open album's). The
// figure that matters is the ratio printed last; it should stay under 2. The two take turns in
// one run, so both meet the process in the same state.
#include "bench/generated_library.h"
#include "jukebox/core/catalogue.h"
#include "jukebox/core/module1.h"
#include "jukebox/core/ui/form1.h"
#include "tests/support/scripted_engine.h"
#include "tests/support/sqlite_files.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QThread>
#include <cstdio>
#include <sqlite3.h>
#include <utility>
#include <vector>

namespace {

constexpr int runs = 15;
constexpr int favourites = 10;

// The pictures the program shows on entering, each with the size it is shown at.
using Shown = std::vector<std::pair<QString, QSize>>;

// The walk of the favourites without any of the program: step the ordered rows until ten albums
// or one never played, then find one of them by name, and decode each picture shown once at its size.
double bareMilliseconds(sqlite3* db, const Shown& pictures)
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
    bool decoded = true;
    for (const auto& [path, size] : pictures) {
        QImageReader reader(path);
        reader.setScaledSize(size);
        decoded = !reader.read().isNull() && decoded;
    }
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (!found || !decoded)
        std::fprintf(stderr, "the bare walk found no favourite or decoded no cover\n");
    return ms;
}

// What the program shows after entering: the grid's covers and the open album's.
Shown picturesShown(const Form1& form, const GeneratedLibrary& library)
{
    Shown shown;
    for (int i = 0; i < form.gridSlotCount(); ++i)
        shown.emplace_back(library.coverOfAlbum(form.Label1[size_t(i)]->text()), form.Image1[size_t(i)]->size());
    shown.emplace_back(library.coverOfAlbum(form.Label9->text()), form.Image2->size());
    return shown;
}

// Gives the pictures a new modification time, as new covers have: none of them has been decoded.
void renew(const Shown& pictures, int run)
{
    const QDateTime changed = QDateTime::currentDateTime().addSecs(-3600 + run);
    for (const auto& picture : pictures) {
        QFile file(picture.first);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(changed, QFileDevice::FileModificationTime);
    }
}

double favouritesMilliseconds(Form1& form, ScriptedEngine& engine, const Shown& newCovers, int run)
{
    form.mnunormal_Click(); // all albums again, untimed
    renew(newCovers, run);
    engine.calls.clear();
    const int decodesBefore = form.covers.decodes();
    QElapsedTimer clock;
    clock.start();
    form.mnufaves->trigger();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (engine.calls.filter(QStringLiteral("start ")).size() != 1 || form.albumlist.size() != favourites)
        std::fprintf(stderr, "unexpected favourites: %lld albums, %s\n", qlonglong(form.albumlist.size()),
                     qPrintable(engine.calls.join(QLatin1Char(' '))));
    if (!newCovers.empty() && form.covers.decodes() - decodesBefore < favourites)
        std::fprintf(stderr, "only %d covers decoded on entering\n", form.covers.decodes() - decodesBefore);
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

    // The first round warms the caches up and tells which covers are shown; the open album is a
    // random favourite, so every cover of the ten is renewed before each entry.
    favouritesMilliseconds(form, *engines.engine(), {}, 0);
    Shown favouriteCovers = picturesShown(form, library);
    favouriteCovers.pop_back();
    std::vector<double> programTimes, bareTimes;
    for (int run = 1; run <= runs; ++run) {
        programTimes.push_back(favouritesMilliseconds(form, *engines.engine(), favouriteCovers, run));
        bareTimes.push_back(bareMilliseconds(db, picturesShown(form, library)));
    }
    sqlite3_close(db);
    const double programMs = median(programTimes);
    const double bareMs = median(bareTimes);
    std::printf("Favourite Albums on 20,000 albums, menu to first track, covers never decoded, median of %d runs each\n",
                runs);
    std::printf("                     program: %8.2f ms\n", programMs);
    std::printf("bare walk + look-up + decodes: %8.2f ms\n", bareMs);
    std::printf("ratio program : bare = %.2f (goal 2 or less)\n", programMs / bareMs);
    return 0;
}
