// Two costs a user meets whatever the size of their files, each weighed side by side in one run.
//
// Album creation's first page: from the click on Options > Add New Album on the shown main screen
// until the page (its backdrop of the main screen's wallpaper, its two choices and its captions) is
// painted, with a 4000x3000 wallpaper against a 1600x1200 one. The page is the same size either
// way, so the ratio should stay near 1 (goal 1.2 or less).
//
// The start's sweep for hidden files killed rewrites left, as the start runs it, over 20,000 covers
// in files/covers and 5,000 files in the documents folder, against one bare readdir pass over the
// same folders comparing each name with the program's prefix (goal 2 or less).
//
// Medians of the runs, the sides taking turns; a first round warms the caches up and is not counted.
// Headless unless QT_QPA_PLATFORM says otherwise.
#include "bench/bench_world.h"
#include "bench/generated_library.h"
#include "bench/paint_watch.h"
#include "bench/screen_steps.h"
#include "bench/timing.h"
#include "jukebox/albums/ui/form2.h"
#include "jukebox/core/module1.h"
#include "jukebox/core/rewrite_sweep.h"
#include "jukebox/core/ui/form1.h"
#include "platform/shell/shell.h"
#include "tests/support/scripted_engine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <vector>

namespace {

constexpr int runs = 15;

// A photograph's worth of gradients and shapes, saved as a JPEG, as a user's wallpaper.
QString writeWallpaper(const QString& path, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter paint(&picture);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor(40, 90, 160));
    sky.setColorAt(1, QColor(230, 180, 120));
    paint.fillRect(picture.rect(), sky);
    QRandomGenerator random(7);
    for (int i = 0; i < 200; ++i) {
        paint.setBrush(QColor::fromRgb(random.generate()));
        const int r = 4 + random.bounded(size.width() / 10);
        paint.drawEllipse(QPoint(random.bounded(size.width()), random.bounded(size.height())), r, r);
    }
    paint.end();
    complainUnless(picture.save(path, "JPEG", 90), "a wallpaper could not be written");
    return path;
}

// The main screen's wallpaper as Settings sets it, and the screen repainted with it.
QPixmap loadedWallpaper(Form1& form, PaintWatch& watch, const QString& path)
{
    watch.arm();
    complainUnless(form.Image13->loadPicture(path), "a wallpaper could not be read");
    complainUnless(watch.waitUntilPainted({form.Image13}), "the main screen never painted its wallpaper");
    return form.Image13->picture();
}

std::vector<QWidget*> firstPage(const Form2& page)
{
    return {page.Picture2, page.Image5, page.Label5, page.Image4, page.Image3, page.Label9, page.Label6, page.Label8};
}

// From the click on Add New Album in the open Options menu to the first page painted; the page is
// closed again afterwards, untimed.
double albumCreationMilliseconds(Form1& form, PaintWatch& watch, const QPixmap& wallpaper)
{
    watch.arm();
    form.Image13->setPicture(wallpaper);
    complainUnless(watch.waitUntilPainted({form.Image13}), "the main screen never painted its wallpaper");
    const std::optional<QPoint> item = pointAtMenuItem(watch, form.Image9, form.Image10, form.mnuoptions, form.mnuorg);
    if (!item)
        return 0;

    watch.arm();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(form.mnuoptions, Qt::LeftButton, {}, *item);
    bool painted = forms::isLoaded<Form2>();
    if (painted)
        painted = watch.waitUntilPainted(firstPage(forms::instance<Form2>()));
    const double ms = double(clock.nsecsElapsed()) / 1e6;

    complainUnless(painted, "album creation's first page never painted");
    if (forms::isLoaded<Form2>()) {
        Form2& page = forms::instance<Form2>();
        complainUnless(page.Image5->picture().cacheKey() == wallpaper.cacheKey(), "the page shows another wallpaper");
        page.unload();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}

// Empty files of ordinary names, and a few that resemble the program's hidden files without being
// its own (which no sweep takes, so every run meets the same folder).
void fillFolder(const QString& folder, const QString& pattern, int count)
{
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i)
        QFile(folder + QLatin1Char('/') + pattern.arg(i, 5, 10, QLatin1Char('0'))).open(QIODevice::WriteOnly);
    for (const char* name : {".brisela-0123456789abcdef.part.old", ".brisela-0123.part", ".brisela-0123456789ABCDEF.part"})
        QFile(folder + QLatin1Char('/') + QLatin1String(name)).open(QIODevice::WriteOnly);
}

// One readdir pass over the folders, each name compared with the program's prefix: what the
// sweep cannot do without. Returns the names that begin so.
int bareReaddir(const std::vector<QByteArray>& folders)
{
    static const char prefix[] = ".brisela-";
    int found = 0;
    for (const QByteArray& folder : folders) {
        DIR* listing = ::opendir(folder.constData());
        if (!listing)
            continue;
        while (const dirent* entry = ::readdir(listing))
            found += std::strncmp(entry->d_name, prefix, sizeof prefix - 1) == 0;
        ::closedir(listing);
    }
    return found;
}

} // namespace

int main(int argc, char* argv[])
{
    BenchWorld bench(argc, argv);
    TempEnvironment& world = bench.world;
    GeneratedLibrary library(world, QStringLiteral("albums"), 20, 300);
    Module1::resetShared();
    fillFolder(shell::programFolder() + QStringLiteral("/files/covers"), QStringLiteral("Album %1 - Someone.jpg"), 20000);
    fillFolder(shell::specialfolder(shell::SharedDocuments), QStringLiteral("Report %1.html"), 5000);
    const QString large = writeWallpaper(world.root() + QStringLiteral("/large.jpg"), {4000, 3000});
    const QString ordinary = writeWallpaper(world.root() + QStringLiteral("/ordinary.jpg"), {1600, 1200});

    ScriptedEngine::Scope engines;
    Form1 form;
    PaintWatch watch;
    if (!startShown(form))
        return 1;
    const QPixmap largeWallpaper = loadedWallpaper(form, watch, large);
    const QPixmap ordinaryWallpaper = loadedWallpaper(form, watch, ordinary);

    std::vector<QByteArray> swept;
    for (const QString& folder : rewritesweep::folders())
        swept.push_back(QFile::encodeName(folder));
    std::vector<double> largeTimes, ordinaryTimes, sweepTimes, bareTimes;
    int names = 0;
    for (int run = 0; run <= runs; ++run) {
        const double a = albumCreationMilliseconds(form, watch, largeWallpaper);
        const double b = albumCreationMilliseconds(form, watch, ordinaryWallpaper);
        const double c = milliseconds(rewritesweep::removeAbandoned);
        const double d = milliseconds([&] { names = bareReaddir(swept); });
        if (run > 0) {
            largeTimes.push_back(a);
            ordinaryTimes.push_back(b);
            sweepTimes.push_back(c);
            bareTimes.push_back(d);
        }
    }
    complainUnless(names == 6, "the bare pass met other names than the look-alikes");
    std::fprintf(stderr, "medians in ms of %d runs: page %.2f / %.2f, sweep %.2f / bare %.2f\n", runs,
                 median(largeTimes), median(ordinaryTimes), median(sweepTimes), median(bareTimes));
    std::printf("album creation's first page, 4000x3000 / 1600x1200 wallpaper: %.2f\n",
                median(largeTimes) / median(ordinaryTimes));
    std::printf("start's sweep / bare readdir for the same names: %.2f\n", median(sweepTimes) / median(bareTimes));
    return 0;
}
