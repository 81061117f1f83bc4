// How long entering Favourite Albums takes on a library of 20,000 generated albums, as the user
// meets it: from the click on the Mode menu's item on the shown main screen until the grid of
// favourites is painted (the favourites read, the grid rebuilt over them, a random favourite opened
// and its track started, the covers decoded and painted), the first time: the favourites' covers
// have never been decoded. Against the bare minimum of the same work in a bare widget grid laid
// out as the program's: a bare SQLite walk of the catalogue in play-count order up to the tenth
// album, the look-up of one album, one decode of each cover shown at the size it is shown (the
// grid's and the open album's), set on plain labels with the albums' names over the same wallpaper,
// and painted. Both sides are timed to their paint the same way and take turns in one run, so both
// meet the process in the same state. The figure that matters is the ratio printed last; it should
// stay under 2. Headless unless QT_QPA_PLATFORM says otherwise (xcb with DISPLAY for a real screen).
#include "bench/generated_library.h"
#include "bench/paint_watch.h"
#include "bench/screen_steps.h"
#include "jukebox/core/catalogue.h"
#include "jukebox/core/module1.h"
#include "jukebox/core/ui/form1.h"
#include "tests/support/screen_input.h"
#include "tests/support/scripted_engine.h"
#include "tests/support/sqlite_files.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <utility>
#include <vector>

namespace {

constexpr int runs = 31;
constexpr int favourites = 10;

QRect placeIn(const QWidget* window, const QWidget* w)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

QPixmap decoded(const QString& path, QSize size)
{
    QImageReader reader(path);
    reader.setScaledSize(size);
    return QPixmap::fromImage(reader.read());
}

QString text(sqlite3_stmt* row, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, column)),
                             sqlite3_column_bytes(row, column));
}

// The covers and names of the program's grid and its open album's cover, each a plain label at the
// place and size the program shows it, over the program's wallpaper; nothing else.
class BareGrid {
public:
    explicit BareGrid(const Form1& form)
    {
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.resize(form.size());
        auto* wallpaper = new QLabel(&window);
        wallpaper->setGeometry(placeIn(&form, form.Image13));
        wallpaper->setPixmap(form.Image13->picture().scaled(wallpaper->size()));
        for (int i = 0; i < form.gridSlotCount(); ++i) {
            auto* cover = new QLabel(&window);
            cover->setGeometry(placeIn(&form, form.Image1[size_t(i)]));
            auto* name = new QLabel(&window);
            name->setGeometry(placeIn(&form, form.Label1[size_t(i)]));
            name->setFont(form.Label1[size_t(i)]->font());
            name->setWordWrap(true);
            cells.push_back({cover, name});
        }
        openCover = new QLabel(&window);
        openCover->setGeometry(placeIn(&form, form.Image2));
    }

    void clear()
    {
        for (const auto& [cover, name] : cells) {
            cover->clear();
            name->clear();
        }
        openCover->clear();
    }

