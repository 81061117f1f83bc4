// The program from `main` to its first painted grid, against a bare Qt program that does the same
// work: opens the same catalogue on the SQLite C API, orders the names, and paints the wallpaper and
// the first page's covers (each decoded at the size shown) with their names, on the same
// 1280x1024 screen. Each side is this benchmark run again as a process of its own, timed from its
// main to the end of its first paint; the sides take turns, over libraries of 20 and of 20,000
// albums with generated covers. Goal: program : bare program 1.5 or less for both.
#include "bench/bench_world.h"
#include "bench/generated_library.h"
#include "jukebox/core/catalogue.h"
#include "jukebox/core/ui/form1.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_engine.h"

#include <QCollator>
#include <QElapsedTimer>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int runs = 15;
constexpr int firstPage = 20; // slots of the first page on this screen at the default cover size
constexpr int coverSide = 160;
constexpr int slotSide = 185;

// Started first thing in main.
QElapsedTimer sinceMain;

// Prints the milliseconds since main on stdout once the widget's first paint is done, then ends
// the program.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* watched) { watched->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            // Once the paint under way has reached the screen.
            QTimer::singleShot(0, [] {
                std::printf("%.3f\n", double(sinceMain.nsecsElapsed()) / 1e6);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen = false;
};

// The program's own start (as its main does), the player engine scripted and the dialogs answered.
int runProgram(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brisela"));
    ScriptedDialogs answers;
    dialogs::install(&answers);
    ScriptedEngine::Scope engines;
    QPointer<Form1> main = &forms::instance<Form1>();
    main->Form_Load();
    if (main->gridSlotCount() != firstPage)
        std::fprintf(stderr, "unexpected grid: %d slots\n", main->gridSlotCount());
    FirstPaint painted(main->Image1.back());
    main->show();
    const int result = QApplication::exec();
    dialogs::install(nullptr);
    return result;
}

struct Album {
    QString name;
    QString cover;
};

// The bare minimum: the names read and ordered by sort keys, the first page shown.
int runBare(int argc, char* argv[])
{
    QApplication app(argc, argv);
    sqlite3* db = nullptr;
    sqlite3_open_v2(catalogue::workingPath().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT Album, Path, Picture FROM songs WHERE Album IS NOT NULL ORDER BY ID", -1, &statement,
                       nullptr);
    auto text = [&](int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                 sqlite3_column_bytes(statement, column));
    };
    std::vector<Album> albums;
    while (sqlite3_step(statement) == SQLITE_ROW)
        albums.push_back({text(0), text(1) + text(2)});
    sqlite3_finalize(statement);
    sqlite3_close(db);

    QCollator collator{QLocale(QLocale::English)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QCollatorSortKey, size_t>> keys;
    keys.reserve(albums.size());
    for (size_t i = 0; i < albums.size(); ++i)
        keys.emplace_back(collator.sortKey(albums[i].name), i);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });

    auto decoded = [](const QString& path, QSize size) {
        QImageReader reader(path);
        reader.setScaledSize(size);
        return QPixmap::fromImage(reader.read());
    };
    QWidget window;
    window.resize(1280, 1024);
    auto* wallpaper = new QLabel(&window);
    wallpaper->setGeometry(0, 0, 965, 885);
    wallpaper->setPixmap(decoded(QStringLiteral("%1/files/vis.jpg").arg(qEnvironmentVariable("BRISELA_PROGRAM_DIR")),
                                 wallpaper->size()));
    QLabel* last = nullptr;
    for (int i = 0; i < firstPage && size_t(i) < keys.size(); ++i) {
        const Album& album = albums[keys[size_t(i)].second];
        const QPoint at(10 + i % 5 * slotSide, 10 + i / 5 * (slotSide + 30));
        last = new QLabel(&window);
        last->setGeometry(QRect(at, QSize(coverSide, coverSide)));
        last->setPixmap(decoded(album.cover, last->size()));
        auto* name = new QLabel(album.name, &window);
        name->setGeometry(at.x(), at.y() + coverSide, coverSide, 25);
    }
    FirstPaint painted(last ? static_cast<QWidget*>(last) : &window);
    window.show();
    return QApplication::exec();
}

// Milliseconds from main to the first paint of a process of this benchmark in `mode`.
double untilFirstPaint(GeneratedLibrary& library, const QString& mode)
{
    library.makeCurrent();
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {mode});
    child.waitForFinished(-1);
    bool painted = false;
    const double ms = child.readAllStandardOutput().trimmed().toDouble(&painted);
    if (!painted)
        std::fprintf(stderr, "%s did not paint\n", qPrintable(mode));
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    sinceMain.start();
    if (argc > 1 && qstrcmp(argv[1], "--program") == 0)
        return runProgram(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--bare") == 0)
        return runBare(argc, argv);

    BenchWorld bench(argc, argv);
    GeneratedLibrary small(bench.world, QStringLiteral("small"), 20, 300);
    GeneratedLibrary large(bench.world, QStringLiteral("large"), 20000, 300);
    const QString program = QStringLiteral("--program"), bare = QStringLiteral("--bare");
    std::vector<double> smallProgram, smallBare, largeProgram, largeBare;
    for (int run = 0; run <= runs; ++run) {
        const double times[] = {untilFirstPaint(small, program), untilFirstPaint(small, bare),
                                untilFirstPaint(large, program), untilFirstPaint(large, bare)};
        if (run == 0)
            continue; // the first round warms the disk caches up
        smallProgram.push_back(times[0]);
        smallBare.push_back(times[1]);
        largeProgram.push_back(times[2]);
        largeBare.push_back(times[3]);
    }
    std::printf("main to first painted grid, 1280x1024, median of %d runs each\n", runs);
    std::printf("    20 albums: program %8.2f ms, bare Qt program %8.2f ms\n", median(smallProgram), median(smallBare));
    std::printf("20,000 albums: program %8.2f ms, bare Qt program %8.2f ms\n", median(largeProgram), median(largeBare));
    std::printf("ratio program : bare,     20 albums  %.2f (goal: 1.5 or less)\n", median(smallProgram) / median(smallBare));
    std::printf("ratio program : bare, 20,000 albums  %.2f (goal: 1.5 or less)\n", median(largeProgram) / median(largeBare));
    return 0;
}
