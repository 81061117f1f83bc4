// A rebuild scan through the settings screen over a library of 20,000 albums (12 tracks and a cover
// each, every one with a play count and a genre to carry over), from the press on the flat
// layout's "Scan" to "Done!" in the status line: the catalogue's reads, the walk with its status
// line, the rebuild's check of the albums it would drop, and the records written. Against the
// bare minimum of the same work: the counts and genres read once, a readdir walk sorting each
// folder's names, and the rows replaced through one prepared statement in one transaction. The
// two take turns, so both meet the disk cache and the machine in the same state. The ratio of the
// medians, printed last, should stay under 2.
#include "bench/bench_world.h"
#include "bench/generated_library.h"
#include "bench/timing.h"
#include "jukebox/core/catalogue.h"
#include "jukebox/core/module1.h"
#include "jukebox/core/ui/form1.h"
#include "jukebox/settings/ui/options.h"
#include "platform/forms/design.h"
#include "tests/support/scripted_engine.h"

#include <QFile>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <dirent.h>
#include <sqlite3.h>
#include <string>
#include <strings.h>
#include <unordered_map>
#include <vector>

namespace {

constexpr int albums = 20000;
constexpr int tracksPerAlbum = 12;
constexpr int runs = 5;

// Answers as the scripted dialogs do, and notes when the first message after "Done!" is shown:
// the cover size fitted to the screen, told at once after the status line.
class DoneClock : public ScriptedDialogs {
public:
    explicit DoneClock(const QLabel* status)
        : status(status)
    {
    }
    void start()
    {
        doneMs = -1;
        clock.start();
    }
    int msgbox(const QString& text, int buttons, const QString& title) override
    {
        if (doneMs < 0 && status->text().startsWith(QLatin1String("Done!")))
            doneMs = double(clock.nsecsElapsed()) / 1e6;
        return ScriptedDialogs::msgbox(text, buttons, title);
    }
    double doneMs = -1;

private:
    const QLabel* status;
    QElapsedTimer clock;
};

// The scan panel stays open after a scan with its "Scan" buttons enabled, so a scan can follow.
double screenMilliseconds(Options& options, DoneClock& done)
{
    done.start();
    QTest::mousePress(options.Command8, Qt::LeftButton);
    QTest::mouseRelease(options.Command8, Qt::LeftButton);
    if (done.doneMs < 0)
        std::fprintf(stderr, "the scan did not end with Done!: %s\n", qPrintable(options.lbltime->text()));
    return done.doneMs;
}

bool endsWithNoCase(const std::string& name, const char* ending)
{
    const size_t n = std::strlen(ending);
    return name.size() >= n && strcasecmp(name.c_str() + name.size() - n, ending) == 0;
}

struct BareAlbum {
    std::string folder, album, artist, picture;
};

struct Kept {
    std::string count, genre;
};

std::string column(sqlite3_stmt* statement, int i)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
    return text ? std::string(text, size_t(sqlite3_column_bytes(statement, i))) : std::string();
}

void bindText(sqlite3_stmt* statement, int i, const std::string& text)
{
    sqlite3_bind_text(statement, i, text.c_str(), int(text.size()), SQLITE_STATIC);
}

// The same rebuild with nothing but libc and SQLite: the old counts and genres read, each
// folder's names read and sorted, its first audio file and first picture picked, and the rows
// replaced in one transaction, each taking its folder's count and genre.
double bareMilliseconds(sqlite3* db, const std::string& root)
{
    QElapsedTimer clock;
    clock.start();
    std::unordered_map<std::string, Kept> kept;
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(db, "SELECT Path, TrackNo, Track FROM songs ORDER BY rowid DESC", -1, &read, nullptr);
    while (sqlite3_step(read) == SQLITE_ROW)
        kept.emplace(column(read, 0), Kept{column(read, 1), column(read, 2)});
    sqlite3_finalize(read);

    std::vector<BareAlbum> found;
    std::deque<std::string> queue{root};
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
                BareAlbum album{folder, folder.substr(cut + 1, folder.size() - cut - 2),
                                folder.substr(parentCut + 1, cut - parentCut - 1), {}};
                for (const auto& [picture, pictureType] : entries)
                    if (pictureType == DT_REG && endsWithNoCase(picture, ".jpg")) {
                        album.picture = picture;
                        break;
                    }
                found.push_back(std::move(album));
            }
        }
    }

    sqlite3_exec(db, "BEGIN; DELETE FROM songs;", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO songs (Path, TrackNo, Track, Album, Picture, Artist) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                       -1, &insert, nullptr);
    for (const BareAlbum& a : found) {
        bindText(insert, 1, a.folder);
        if (const auto restored = kept.find(a.folder); restored != kept.end()) {
            sqlite3_bind_int64(insert, 2, std::atoll(restored->second.count.c_str()));
            if (restored->second.genre.empty())
                sqlite3_bind_null(insert, 3);
            else
                bindText(insert, 3, restored->second.genre);
        } else {
            sqlite3_bind_null(insert, 2);
            sqlite3_bind_null(insert, 3);
        }
        bindText(insert, 4, a.album);
        bindText(insert, 5, a.picture);
        bindText(insert, 6, a.artist);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (found.size() != size_t(albums))
        std::fprintf(stderr, "the bare walk found %zu albums\n", found.size());
    return ms;
}

void printRange(const char* side, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%-34s min %7.1f  median %7.1f  max %7.1f ms\n", side, times.front(), median(times), times.back());
}

} // namespace

int main(int argc, char* argv[])
{
    BenchWorld bench(argc, argv);
    std::fprintf(stderr, "generating %d albums of %d tracks...\n", albums, tracksPerAlbum);
    GeneratedLibrary library(bench.world, QStringLiteral("library"), albums, 32, tracksPerAlbum);
    Module1::resetShared();
    ScriptedEngine::Scope engines;
    Form1 form;
    form.Form_Load();
    form.mnuopt_Click();
    Options& options = forms::instance<Options>();
    const QString root = Module1::readsetting(settingkeys::PathToMusic);
    options.Combo1->setEditText(root);
    QTest::mouseClick(options.Command5, Qt::LeftButton);
    DoneClock done(options.lbltime);
    dialogs::install(&done);

    sqlite3* db = nullptr;
    sqlite3_open_v2(catalogue::workingPath().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const std::string bareRoot = QFile::encodeName(root).toStdString() + "/";
    // A first round of each reads the tree into the disk cache and leaves the catalogue as both
    // sides leave it.
    screenMilliseconds(options, done);
    bareMilliseconds(db, bareRoot);
    std::vector<double> screenTimes, bareTimes;
    for (int run = 0; run < runs; ++run) {
        screenTimes.push_back(screenMilliseconds(options, done));
        bareTimes.push_back(bareMilliseconds(db, bareRoot));
    }
    sqlite3_close(db);
    dialogs::install(&bench.world.dialogs);

    std::printf("Rebuild scan of %d albums, %d runs each:\n", albums, runs);
    printRange("settings screen, press to Done!:", screenTimes);
    printRange("bare walk and inserts:", bareTimes);
    std::printf("Rebuild scan / bare minimum (medians): %.2f (aim: under 2)\n", median(screenTimes) / median(bareTimes));
    return 0;
}