    // The favourites walked in play-count order, the open album looked up, their covers decoded
    // at the sizes shown and set, with the names. False when a favourite or cover is missing.
    bool show(sqlite3* db, const QString& openAlbum)
    {
        bool complete = true;
        sqlite3_stmt* walk = nullptr;
        sqlite3_prepare_v2(db, "SELECT Album, Path, Picture, TrackNo FROM songs ORDER BY TrackNo DESC", -1, &walk,
                           nullptr);
        size_t n = 0;
        for (; n < cells.size() && sqlite3_step(walk) == SQLITE_ROW && sqlite3_column_int(walk, 3) != 0; ++n) {
            const auto& [cover, name] = cells[n];
            const QPixmap picture = decoded(text(walk, 1) + text(walk, 2), cover->size());
            complete = complete && !picture.isNull();
            cover->setPixmap(picture);
            name->setText(text(walk, 0));
        }
        sqlite3_finalize(walk);
        sqlite3_stmt* find = nullptr;
        sqlite3_prepare_v2(db, "SELECT Path, Picture FROM songs WHERE Album = ?1", -1, &find, nullptr);
        const QByteArray album = openAlbum.toUtf8();
        sqlite3_bind_text(find, 1, album.constData(), int(album.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(find) == SQLITE_ROW) {
            const QPixmap open = decoded(text(find, 0) + text(find, 1), openCover->size());
            complete = complete && !open.isNull();
            openCover->setPixmap(open);
        } else {
            complete = false;
        }
        sqlite3_finalize(find);
        return complete && n == cells.size();
    }

    std::vector<QWidget*> painted() const
    {
        std::vector<QWidget*> widgets{openCover};
        for (const auto& [cover, name] : cells)
            widgets.insert(widgets.end(), {cover, name});
        return widgets;
    }

    QStringList names() const
    {
        QStringList shown;
        for (const auto& slot : cells)
            shown << slot.second->text();
        return shown;
    }

    QWidget window;

private:
    std::vector<std::pair<QLabel*, QLabel*>> cells;
    QLabel* openCover = nullptr;
};

// What the program paints on entering: the grid's covers and names and the open album's cover.
std::vector<QWidget*> programPainted(const Form1& form)
{
    std::vector<QWidget*> widgets{form.Image2};
    for (int i = 0; i < form.gridSlotCount(); ++i)
        widgets.insert(widgets.end(), {form.Image1[size_t(i)], form.Label1[size_t(i)]});
    return widgets;
}

QStringList gridNames(const Form1& form)
{
    QStringList names;
    for (int i = 0; i < form.gridSlotCount(); ++i)
        names << form.Label1[size_t(i)]->text();
    return names;
}

// Gives the covers of the grid's albums a new modification time, as new covers have: none of them
// has been decoded.
void renew(const QStringList& albums, const GeneratedLibrary& library, int run)
{
    const QDateTime changed = QDateTime::currentDateTime().addSecs(-3600 + run);
    for (const QString& album : albums) {
        QFile file(library.coverOfAlbum(album));
        file.open(QIODevice::ReadWrite);
        file.setFileTime(changed, QFileDevice::FileModificationTime);
    }
}

// From the click on "Favourite Albums" in the open Mode menu to the painted grid.
double programMilliseconds(Form1& form, ScriptedEngine& engine, PaintWatch& watch, const QStringList& newCovers,
                           const GeneratedLibrary& library, int run)
{
    // All albums again, and the Mode menu opened over them with the pointer on its item: untimed.
    const bool regrid = form.favouritesmode; // leaving the favourites rebuilds the grid
    watch.arm();
    form.mnunormal_Click();
    if (regrid)
        complainUnless(watch.waitUntilPainted(programPainted(form)), "the full grid never painted");
    renew(newCovers, library, run);
    const std::optional<QPoint> item = pointAtMenuItem(watch, form.Image7, form.Image8, form.mnuMode, form.mnufaves);
    if (!item)
        return 0;
    engine.calls.clear();
    const int decodesBefore = form.covers.decodes();

    watch.arm();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(form.mnuMode, Qt::LeftButton, {}, *item);
    const bool painted = watch.waitUntilPainted(programPainted(form));
    const double ms = double(clock.nsecsElapsed()) / 1e6;

    complainUnless(painted, "the favourites' grid never painted");
    if (engine.calls.filter(QStringLiteral("start ")).size() != 1 || form.albumlist.size() != favourites)
        std::fprintf(stderr, "unexpected favourites: %lld albums, %s\n", qlonglong(form.albumlist.size()),
                     qPrintable(engine.calls.join(QLatin1Char(' '))));
    if (!newCovers.isEmpty() && form.covers.decodes() - decodesBefore < favourites)
        std::fprintf(stderr, "only %d covers decoded on entering\n", form.covers.decodes() - decodesBefore);
    return ms;
}

// The bare grid from blank to the favourites painted.
double bareMilliseconds(BareGrid& bare, sqlite3* db, PaintWatch& watch, const QString& openAlbum)
{
    watch.arm();
    bare.clear();
    complainUnless(watch.waitUntilPainted(bare.painted()), "the blank bare grid never painted");
    watch.arm();
    QElapsedTimer clock;
    clock.start();
    const bool complete = bare.show(db, openAlbum);
    const bool painted = watch.waitUntilPainted(bare.painted());
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    complainUnless(complete, "the bare walk found no favourite or decoded no cover");
    complainUnless(painted, "the bare grid never painted");
    return ms;
}

void printSide(const char* label, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%s min %8.2f  median %8.2f  max %8.2f ms\n", label, times.front(), median(times), times.back());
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
    Module1::resetShared();
    const QString catalogue = catalogue::workingPath();
    // Fifty albums spread over the catalogue have been played, all but ten of them less often.
    executeSql(catalogue, QStringLiteral("UPDATE songs SET TrackNo = CASE WHEN ID % 2000 = 0 THEN 100 + ID / 2000 "
                                         "ELSE ID % 7 + 1 END WHERE ID % 400 = 0"));

    ScriptedEngine::Scope engines;
    Form1 form;
    PaintWatch watch;
    // The first round warms the caches up and tells where the program shows what, for the bare grid.
    if (!startShown(form))
        return 1;
    // The start writes settings back; a file changed a moment ago is read afresh (it may change
    // again within the same tick), which no one choosing a mode seconds later pays.
    QThread::sleep(3);
    sqlite3* db = nullptr;
    sqlite3_open_v2(catalogue.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);

    programMilliseconds(form, *engines.engine(), watch, {}, library, 0);
    const QStringList favouriteAlbums = gridNames(form);
    BareGrid bare(form);
    bare.window.show();
    screen_input::show(form); // the program's window takes the input again
    bareMilliseconds(bare, db, watch, form.Label9->text());
    complainUnless(bare.names() == favouriteAlbums, "the bare grid shows other albums than the program");

    std::vector<double> programTimes, bareTimes;
    for (int run = 1; run <= runs; ++run) {
        programTimes.push_back(programMilliseconds(form, *engines.engine(), watch, favouriteAlbums, library, run));
        bareTimes.push_back(bareMilliseconds(bare, db, watch, form.Label9->text()));
    }
    sqlite3_close(db);
    std::printf("Favourite Albums on 20,000 albums (%s), menu item clicked to the grid painted, covers never "
                "decoded, %d runs each\n",
                qPrintable(QGuiApplication::platformName()), runs);
    printSide("program:                                ", programTimes);
    printSide("bare walk + look-up + decodes + paint:  ", bareTimes);
    std::printf("ratio of the medians program : bare = %.2f (goal 2 or less)\n", median(programTimes) / median(bareTimes));
    return 0;
}
